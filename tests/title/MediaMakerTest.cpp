// The title's media makers run as the build runs them: a picture source drawn
// with every command and checked pixel by pixel, a tune's length, and sources
// with mistakes, each reported as "file:line: message" with nothing written.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <sys/wait.h>

#include "core/ColorHex.h"
#include "platform/AudioDecoder.h"
#include "platform/Surface.h"
#include "support/TempDataRoot.h"

namespace oppelby {
namespace {

using ::testing::HasSubstr;

// The trailing slash lets a fixture name be appended directly.
const std::string kFixtures = std::string(MARROWICK_FIXTURES_DIR) + "/maker/";

// Runs the built picture and sound makers as separate processes on fixture sources inside a
// temporary root.
class MediaMakerTest : public ::testing::Test {
protected:
    // Runs a maker on a fixture; its error stream lands in m_strErrors.
    int Make(const std::string& maker, const std::string& fixture, const std::string& output) {
        // Kept so that a test can later load the output or check that it was never created.
        m_output = m_root.Path() / output;
        const auto errors = m_root.Path() / "errors.txt";
        // The command passes source and output as arguments and sends stderr into errors.txt in
        // the root.
        const std::string command =
            maker + " " + kFixtures + fixture + " " + m_output.string() + " 2>" + errors.string();
        const int status = std::system(command.c_str());
        m_strErrors = m_root.ReadFile("errors.txt");
        // Returns the maker's exit code, or −1 if it did not exit normally, for example when
        // killed by a signal.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    testing::TempDataRoot m_root;
    std::filesystem::path m_output;
    std::string m_strErrors;
};

// The key colour fills every pixel that no command paints. The mistakes fixture shows that drawing
// with it is rejected.
constexpr RgbColor kKey{200, 200, 200};
constexpr RgbColor kRed{255, 0, 0};
constexpr RgbColor kGreen{0, 160, 0};
constexpr RgbColor kBlue{0, 0, 255};
constexpr RgbColor kYellow{255, 220, 0};
constexpr RgbColor kPurple{128, 0, 128};
constexpr RgbColor kBlack{0, 0, 0};
constexpr RgbColor kWhite{255, 255, 255};

// Each probe pairs a pixel on a shape's edge with its neighbour just outside, so every bound is
// pinned to the pixel. For example, the rect covers 2,2 to 11,7 inclusive, while 12,7 stays key.
TEST_F(MediaMakerTest, DrawsEveryCommandWithHardEdges) {
    ASSERT_EQ(Make(MARROWICK_PICMAKER, "every-command.pic", "out/every.bmp"), 0) << m_strErrors;
    const std::string bytes = m_root.ReadFile("out/every.bmp");
    ASSERT_GT(bytes.size(), 30u);
    // Offset 28 is the bits-per-pixel field of a bitmap's info header, which follows the 14-byte
    // file header.
    EXPECT_EQ(bytes[28], 24) << "a 24-bit bitmap";
    const auto picture = Surface::Load(m_output, PixelFormat::Xrgb8888);
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->Width(), 64);
    ASSERT_EQ(picture->Height(), 48);
    // Every pixel is read back as RGB through the loaded surface.
    const auto at = [&](int x, int y) { return picture->GetRgb(picture->GetPixel(x, y)); };

    const std::vector<std::tuple<int, int, RgbColor, const char*>> expected = {
        {2, 2, kRed, "rect, first corner"},
        {11, 7, kRed, "rect, last corner"},
        {12, 7, kKey, "rect, right of it"},
        {2, 8, kKey, "rect, below it"},
        {20, 2, kGreen, "frame, outer corner"},
        {21, 3, kGreen, "frame, 2 thick"},
        {22, 4, kKey, "frame, inside"},
        {31, 11, kGreen, "frame, last corner"},
        {32, 2, kKey, "frame, right of it"},
        {8, 20, kBlue, "ellipse, centre"},
        {3, 20, kBlue, "ellipse, left end"},
        {13, 20, kBlue, "ellipse, right end"},
        {2, 20, kKey, "ellipse, beyond rx"},
        {14, 20, kKey, "ellipse, beyond rx"},
        {8, 17, kBlue, "ellipse, top"},
        {8, 16, kKey, "ellipse, beyond ry"},
        {8, 24, kKey, "ellipse, beyond ry"},
        {25, 22, kKey, "ring, hole"},
        {29, 22, kKey, "ring, hole's edge"},
        {30, 22, kYellow, "ring, inner pixel"},
        {31, 22, kYellow, "ring, outer pixel"},
        {32, 22, kKey, "ring, outside"},
        {25, 16, kYellow, "ring, top"},
        {25, 18, kKey, "ring, below its top"},
        {40, 2, kPurple, "polygon, corner"},
        {48, 10, kPurple, "polygon, inside"},
        {55, 10, kKey, "polygon, past the slope"},
        {60, 2, kKey, "polygon, right corner"},
        {2, 40, kBlack, "line, start"},
        {30, 40, kBlack, "line, end"},
        {16, 39, kKey, "line, above"},
        {16, 41, kKey, "line, below"},
        {16, 43, kBlack, "thick line, top"},
        {16, 44, kBlack, "thick line, bottom"},
        {16, 42, kKey, "thick line, above"},
        {16, 45, kKey, "thick line, below"},
        {40, 30, kWhite, "offset rect, corner"},
        {45, 35, kWhite, "offset rect, last"},
        {46, 35, kKey, "offset reset after it"},
        {42, 32, kKey, "clear, hole"},
        {43, 33, kKey, "clear, hole's end"},
        {44, 34, kWhite, "clear, beside the hole"},
    };
    // The failure message prints the actual channels so that an off-by-one edge is easy to spot.
    for (const auto& [x, y, color, what] : expected) {
        const RgbColor got = at(x, y);
        EXPECT_EQ(got, color) << what << " at " << x << "," << y << ": " << int{got.red} << " "
                              << int{got.green} << " " << int{got.blue};
    }

