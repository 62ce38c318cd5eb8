/*
 * Tests the single instance lock. Only one holder can have the lock file at a time, and a second
 * Acquire reports TakenByAnother. The lock becomes free again once the holder is released, or once
 * its process is killed.
 */
#include "platform/InstanceLock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "support/TempDataRoot.h"

namespace oppelby {
namespace {

TEST(InstanceLock, OneHolderAtATimeAndTheSecondWritesNothing) {
    testing::TempDataRoot root;
    const std::filesystem::path file = root.Path() / "Marrowick.lock";
    InstanceLock::Outcome outcome = InstanceLock::Outcome::Failed;
    std::unique_ptr<InstanceLock> first = InstanceLock::Acquire(file, &outcome);
    ASSERT_TRUE(first);
    EXPECT_EQ(outcome, InstanceLock::Outcome::Held);

    // The file is made read-only so that the second Acquire can only report TakenByAnother if it
    // leaves the file alone.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    EXPECT_FALSE(InstanceLock::Acquire(file, &outcome));
    EXPECT_EQ(outcome, InstanceLock::Outcome::TakenByAnother);

    first.reset();
    EXPECT_TRUE(InstanceLock::Acquire(file, &outcome));
    EXPECT_EQ(outcome, InstanceLock::Outcome::Held);
}

TEST(InstanceLock, AKilledHolderLeavesTheFolderFree) {
    testing::TempDataRoot root;
    const std::filesystem::path file = root.Path() / "Marrowick.lock";
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    // The child takes the lock and blocks in pause() so that it keeps holding it. The pipe tells
    // the parent the lock is taken before the parent tries, so the two cannot race.
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        InstanceLock::Outcome held = InstanceLock::Outcome::Failed;
        std::unique_ptr<InstanceLock> lock = InstanceLock::Acquire(file, &held);
        const char taken = held == InstanceLock::Outcome::Held ? 'y' : 'n';
        (void)!write(ready[1], &taken, 1);
        pause();
        _exit(0);
    }
    char taken = 0;
    ASSERT_EQ(read(ready[0], &taken, 1), 1);
    // Only the one byte is needed, so both ends are closed.
    close(ready[0]);
    close(ready[1]);
    ASSERT_EQ(taken, 'y');

    InstanceLock::Outcome outcome = InstanceLock::Outcome::Failed;
    EXPECT_FALSE(InstanceLock::Acquire(file, &outcome));
    EXPECT_EQ(outcome, InstanceLock::Outcome::TakenByAnother);

    // SIGKILL runs no destructors, so the lock must come free when the process ends. waitpid makes
    // sure the child is gone before the parent tries again.
    kill(holder, SIGKILL);
    int status = 0;
    waitpid(holder, &status, 0);
    EXPECT_TRUE(InstanceLock::Acquire(file, &outcome));
    EXPECT_EQ(outcome, InstanceLock::Outcome::Held);
}

}  // namespace
}  // namespace oppelby
