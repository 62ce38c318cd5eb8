// The saved progress, "userdata.txt" in the data root: the line "begin", the
// memento record of every screen the child left (each its own "begin" ...
// "end"), then the line "end". A damaged file is never read in part: the game
// starts new and the file is kept beside as "userdata.txt.bad".
#pragma once

#include <memory>
#include <string_view>

#include "core/KeyedList.h"
#include "objects/GameObjectMemento.h"

namespace oppelby {

inline constexpr std::string_view kSavedProgressFile = "userdata.txt";

using MementoList = KeyedList<std::shared_ptr<GameObjectMemento>>;

// fileName is a file of the data root ("userdata.txt"). Mementos whose name
// contains "shooter", "square", "cursors" or "tutorial" are left out: those
// screens are played anew at every start. A file that cannot be written is
// reported and the old one kept.
void WriteSavedProgress(std::string_view fileName, const MementoList& mementos);

// The screens' mementos keyed by object name, a later record of a name
// replacing an earlier one. A missing file gives none without a word; a
// damaged one gives none, is reported and is copied to "<fileName>.bad".
MementoList ReadSavedProgress(std::string_view fileName);

}  // namespace oppelby
