/*
 * Tests ProgressWindow, whose labels and bar follow Info/TimeToLoad.txt, one percentage per line
 * consumed by each RegisterTick. The fixture opens the event log and creates the window with fixed
 * links. Problems with the file are written to the event log, prefixed by the file name and, for a
 * bad line, its line number. The window still shows either way.
 */
#include "ui/ProgressWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/DataRootFixture.h"

namespace oppelby {
namespace {

using ::testing::HasSubstr;

class ProgressWindowTest : public testing::DataRootFixture {
protected:
    std::unique_ptr<ProgressWindow> Made() {
        OpenEventLog();
        // These fixed link values only satisfy Create; no test here reads them.
        DialogLinks links{"Maker", "https://maker.example/", "https://product.example/",
                          "help@maker.example"};
        return ProgressWindow::Create(*m_ptrPlatform, std::make_shared<DialogFonts>(), links);
    }
};

TEST_F(ProgressWindowTest, EachTickShowsItsLineAndTicksPastTheLastKeepIt) {
    m_root.WriteFile("Info/TimeToLoad.txt", "10\r\n40\r\n100\r\n");
    std::unique_ptr<ProgressWindow> progress = Made();
    ASSERT_TRUE(progress);
    // Before any tick the label reads "0% Loaded" with a capital L, while later labels use
    // "loaded".
    EXPECT_EQ(progress->Label(), "0% Loaded");
    progress->TurnOnProgressBar();
    EXPECT_TRUE(progress->Window().IsVisible());

    progress->RegisterTick();
    EXPECT_EQ(progress->Label(), "10% loaded");
    // The bar is 5 pixels per percent: 10% gives 50, and 100% gives 500.
    EXPECT_EQ(progress->BarLength(), 50);
    progress->RegisterTick();
    progress->RegisterTick();
    EXPECT_EQ(progress->Label(), "100% loaded");
    EXPECT_EQ(progress->BarLength(), 500);
    for (int tick = 0; tick < 5; ++tick) {
        progress->RegisterTick();
    }
    // Ticks stops at the number of lines in the file, so the last line's label and bar stay.
    EXPECT_EQ(progress->Ticks(), 3);
    EXPECT_EQ(progress->Label(), "100% loaded");
    EXPECT_EQ(progress->BarLength(), 500);
    // The title's file is too short for its start-up: said once.
    EXPECT_THAT(EventLogText(), HasSubstr("TimeToLoad.txt: the start-up takes more steps"));

    progress->TurnOffProgressBar();
    EXPECT_FALSE(progress->Window().IsVisible());
}

TEST_F(ProgressWindowTest, AMissingFileIsReportedAndTheWindowStillShows) {
    std::unique_ptr<ProgressWindow> progress = Made();
    ASSERT_TRUE(progress);
    progress->TurnOnProgressBar();
    progress->RegisterTick();
    EXPECT_EQ(progress->Label(), "0% Loaded");
    EXPECT_EQ(progress->BarLength(), 0);
    EXPECT_THAT(EventLogText(), HasSubstr("TimeToLoad.txt: the file is missing"));
}

TEST_F(ProgressWindowTest, ALineThatIsNoPercentageIsReportedWithItsLine) {
    m_root.WriteFile("Info/TimeToLoad.txt", "10\r\nhalf\r\n250\r\n");
    std::unique_ptr<ProgressWindow> progress = Made();
    ASSERT_TRUE(progress);
    progress->TurnOnProgressBar();
    progress->RegisterTick();
    progress->RegisterTick();
    EXPECT_EQ(progress->BarLength(), 0);
    progress->RegisterTick();
    EXPECT_EQ(progress->BarLength(), 500);
    EXPECT_THAT(EventLogText(), HasSubstr("TimeToLoad.txt:2: \"half\" is not a whole number"));
    EXPECT_THAT(EventLogText(), HasSubstr("TimeToLoad.txt:3: \"250\" is not a whole number"));
}

}  // namespace
}  // namespace oppelby
