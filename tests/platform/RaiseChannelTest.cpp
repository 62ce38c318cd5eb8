/*
 * Tests the raise channel, which is tied to a lock file path. AskToRaise succeeds only while a
 * channel from Listen on that same path is alive. TakeRequest takes a pending request, and a path
 * can have at most one listener.
 */
#include "platform/RaiseChannel.h"

#include <gtest/gtest.h>

#include "support/TempDataRoot.h"

namespace oppelby {
namespace {

TEST(RaiseChannel, ASecondStartReachesTheRunningGameOfItsFolderOnly) {
    testing::TempDataRoot root;
    testing::TempDataRoot other;
    const auto lock = root.Path() / "Marrowick.lock";
    EXPECT_FALSE(RaiseChannel::AskToRaise(lock));

    std::unique_ptr<RaiseChannel> running = RaiseChannel::Listen(lock);
    ASSERT_TRUE(running);
    EXPECT_FALSE(running->TakeRequest());
    EXPECT_FALSE(RaiseChannel::AskToRaise(other.Path() / "Marrowick.lock"));
    EXPECT_TRUE(RaiseChannel::AskToRaise(lock));
    // Two asks before a take give one pending request, so the second TakeRequest below is false.
    EXPECT_TRUE(RaiseChannel::AskToRaise(lock));
    EXPECT_TRUE(running->TakeRequest());
    EXPECT_FALSE(running->TakeRequest());
    // Only one game listens on a folder.
    EXPECT_FALSE(RaiseChannel::Listen(lock));

    running.reset();
    // Once the listener is destroyed, asks fail again.
    EXPECT_FALSE(RaiseChannel::AskToRaise(lock));
}

}  // namespace
}  // namespace oppelby
