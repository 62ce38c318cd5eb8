/*
 * Checks that report text stays safe for a one-line event log. Paths under the root become
 * backslash paths from the root, line breaks and tabs become spaces, other control bytes are
 * dropped, and very long text is cut in the middle.
 */
#include "data/DataReport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/DataRootFixture.h"

namespace oppelby {
namespace {

using DataReport = testing::DataRootFixture;

TEST(ReportText, StaysOneReadableLineWithPathsFromTheDataRoot) {
    struct Case {
        std::string message;
        std::string shown;
    };
    // "/gamer" and a bare "/game" with nothing after it are left alone, so only paths inside the
    // root are rewritten; CR LF gives two spaces, and a lone CR or tab gives one.
    const Case cases[] = {
        {"/game/Info\\hall/a.txt:3: bad", "\\Info\\hall\\a.txt:3: bad"},
        {"\"x\" in /game/Info/b.txt, not /gamer/c.txt", "\"x\" in \\Info\\b.txt, not /gamer/c.txt"},
        {"outside the data folder /game", "outside the data folder /game"},
        {"one\r\ntwo\rthree\tfour", "one  two three four"},
        {std::string("nul\0bell\x07"
                     "del\x7f"
                     "end",
                     16),
         "nulbelldelend"},
        {"caf\xc3\xa9", "caf\xc3\xa9"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReportText(c.message, "/game"), c.shown) << c.message;
    }
    // Ten million x's must shrink to at most 64 bytes over kMaxReportLength, keeping both ends and
    // noting how much was left out.
    const std::string huge = "start " + std::string(10'000'000, 'x') + " end";
    const std::string shown = ReportText(huge, "/game");
    EXPECT_LE(shown.size(), kMaxReportLength + 64);
    EXPECT_TRUE(shown.starts_with("start xxx"));
    EXPECT_TRUE(shown.ends_with("xxx end"));
    EXPECT_NE(shown.find("bytes left out"), std::string::npos);
}

TEST_F(DataReport, EachReportIsOneLineOfTheEventLog) {
    OpenEventLog();
    ReportDataProblem(Data("\\Info/hall\\a.txt"), 2, "\"line\r\nbreak\" " + std::string(5000, 'y'));
    ReportWarning("bare\nwarning");
    const std::string log = EventLogText();
    // Two newlines for two reports, though both texts held line breaks.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2) << log;
    EXPECT_NE(log.find("\\Info\\hall\\a.txt:2: \"line  break\""), std::string::npos) << log;
    // The real root path never shows.
    EXPECT_EQ(log.find(m_root.Path().string()), std::string::npos) << log;
}

}  // namespace
}  // namespace oppelby
