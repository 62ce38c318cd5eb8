/*
 * Tests how region files are read. The fixture copies a named file into Info/Regions of a
 * temporary data root and reads it with ReadRegionFile. Each test then checks the regions
 * returned, the text of general.txt and any message boxes shown. The cases cover well-formed
 * blocks, malformed files that are reported by file and line while the whole regions are kept, a
 * missing file, and the half-open bounds of AreWeInRegion.
 */
#include "objects/Region.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objects/RegionFile.h"
#include "support/DataRootFixture.h"

namespace oppelby {
namespace {

class RegionFiles : public testing::DataRootFixture {
protected:
    void SetUp() override {
        DataRootFixture::SetUp();
        // The log is opened after the base setup, so problems found while reading land in
        // general.txt, where Log reads them.
        OpenEventLog();
    }
    // The fixture copied to \Info\Regions\ and read from there.
    std::shared_ptr<RegionList> Read(const std::string& fixture) {
        // ReadRegionFile takes a backslash path under the data root, so the fixture must be in
        // place there before the read.
        m_root.CopyFixture("objects/regions/" + fixture, "Info/Regions/" + fixture);
        return ReadRegionFile("\\Info\\Regions\\" + fixture);
    }
    std::string Log() const { return m_root.ReadFile("general.txt"); }
};

// Collects the names in list order, so a case can compare the whole kept list in one check.
std::vector<std::string> Names(const RegionList& regions) {
    std::vector<std::string> names;
    for (const Region& region : regions) {
        names.push_back(region.Name);
    }
    return names;
}

TEST_F(RegionFiles, ReadsFiveLineBlocksInFileOrder) {
    const std::shared_ptr<RegionList> regions = Read("regions.txt");
    ASSERT_EQ(regions->size(), 2u);
    const Region& head = (*regions)[0];
    EXPECT_EQ(head.Name, "head");
    // The first block gives head the corners 10,5 and 60,40, in the order X1, Y1, X2, Y2.
    EXPECT_EQ(head.X1, 10);
    EXPECT_EQ(head.Y1, 5);
    EXPECT_EQ(head.X2, 60);
    EXPECT_EQ(head.Y2, 40);
    const Region& arm = (*regions)[1];
    EXPECT_EQ(arm.Name, "arm");
    EXPECT_EQ(arm.X1, 0);
    EXPECT_EQ(arm.Y2, 120);
    // A well-formed file leaves the log empty.
    EXPECT_EQ(Log(), "");
}

TEST_F(RegionFiles, ReportsMalformedFilesWithFileAndLineAndKeepsWhatIsWhole) {
    struct Case {
        const char* fixture;
        std::vector<std::string> names;
        const char* report;  // empty: nothing is reported
    };
    const Case cases[] = {
        {"nothing.txt", {}, ""},
        {"empty.txt", {}, "empty.txt: the region file is empty"},
        {"cutoff.txt", {"head"}, "cutoff.txt:6: the file ends inside the region \"arm\""},
        // The blank lines between and after blocks are passed over.
        {"badnumber.txt", {"head", "arm"}, "badnumber.txt:2: \"ten\" is"},
        {"swapped.txt",
         {"wrong"},
         "swapped.txt:1: the region \"wrong\" has its corners in the wrong order"},
    };
    for (const Case& c : cases) {
        const std::shared_ptr<RegionList> regions = Read(c.fixture);
        ASSERT_TRUE(regions) << c.fixture;
        EXPECT_EQ(Names(*regions), c.names) << c.fixture;
        // Every report names its file, so each case finds its own.
        if (std::string(c.report).empty()) {
            // With no report expected, the fixture's name must not appear in the log at all.
            EXPECT_EQ(Log().find(c.fixture), std::string::npos) << Log();
        } else {
            EXPECT_NE(Log().find(c.report), std::string::npos) << c.fixture << "\n" << Log();
        }
    }
    EXPECT_EQ(Read("badnumber.txt")->front().X1, 0);
    // Malformed files are reported only in the log and raise no message box.
    EXPECT_TRUE(m_ptrPlatform->ShownMessageBoxes().empty());
}

TEST_F(RegionFiles, SwappedCornersContainNoPoint) {
    const Region wrong = Read("swapped.txt")->front();
    // Every x from 0 to 70 at y 20 lies between the corners' x values, yet none counts as inside.
    for (int x = 0; x <= 70; x += 5) {
        EXPECT_FALSE(wrong.AreWeInRegion(x, 20)) << x;
    }
}

TEST_F(RegionFiles, AMissingFileShowsItsMessageAndGivesNoRegions) {
    // A missing file gives an empty list rather than null, plus exactly one message box naming the
    // full data path.
    EXPECT_TRUE(ReadRegionFile("\\Info\\Regions\\absent.txt")->empty());
    ASSERT_EQ(m_ptrPlatform->ShownMessageBoxes().size(), 1u);
    EXPECT_EQ(m_ptrPlatform->ShownMessageBoxes()[0].text,
              "File " + Data("\\Info\\Regions\\absent.txt") + " not found");
}

TEST(Region, ContainsItsTopLeftCornerButNotItsBottomRight) {
    const Region head{"head", 10, 5, 60, 40};
    EXPECT_TRUE(head.AreWeInRegion(10, 5));
    // 59,39 is inside and 60 on either axis is outside, so x runs from X1 up to but not including
    // X2, and y likewise.
    EXPECT_TRUE(head.AreWeInRegion(59, 39));
    EXPECT_FALSE(head.AreWeInRegion(60, 40));
    EXPECT_FALSE(head.AreWeInRegion(60, 5));
    EXPECT_FALSE(head.AreWeInRegion(10, 40));
    EXPECT_FALSE(head.AreWeInRegion(9, 5));
}

}  // namespace
}  // namespace oppelby
