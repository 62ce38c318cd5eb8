/*
 * Checks where the player's own folder goes and when a data folder counts as shared. An absolute
 * XDG data home gets a marrowick folder inside it, an empty or relative one falls back to
 * .local/share under the home folder, and without an absolute home the result is empty. Data under
 * usr/share or usr/local/share is shared, and a plain title folder is shared only while it cannot
 * be written.
 */
#include "platform/UserFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "support/TempDataRoot.h"

namespace oppelby {
namespace {

namespace fs = std::filesystem;

TEST(UserFolder, ComesFromXdgDataHomeOrTheHomeFolder) {
    struct Case {
        std::string xdgDataHome;
        std::string home;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"/home/ann/data", "/home/ann", "/home/ann/data/marrowick"},
        {"", "/home/ann", "/home/ann/.local/share/marrowick"},
        // A relative XDG_DATA_HOME is not to be used.
        {"data", "/home/ann", "/home/ann/.local/share/marrowick"},
        {"", "", ""},
        {"", "ann", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlayerFolderFrom(c.xdgDataHome, c.home), fs::path(c.expected))
            << c.xdgDataHome << " | " << c.home;
    }
}

TEST(UserFolder, AnInstalledOrReadOnlyDataFolderIsShared) {
    const testing::TempDataRoot machine;
    for (const char* folder : {"usr/share/marrowick", "usr/local/share/Marrowick/", "Marrowick"}) {
        fs::create_directories(machine.Path() / folder);
    }
    EXPECT_TRUE(DataRootIsShared(machine.Path() / "usr/share/marrowick"));
    EXPECT_TRUE(DataRootIsShared(machine.Path() / "usr/local/share/Marrowick/"));
    // The portable title folder the build lays out keeps its files beside its data.
    EXPECT_FALSE(DataRootIsShared(machine.Path() / "Marrowick"));
    // Root ignores write permission, so the read-only case is checked only for other users, and
    // the permission is given back afterwards.
    if (::geteuid() != 0) {
        fs::permissions(machine.Path() / "Marrowick", fs::perms::owner_write,
                        fs::perm_options::remove);
        EXPECT_TRUE(DataRootIsShared(machine.Path() / "Marrowick"));
        fs::permissions(machine.Path() / "Marrowick", fs::perms::owner_write,
                        fs::perm_options::add);
    }
}

}  // namespace
}  // namespace oppelby
