/*
 * Tests TestingObject as the event log: only messages at or above a class's threshold are written,
 * class names match whatever their letter case, each Initialize empties its file, and a further
 * class gets a file of its own. The last test checks that ReadDataNumber reports each bad number
 * once, with its file and line.
 */
#include "data/TestingObject.h"

#include <gtest/gtest.h>

#include "data/DataNumber.h"
#include "support/DataRootFixture.h"

namespace oppelby {
namespace {

using EventLog = testing::DataRootFixture;

TEST_F(EventLog, OnlyMessagesReachingTheThresholdAreWritten) {
    TestingObject log;
    // Initialize alone creates the file and leaves it empty.
    log.Initialize("general", "general.txt", 10);
    EXPECT_EQ(m_root.ReadFile("general.txt"), "");
    struct Case {
        const char* message;
        std::int16_t severity;
        const char* eventId;
    };
    // Severities 0 and 9 fall below threshold 10 and are dropped, while 10 and 20 are written.
    // "GENERAL" and "general" match the class, but "Sound" names no registered class and is
    // dropped. A message holding CRLF is written as given, so it makes two lines.
    const Case cases[] = {
        {"trace", 0, "General"},   {"nine", 9, "General"},         {"ten", 10, "General"},
        {"twenty", 20, "GENERAL"}, {"unknown class", 20, "Sound"}, {"two\r\nlines", 10, "general"},
    };
    for (const auto& c : cases) {
        log.LogEvent(c.message, c.severity, c.eventId);
    }
    EXPECT_EQ(m_root.ReadFile("general.txt"), "ten\r\ntwenty\r\ntwo\r\nlines\r\n");
}

TEST_F(EventLog, EachStartEmptiesTheFile) {
    // The existing file differs from the registered name only in letter case. It is reused and
    // emptied, and no second file with the registered spelling is made.
    m_root.WriteFile("General.txt", "from the last run\r\n");
    {
        TestingObject first;
        first.Initialize("general", "general.txt", 10);
        first.LogEvent("first run", 10, "General");
    }
    TestingObject second;
    second.Initialize("general", "general.txt", 10);
    second.LogEvent("second run", 10, "General");
    EXPECT_EQ(m_root.ReadFile("General.txt"), "second run\r\n");
    EXPECT_EQ(m_root.ReadFile("general.txt"), "<missing>");
}

TEST_F(EventLog, AFurtherClassGetsItsOwnFileAndFirstLine) {
    TestingObject log;
    log.Initialize("general", "general.txt", 10);
    // A registered file starts with the "Initializing the Event Log" line, unlike the file set by
    // Initialize. The "SOUND" registration that follows does not take the class away from
    // sound.txt.
    log.RegisterNewEventFile("sound", "sound.txt", 0);
    log.RegisterNewEventFile("SOUND", "other.txt", 0);
    log.LogEvent("played", 0, "Sound");
    EXPECT_EQ(m_root.ReadFile("sound.txt"), "Initializing the Event Log\r\nplayed\r\n");
    EXPECT_EQ(m_root.ReadFile("general.txt"), "");
}

TEST_F(EventLog, DataProblemsAreReportedOnceWithFileAndLine) {
    OpenEventLog();
    // "12abc" gives 12 with a report. The same text at the same file and line on the next call is
    // not reported again.
    EXPECT_EQ(ReadDataNumber("12abc", Rounding::HalfEven, "\\Info\\hall\\hallobj.txt", 3), 12);
    EXPECT_EQ(ReadDataNumber("12abc", Rounding::HalfEven, "\\Info\\hall\\hallobj.txt", 3), 12);
    // 70000 is beyond the 16-bit range and is clamped to 32767. A clean "7" adds nothing to the
    // log.
    EXPECT_EQ(ReadDataNumber("70000", Rounding::Down, "\\Info\\x.txt", 5), 32767);
    EXPECT_EQ(ReadDataNumber("7", Rounding::Down, "\\Info\\x.txt", 6), 7);
    EXPECT_EQ(
        m_root.ReadFile("general.txt"),
        "\\Info\\hall\\hallobj.txt:3: \"12abc\" is text after the number; the number is used\r\n"
        "\\Info\\x.txt:5: \"70000\" is beyond -32768..32767; the nearest bound is used\r\n");
}

}  // namespace
}  // namespace oppelby
