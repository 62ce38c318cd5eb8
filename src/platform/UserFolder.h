// Where the game keeps the files it writes. A title folder of its own (the
// portable folder the build lays out) keeps them beside its data. An installed
// game's data is shared by every user of the machine and is not theirs to
// change: each player's settings, progress, paintings and log then lie in
// their own folder, $XDG_DATA_HOME/marrowick/, laid out like the data folder.
#pragma once

#include <filesystem>
#include <string_view>

namespace oppelby {

// Whether the files the game writes go to the player's own folder: when the
// data folder cannot be written, or is an installed copy (a "marrowick"
// folder in a "share" folder, as in /usr/share/marrowick).
bool DataRootIsShared(const std::filesystem::path& dataRoot);

// The player's folder from the values of XDG_DATA_HOME and HOME: a relative
// XDG_DATA_HOME is ignored, as the XDG base directory rules ask. Empty when
// neither gives an absolute folder.
std::filesystem::path PlayerFolderFrom(std::string_view xdgDataHome, std::string_view home);

// The player's folder of this process, from its environment, falling back on
// the home folder of the user it runs as.
std::filesystem::path PlayerFolder();

}  // namespace oppelby
