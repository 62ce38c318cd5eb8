// Filling the global reference tables at start-up from the files in "\Info\"
// and what they name, and emptying them at shutdown. The loaders run in the
// order LoadGlobalReferences gives, since later tables use earlier ones (a
// global object may name a global sound, picture or script).
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "objects/GameObject.h"
#include "objects/ObjectParent.h"
#include "platform/Surface.h"

namespace oppelby {

// Advances the loading progress window by one step.
using ProgressTick = std::function<void()>;
// Makes the game logic layer, the parent of every global object, at its step
// of the loading.
using GameLogicLayerMaker = std::function<std::shared_ptr<ObjectParent>()>;

// The table files in "\Info\".
inline constexpr std::string_view kSoundStatesFile = "\\Info\\globalsoundstates.txt";
inline constexpr std::string_view kScriptStatesFile = "\\Info\\globalscriptstates.txt";
inline constexpr std::string_view kPicturesFile = "\\Info\\globalpictures.txt";
inline constexpr std::string_view kGameObjectsFile = "\\Info\\globalgameobjects.txt";
inline constexpr std::string_view kHotspotObjectsFile = "\\Info\\globalHotspotobjects.txt";
// The blank canvas the undo buffers are made from.
inline constexpr std::string_view kCanvasBitmap =
    "\\Info\\GlobalReferences\\Canvas\\globalcanvas.bmp";
inline constexpr std::string_view kPenDataFile =
    "\\Info\\GlobalReferences\\Buttons\\Pens\\PenData.txt";
inline constexpr std::string_view kStampDataFile =
    "\\Info\\GlobalReferences\\Buttons\\Stamps\\StampData.txt";

// Problems in the data are reported with file and line and the entry is left
// out (a sound whose file is missing stays in its table, silent); a missing
// table file shows the "not found" box and loads nothing.
void LoadGlobalSoundStates(const ProgressTick& tick);  // ticks once per sound
void LoadGlobalScripts();
void LoadGlobalPictures();
void LoadUndoBuffers();
// dataFile is root-relative; its bitmaps lie in its own folder.
void LoadPenTextures(std::string_view dataFile);
void LoadGlobalObjects(std::string_view tableFile, const std::shared_ptr<Surface>& drawingSurface,
                       const std::shared_ptr<ObjectParent>& gameLogicLayer,
                       const ProgressTick& tick);  // ticks once per object line

// All of the above in order, then g_ptrGlobalCanvas, with the start-up's
// ticks after the sounds, the scripts, the pictures and the canvas. The game
// logic layer is made once the sounds are loaded, before the scripts.
void LoadGlobalReferences(const std::shared_ptr<Surface>& drawingSurface,
                          const GameLogicLayerMaker& makeGameLogicLayer, const ProgressTick& tick);
// The same under a game logic layer made beforehand.
void LoadGlobalReferences(const std::shared_ptr<Surface>& drawingSurface,
                          const std::shared_ptr<ObjectParent>& gameLogicLayer,
                          const ProgressTick& tick);

// Releases every global object for good and empties every table.
void ReleaseGlobalReferences();

}  // namespace oppelby
