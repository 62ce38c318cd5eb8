/*
 * Checks that the headless platform hands out queued file chooser answers first in, first out. A
 * queued nullopt counts as an answer and stands for a cancelled chooser, and an empty queue also
 * answers nullopt.
 */
#include "platform/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

namespace oppelby {
namespace {

TEST(HeadlessPlatform, FileChoosersTakeQueuedAnswersInOrderAndOtherwiseCancel) {
    HeadlessPlatform platform;
    EXPECT_EQ(platform.TakeFileChooserAnswer(), std::nullopt);

    platform.QueueFileChooserAnswer("/home/kid/My Photos/me.jpg");
    platform.QueueFileChooserAnswer(std::nullopt);
    platform.QueueFileChooserAnswer("/tmp/second.bmp");
    EXPECT_EQ(platform.QueuedFileChooserAnswers(), 3u);
    EXPECT_EQ(platform.TakeFileChooserAnswer(), "/home/kid/My Photos/me.jpg");
    EXPECT_EQ(platform.TakeFileChooserAnswer(), std::nullopt);
    EXPECT_EQ(platform.TakeFileChooserAnswer(), "/tmp/second.bmp");
    EXPECT_EQ(platform.QueuedFileChooserAnswers(), 0u);
    EXPECT_EQ(platform.TakeFileChooserAnswer(), std::nullopt);
}

}  // namespace
}  // namespace oppelby