    // Counts black pixels in the lower-right region from 34,38, where the letter is drawn.
    int textInk = 0;
    // Only the eight colours the fixture uses may appear; any other colour means an edge was
    // blended.
    const std::set<std::tuple<int, int, int>> drawn = {
        {200, 200, 200}, {255, 0, 0},   {0, 160, 0}, {0, 0, 255},
        {255, 220, 0},   {128, 0, 128}, {0, 0, 0},   {255, 255, 255}};
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 64; ++x) {
            const RgbColor color = at(x, y);
            EXPECT_TRUE(drawn.count({color.red, color.green, color.blue}) == 1)
                << "a blended pixel at " << x << "," << y;
            if (x >= 34 && y >= 38 && color == kBlack) {
                ++textInk;
                EXPECT_LT(y, 48);
            }
        }
    }
    // More than 8 ink pixels shows that the glyph extends down and right from its anchor.
    EXPECT_GT(textInk, 8) << "the letter is drawn below and right of its top-left corner";
}

// A single run reports every bad line, not just the first one, and exits with status 1.
TEST_F(MediaMakerTest, PictureMistakesAreReportedByLineAndNothingIsWritten) {
    EXPECT_EQ(Make(MARROWICK_PICMAKER, "mistakes.pic", "mistakes.bmp"), 1);
    const std::string source = kFixtures + "mistakes.pic";
    EXPECT_THAT(m_strErrors, HasSubstr(source + ":2: 200 200 200 is the key colour"));
    EXPECT_THAT(m_strErrors, HasSubstr(source + ":3: \"color R G B\" must come before \"rect\""));
    EXPECT_THAT(m_strErrors, HasSubstr(source + ":4: unknown command \"colour\""));
    EXPECT_THAT(m_strErrors, HasSubstr(source + ":6: \"three\" is not a whole number"));
    EXPECT_THAT(m_strErrors, HasSubstr(source + ":7: \"ellipse\" is written"));
    EXPECT_THAT(m_strErrors, HasSubstr(source + ":8: the radius RX must be at least 1"));
    EXPECT_THAT(m_strErrors, HasSubstr(source + ":9: the size is given twice"));
    // Checks that the run with errors left no partial output file.
    EXPECT_FALSE(std::filesystem::exists(m_output));

    // This run resets m_output, so the next check looks at no-size.bmp.
    EXPECT_EQ(Make(MARROWICK_PICMAKER, "no-size.pic", "no-size.bmp"), 1);
    EXPECT_THAT(m_strErrors,
                HasSubstr(kFixtures + "no-size.pic:1: \"size W H\" must come before \"color\""));
    EXPECT_FALSE(std::filesystem::exists(m_output));
}

TEST_F(MediaMakerTest, TuneLastsItsBeats) {
    ASSERT_EQ(Make(MARROWICK_SOUNDMAKER, "tune.sound", "Sounds/tune.wma"), 0) << m_strErrors;
    std::string error;
    const auto sound = DecodeAudioFile(m_output, &error);
    ASSERT_TRUE(sound) << error;
    // At 120 beats a minute: one beat, half a beat of rest, two beats.
    EXPECT_NEAR(sound->Seconds(), 1.75, 0.1);
    const std::string first = m_root.ReadFile("Sounds/tune.wma");
    // A second run over the same output path must give identical bytes, so the maker embeds
    // nothing that varies between runs.
    ASSERT_EQ(Make(MARROWICK_SOUNDMAKER, "tune.sound", "Sounds/tune.wma"), 0);
    EXPECT_EQ(m_root.ReadFile("Sounds/tune.wma"), first) << "the same source makes the same file";
}

TEST_F(MediaMakerTest, SoundMistakesAreReportedByLine) {
    EXPECT_EQ(Make(MARROWICK_SOUNDMAKER, "bad-tune.sound", "bad.wma"), 1);
    const std::string source = kFixtures + "bad-tune.sound";
    EXPECT_THAT(m_strErrors, HasSubstr(source + ":1: \"H4\" is not a note"));
    EXPECT_THAT(m_strErrors, HasSubstr(source + ":1: \"C5/0\": after \"/\" comes a whole number"));
    EXPECT_FALSE(std::filesystem::exists(m_output));
}

}  // namespace
}  // namespace oppelby
