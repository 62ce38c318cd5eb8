#include "platform/InotifyFileWatcher.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "support/TempDataRoot.h"

namespace oppelby {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// The system queues a notification within the call that changes the file,
// so it can be taken at once.
TEST(InotifyFileWatcher, TellsOfFilesWrittenMovedInAndRemovedBelowTheFolderEachOnce) {
    testing::TempDataRoot root;
    const auto frames = root.WriteFile("Info/Hall/frames.txt", "old\r\n");
    const auto picture = root.WriteFile("Info/Hall/hall.bmp", "BM");
    InotifyFileWatcher watcher;
    ASSERT_TRUE(watcher.Watch(root.Path()));
    EXPECT_THAT(watcher.TakeChanges(), IsEmpty());

    root.WriteFile("Info/Hall/frames.txt", "new\r\n");
    root.WriteFile("Info/Hall/frames.txt", "newer\r\n");
    EXPECT_THAT(watcher.TakeChanges(), ElementsAre(frames));

    // An editor's save: a temporary file renamed over the old one.
    const auto temporary = root.WriteFile("Info/Hall/.frames.swp", "newest\r\n");
    std::filesystem::rename(temporary, frames);
    std::filesystem::remove(picture);
    EXPECT_THAT(watcher.TakeChanges(), UnorderedElementsAre(temporary, frames, picture));

    // A folder made after the watch began is watched too.
    std::filesystem::create_directories(root.Path() / "Info" / "Room");
    EXPECT_THAT(watcher.TakeChanges(), IsEmpty());
    const auto script = root.WriteFile("Info/Room/script.txt", "begin\r\n");
    EXPECT_THAT(watcher.TakeChanges(), ElementsAre(script));
    // Its files count even when they came before the watch did.
    const auto states = root.WriteFile("Info/Shop/states.txt", "default\r\n");
    EXPECT_THAT(watcher.TakeChanges(), ElementsAre(states));
}

TEST(InotifyFileWatcher, AFolderThatCannotBeWatchedIsRefusedWithAReason) {
    InotifyFileWatcher watcher;
    std::string error;
    EXPECT_FALSE(watcher.Watch("/nonexistent/marrowick-folder", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_THAT(watcher.TakeChanges(), IsEmpty());
}

}  // namespace
}  // namespace oppelby
