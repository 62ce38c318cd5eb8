/*
 * Tests the frame file reader at two levels. ParseFrameCoordinate turns one X or Y line into a
 * position, a frame-set size and a NumberProblem, and ResolveFrameCoordinate turns a parsed
 * position into a real one. A death test shows that "stable+0" on an X line ends the process
 * through a message box. The AnimationData fixture then loads whole frame files and checks the
 * frames kept by name and the faults written to its log.
 */
#include "objects/FrameFile.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "app/EngineScope.h"
#include "objects/AnimationFixture.h"
#include "objects/AnimationFrame.h"

namespace oppelby {
namespace {

// A position of -1 stands for plain "stable", and "stable+N" gives -N. A frame-set size of 0 means
// the line had no "/" or "\\" part. For example, "120+30" gives 150 and "stable+12" gives -12. On
// a bad number the size part is still kept: "abc\\640" gives position 0 with size 640. Likewise
// "12px" keeps 12 and reports TrailingText.
TEST(FrameFile, ParsesEveryFormOfAnXOrYLine) {
    struct Case {
        const char* line;
        bool isXLine;
        std::int32_t position;
        std::int32_t frameSetSize;
        NumberProblem problem = NumberProblem::None;
    };
    const Case cases[] = {
        {"stable/640", true, -1, 640},
        {"120\\640", true, 120, 640},
        {"Stable \\ 480", false, -1, 480},
        {"stable+4/100", true, -1, 100},  // the "/" form comes before the "+" form
        {"120+30", true, 150, 0},
        {"10 + 5", true, 15, 0},
        {"stable+12", true, -12, 0},
        {"STABLE+8", false, -8, 0},
        {"stable+1", true, -1, 0},  // the same as "stable"
        {"stable+0", false, 0, 0},  // on a Y line: the top of the parent
        {"stable", true, -1, 0},
        {"300", true, 300, 0},
        {"abc\\640", true, 0, 640, NumberProblem::NotANumber},
        {"stable+x", true, -1, 0, NumberProblem::NotANumber},
        {"12px", true, 12, 0, NumberProblem::TrailingText},
        {"", false, 0, 0, NumberProblem::NotANumber},
    };
    for (const Case& c : cases) {
        const FrameCoordinate coordinate = ParseFrameCoordinate(c.line, c.isXLine);
        // Each expectation streams the input line, so a failure names the case that broke.
        EXPECT_EQ(coordinate.position, c.position) << c.line;
        EXPECT_EQ(coordinate.frameSetSize, c.frameSetSize) << c.line;
        EXPECT_EQ(coordinate.problem, c.problem) << c.line;
    }
}

// With 50 as the second argument, -1 resolves to 50, while -2 and -12 resolve to 52 and 62. Zero
// and positive values pass through unchanged. This matches "stable+1" meaning the same as plain
// "stable".
TEST(FrameFile, ResolvesAFrameCoordinateAgainstTheObjects) {
    struct Case {
        std::int32_t frameValue;
        std::int32_t expected;
    };
    for (const Case& c : {Case{-1, 50}, Case{-2, 52}, Case{-12, 62}, Case{0, 0}, Case{300, 300}}) {
        EXPECT_EQ(ResolveFrameCoordinate(c.frameValue, 50), c.expected) << c.frameValue;
    }
}

// Says on stderr what the message box showed, so the dying process can be checked.
class PrintingPlatform : public HeadlessPlatform {
public:
    // Prints "caption: text" to stderr before deferring to the headless answer. This lets the
    // death test's matcher see what the box said.
    MessageBoxAnswer PresentMessageBox(std::string_view caption, std::string_view text,
                                       MessageBoxButtons buttons) override {
        std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(caption.size()), caption.data(),
                     static_cast<int>(text.size()), text.data());
        return HeadlessPlatform::PresentMessageBox(caption, text, buttons);
    }
};

TEST(FrameFileDeathTest, StablePlusZeroOnAnXLineEndsTheProgram) {
    // The "threadsafe" style runs the death test in a freshly started copy of the test binary, so
    // the child does not inherit this process's threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The process must exit with code 1. Its stderr must match a regex built from
    // PrintingPlatform's "caption: text" line; the "+" is escaped because the pattern is a regular
    // expression.
    EXPECT_EXIT(
        {
            const EngineScope scope(std::make_shared<PrintingPlatform>());
            ParseFrameCoordinate("stable+0", true);
        },
        ::testing::ExitedWithCode(1), "Marrowick: Error: Cannot have the line 'stable\\+0'");
}

// Takes AnimationData unchanged, for its Load, Log and ExpectLogged helpers.
class FrameFileData : public testing::AnimationData {};

TEST_F(FrameFileData, ReadsNineLineBlocksIntoFramesByName) {
    GameObjectPtr walker = Load("Walker", "walkerobject");
    KeyedList<std::shared_ptr<AnimationFrame>>& frames = walker->Frames();
    ASSERT_EQ(frames.Count(), 10u);

    const AnimationFrame& a1 = **frames.Find("A1");
    EXPECT_EQ(a1.ScreenX, -1);
    EXPECT_EQ(a1.FrameSetWidth, 64);
    EXPECT_EQ(a1.ScreenY, -1);
    EXPECT_EQ(a1.FrameSetHeight, 48);
    EXPECT_EQ(a1.RegionName, "nothing");
    EXPECT_FALSE(a1.IsVirt);

    const AnimationFrame& a3 = **frames.Find("a3");
    EXPECT_EQ(a3.textureX, 20);
    EXPECT_EQ(a3.textureY, 0);
    EXPECT_EQ(a3.width, 10);
    EXPECT_EQ(a3.height, 10);

    const AnimationFrame& b5 = **frames.Find("b5");
    EXPECT_TRUE(b5.IsVirt);
    EXPECT_EQ(b5.RegionName, "nothing");

    // The name is trimmed, so the frame is keyed and named without the surrounding spaces.
    ASSERT_TRUE(frames.Find("step1"));  // the name line was " step1 "
    const AnimationFrame& step1 = **frames.Find("step1");
    EXPECT_EQ(step1.Name, "step1");
    EXPECT_EQ(step1.RegionFile, "\\Info\\Walker\\stepregions.txt");
    EXPECT_EQ(step1.RegionName, "step1");
    EXPECT_EQ(step1.ScreenX, -4);

    const AnimationFrame& step2 = **frames.Find("step2");
    EXPECT_EQ(step2.RegionName, "nothing");  // "NOTHING"
    EXPECT_TRUE(step2.RegionFile.empty());
    // The walker's frame file must produce no log report at all.
    EXPECT_EQ(Log().find("walkerframes.txt"), std::string::npos) << Log();
}

TEST_F(FrameFileData, ReportsFaultsWithFileAndLineAndReadsOn) {
    GameObjectPtr broken = Load("Broken", "broken");
    KeyedList<std::shared_ptr<AnimationFrame>>& frames = broken->Frames();
    // The later block with a duplicate name is dropped, not merged: f1 keeps its first width of
    // 10. A block cut off by the end of the file is not kept.
    ASSERT_EQ(frames.Count(), 2u);  // f1 once, f2; the cut-off f3 is left out
    const AnimationFrame& f1 = **frames.Find("f1");
    EXPECT_EQ(f1.ScreenX, 150);
    EXPECT_EQ(f1.ScreenY, -12);
    EXPECT_EQ(f1.width, 10);  // the first f1, not the second
    const AnimationFrame& f2 = **frames.Find("f2");
    EXPECT_EQ(f2.ScreenX, 0);
    EXPECT_EQ(f2.FrameSetWidth, 640);
    EXPECT_EQ(f2.width, 12);
    // Each fault is reported with the file name and the line number, and reading continues after
    // it.
    ExpectLogged({
        "brokenframes.txt:10: a second frame is named \"f1\"",
        "brokenframes.txt:22: \"abc\\640\" is not a position",
        "brokenframes.txt:26: \"12px\" is text after the number",
        "brokenframes.txt:29: the file ends inside the frame \"f3\"",
    });
}

}  // namespace
}  // namespace oppelby
