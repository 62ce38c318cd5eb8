// What the data checker looks at in loaded objects beyond what their readers
// report: that the pictures are Windows bitmaps with every frame on the
// sheet, that the sounds decode, the names the scripts use, and the cells and
// formations of the play areas. Each picture and sound file is looked at
// once, however many objects name it.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "objects/GameObject.h"

namespace oppelby {

class ScreenKeeper;

class DataCheckObjects {
public:
    // keeper: the screens that scripts may name.
    explicit DataCheckObjects(const ScreenKeeper& keeper);

    // Every object of the global objects' trees; they are then left out of
    // the screens' trees, which hold them as well.
    void CheckGlobalObjects();
    // Every object of a loaded tree, the root included.
    void CheckTree(const GameObjectPtr& root);
    // The messages of a script that no object owns (an illness script's version).
    void CheckLooseScript(const ScriptState& script);
    // Global pictures and global sounds.
    void CheckGlobalPicturesAndSounds();

    // A data path: a picture that is not a Windows bitmap is reported.
    void CheckPictureFile(std::string_view picture);
    // A data path: a sound that does not decode is reported; a missing one is
    // left to whoever names it.
    void CheckSoundFile(std::string_view sound);

private:
    void CheckObject(GameObject& object);
    // False when the file was looked at before.
    bool FirstLookAt(std::string_view file);

    const ScreenKeeper& m_keeper;
    // The global objects and their trees, alive for the whole check.
    std::set<const GameObject*> m_cGlobalTrees;
    std::set<std::string> m_cFilesLookedAt;
};

}  // namespace oppelby
