/*
 * Checks how the shooter formation file is read: text is written to Info/shooterdata.txt, a
 * data-problem sink gathers the reports, and ReadShooterFormations returns a list of formations,
 * each a list of points. One test tables how stars close formations, how tokens split only at
 * spaces, and which inputs raise reports. The other feeds in a formation that is too long and
 * partly off the field, then checks the clipping.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataReport.h"
#include "games/ShooterFormations.h"
#include "support/DataRootFixture.h"

namespace oppelby {
namespace {

class ShooterFormationsTest : public testing::DataRootFixture {
protected:
    // Each call starts with an empty report list and installs the sink before reading, storing
    // each report as "line: message". Afterwards the sink is reset to an empty function, so later
    // reads do not push reports into this fixture.
    std::vector<std::vector<FormationPoint>> Read(const std::string& text) {
        m_root.WriteFile("Info/shooterdata.txt", text);
        m_cReports.clear();
        SetDataProblemSink([this](std::string_view, int line, std::string_view message) {
            m_cReports.push_back(std::to_string(line) + ": " + std::string(message));
        });
        auto formations = ReadShooterFormations(Data(kFormationFile));
        SetDataProblemSink({});
        return formations;
    }
    std::vector<std::string> m_cReports;
};

TEST_F(ShooterFormationsTest, FormationsAreClosedByStarsAndSplitAtSpacesOnly) {
    struct Case {
        const char* text;
        std::vector<std::size_t> sizes;
        std::size_t reports;
    };
    const Case cases[] = {
        {"100 50 200 50 *\r\n", {2}, 0},  // a last line break keeps it
        {"100 50 200 50 * 300 60 *", {2, 1}, 0},
        {"100 50 * \r\n 300 60 400 60 *\r\n", {1, 2}, 0},  // spaces around the break
        {"100 50 *\r\n300 60 *\r\n", {2}, 2},  // "* 300" is one piece: no "*", no number
        {"100 50 * 300 60", {1}, 1},           // points after the last "*"
        {"100 50 200 *", {1}, 1},              // a point without its Y
        {"", {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto formations = Read(c.text);
        ASSERT_EQ(formations.size(), c.sizes.size());
        for (std::size_t i = 0; i < formations.size(); ++i) {
            EXPECT_EQ(formations[i].size(), c.sizes[i]);
        }
        // On failure the first report is printed, to show which problem was seen.
        EXPECT_EQ(m_cReports.size(), c.reports) << (m_cReports.empty() ? "" : m_cReports.front());
    }
    // The first number of a pair is X: the second point of "100 50 200 50" has X 200.
    EXPECT_EQ(Read("100 50 200 50 *")[0][1].X, 200);
}

TEST_F(ShooterFormationsTest, AFormationLargerThanTheFieldIsClipped) {
    // Two points off the field, then kMaxFormationPoints more, so the formation runs two points
    // over the cap.
    std::string text = "-20 50 900 700 ";
    for (std::size_t i = 0; i < kMaxFormationPoints; ++i) {
        text += "10 10 ";
    }
    const auto formations = Read(text + "*");
    ASSERT_EQ(formations.size(), 1U);
    ASSERT_EQ(formations[0].size(), kMaxFormationPoints);
    // After clipping, -20 becomes 0, 900 becomes 799 and 700 becomes 599. Together with the
    // overlong list, three reports are raised in all.
    EXPECT_EQ(formations[0][0].X, 0);
    EXPECT_EQ(formations[0][1].X, 799);
    EXPECT_EQ(formations[0][1].Y, 599);
    EXPECT_EQ(m_cReports.size(), 3U);
}

}  // namespace
}  // namespace oppelby
