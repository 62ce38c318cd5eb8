/*
 * Checks the timer queue directly and through the headless platform, whose virtual clock moves
 * only when a test advances it or runs its loop. FiringLog hands out callbacks that stamp each
 * firing with that virtual time, so a whole schedule can be compared as one list. The tests pin
 * down firing order, how a late dispatch reschedules, killing timers from inside callbacks, timers
 * set during a callback, zero intervals, and the headless loop with its scripted message boxes.
 */
#include "platform/TimerQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/EngineScope.h"
#include "platform/headless/HeadlessPlatform.h"

namespace oppelby {
namespace {

// Records each firing as "<name>@<virtual time>".
class FiringLog {
public:
    // The platform is held by reference so each firing reads the clock at the moment it fires, not
    // when the recorder was made.
    explicit FiringLog(HeadlessPlatform& platform) : m_platform(platform) {}
    TimerCallback Recorder(std::string name) {
        return [this, name](TimerId) {
            entries.push_back(name + "@" + std::to_string(m_platform.NowMs()));
        };
    }
    // Public so a hand-written callback can log next to the recorders, as the self-killing timer
    // below does.
    std::vector<std::string> entries;

private:
    HeadlessPlatform& m_platform;
};

using Firings = std::vector<std::string>;

TEST(HeadlessTimers, AdvancingFiresEveryDueTimerInTimeOrder) {
    HeadlessPlatform platform;
    FiringLog log(platform);
    platform.SetTimer(50, log.Recorder("frame"));
    platform.SetTimer(120, log.Recorder("anim"));
    platform.SetTimer(100, log.Recorder("game"));
    platform.AdvanceClock(250);
    // Intervals 50, 120 and 100 give due times that meet at 100 and 200, and there frame, which
    // was set first, fires before game.
    EXPECT_EQ(log.entries, (Firings{"frame@50", "frame@100", "game@100", "anim@120", "frame@150",
                                    "frame@200", "game@200", "anim@240", "frame@250"}));
    EXPECT_EQ(platform.NowMs(), 250u);
}

TEST(TimerQueue, ALateTimerFiresOnceAndSkipsTheTicksItMissed) {
    TimerQueue queue;
    int firings = 0;
    queue.SetTimer(10, 0, [&](TimerId) { ++firings; });
    // Dispatching at 95 fires the 10 ms timer once, not nine times, and its next due time becomes
    // 95 + 10 = 105 rather than 100.
    queue.DispatchDue(95);
    EXPECT_EQ(firings, 1);
    EXPECT_EQ(queue.NextDue(), 105u);
    queue.DispatchDue(104);
    EXPECT_EQ(firings, 1);
    queue.DispatchDue(105);
    EXPECT_EQ(firings, 2);
}

TEST(TimerQueue, CallbacksMayKillAnyTimerThemselvesIncluded) {
    HeadlessPlatform platform;
    FiringLog log(platform);
    TimerId self = 0;
    TimerId later = 0;
    // Self and later are both due at 10 and self fires first, so killing later inside this
    // callback keeps it from firing in that same dispatch.
    self = platform.SetTimer(10, [&](TimerId id) {
        EXPECT_EQ(id, self);
        log.entries.push_back("self");
        platform.KillTimer(id);
        platform.KillTimer(later);
    });
    later = platform.SetTimer(10, log.Recorder("later"));
    TimerId other = platform.SetTimer(20, log.Recorder("other"));
    platform.AdvanceClock(40);
    // "later" was due at the same time but was killed before its turn.
    EXPECT_EQ(log.entries, (Firings{"self", "other@20", "other@40"}));
    EXPECT_FALSE(platform.Timers().IsRunning(self));
    EXPECT_TRUE(platform.Timers().IsRunning(other));
    // A timer that is already killed is not reported as killed a second time.
    EXPECT_FALSE(platform.KillTimer(self));
}

TEST(TimerQueue, ATimerSetInACallbackFirstFiresOneIntervalLater) {
    HeadlessPlatform platform;
    FiringLog log(platform);
    platform.SetTimer(10, [&](TimerId id) {
        platform.KillTimer(id);
        platform.SetTimer(30, log.Recorder("child"));
    });
    platform.AdvanceClock(100);
    // The child is set at 10, first fires at 10 + 30 = 40, and then fires every 30 ms.
    EXPECT_EQ(log.entries, (Firings{"child@40", "child@70", "child@100"}));
}

TEST(TimerQueue, ZeroIntervalDoesNotSpin) {
    HeadlessPlatform platform;
    int firings = 0;
    platform.SetTimer(0, [&](TimerId) { ++firings; });
    platform.AdvanceClock(5);
    // Five milliseconds of advance give exactly five firings, one per millisecond, rather than
    // firing without end at one instant.
    EXPECT_EQ(firings, 5);
}

TEST(HeadlessPlatform, RunsUntilQuitAndAnswersMessageBoxesAsScripted) {
    const EngineScope scope;
    HeadlessPlatform platform;
    int ticks = 0;
    platform.SetTimer(50, [&](TimerId) {
        if (++ticks == 3) {
            platform.RequestQuit();
        }
    });
    // Run moves the virtual clock from timer to timer until quit is requested, so the third tick
    // at 150 ends the loop with the clock at 150.
    platform.Run();
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(platform.NowMs(), 150u);

    platform.QueueMessageBoxAnswer(MessageBoxAnswer::No);
    EXPECT_EQ(platform.ShowMessageBox("Tallowin", "Continue?", MessageBoxButtons::YesNo),
              MessageBoxAnswer::No);
    // Once the queue of answers is used up, a Yes/No box answers Yes and an Ok box answers Ok.
    EXPECT_EQ(platform.ShowMessageBox("Tallowin", "Continue?", MessageBoxButtons::YesNo),
              MessageBoxAnswer::Yes);
    EXPECT_EQ(platform.ShowMessageBox("Marrowick", "Note", MessageBoxButtons::Ok),
              MessageBoxAnswer::Ok);
    // Every box is recorded, including the one answered from the queue.
    ASSERT_EQ(platform.ShownMessageBoxes().size(), 3u);
    EXPECT_EQ(platform.ShownMessageBoxes()[2].caption, "Marrowick");
    EXPECT_EQ(platform.ShownMessageBoxes()[2].text, "Note");
}

}  // namespace
}  // namespace oppelby
