/*
 * Picks where the game writes its files. DataRootIsShared says whether the data folder is an
 * installed copy or cannot be written. PlayerFolderFrom builds the player's folder from
 * XDG_DATA_HOME or HOME. PlayerFolder feeds it the environment, falling back on the effective
 * user's home folder from the password database.
 */
#include "platform/UserFolder.h"

#include <cstdlib>
#include <string>

#include <pwd.h>
#include <unistd.h>

#include "core/TextCompare.h"

namespace oppelby {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFolderName = "marrowick";

std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string_view() : std::string_view(value);
}

}  // namespace

bool DataRootIsShared(const fs::path& dataRoot) {
    // An installed copy stays untouched even for a user who could write it.
    const fs::path tidy = dataRoot.lexically_normal();
    // After normalising, a trailing separator leaves an empty filename, so "/usr/share/marrowick/"
    // is checked through its parent "/usr/share/marrowick".
    const fs::path folder = tidy.has_filename() ? tidy : tidy.parent_path();
    if (EqualsIgnoreCase(folder.filename().string(), kFolderName) &&
        EqualsIgnoreCase(folder.parent_path().filename().string(), "share")) {
        return true;
    }
    // access uses the real user ID; failing for any reason, a missing folder included, counts as
    // shared.
    return ::access(dataRoot.c_str(), W_OK) != 0;
}

fs::path PlayerFolderFrom(std::string_view xdgDataHome, std::string_view home) {
    if (!xdgDataHome.empty() && xdgDataHome.front() == '/') {
        return fs::path(xdgDataHome) / kFolderName;
    }
    if (!home.empty() && home.front() == '/') {
        return fs::path(home) / ".local" / "share" / kFolderName;
    }
    return {};
}

fs::path PlayerFolder() {
    fs::path folder = PlayerFolderFrom(Environment("XDG_DATA_HOME"), Environment("HOME"));
    if (folder.empty()) {
        // getpwuid's record is the C library's own; it is read at once.
        if (const passwd* user = ::getpwuid(::geteuid()); user != nullptr && user->pw_dir) {
            folder = PlayerFolderFrom({}, user->pw_dir);
        }
    }
    return folder;
}

}  // namespace oppelby
