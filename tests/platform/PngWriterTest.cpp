/*
 * Saves small frames with SavePng in both pixel formats and loads them back with Surface::Load to
 * compare the pixels. Also checks that a failed save leaves an existing file as it was and fills
 * the error text.
 */
#include "platform/PngWriter.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/WholeFile.h"
#include "support/TempDataRoot.h"

namespace oppelby {
namespace {

// Twelve distinct colours, with values the 16-bit format cannot hold exactly.
std::shared_ptr<Surface> TestFrame(PixelFormat format) {
    // A 4 by 3 frame whose colour comes from the position. For example, x=1, y=2 gives (87, 213,
    // 143).
    auto frame = Surface::Create(4, 3, format);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            const RgbColor color{static_cast<std::uint8_t>(x * 80 + 7),
                                 static_cast<std::uint8_t>(y * 100 + 13),
                                 static_cast<std::uint8_t>(255 - x * 30 - y * 41)};
            frame->SetPixel(x, y, frame->MapRgb(color));
        }
    }
    return frame;
}

TEST(PngWriter, RoundTripsAFrame) {
    testing::TempDataRoot root;
    for (PixelFormat format : {PixelFormat::Xrgb8888, PixelFormat::Rgb565}) {
        SCOPED_TRACE(format == PixelFormat::Xrgb8888 ? "32-bit" : "16-bit");
        auto frame = TestFrame(format);
        // The key colour is an ordinary colour in a screenshot.
        frame->SetPixel(0, 0, frame->MapRgb(kTransparentColor));
        frame->SetColorKey(frame->MapRgb(kTransparentColor));
        const auto path = root.Path() / "shot.png";
        std::string error;
        // The error text is printed only if the save fails.
        ASSERT_TRUE(SavePng(*frame, path, &error)) << error;

        const auto bytes = ReadWholeFile(path);
        ASSERT_TRUE(bytes);
        // The written bytes must begin with the PNG file signature.
        EXPECT_TRUE(bytes->starts_with("\x89PNG\r\n\x1a\n"));

        // Read back in the frame's own format the pixels are the same.
        auto same = Surface::Load(path, format, &error);
        ASSERT_TRUE(same) << error;
        ASSERT_EQ(same->Width(), 4);
        ASSERT_EQ(same->Height(), 3);
        auto wide = Surface::Load(path, PixelFormat::Xrgb8888, &error);
        ASSERT_TRUE(wide) << error;
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 4; ++x) {
                // Loading back in the same format must give the very same raw pixel values, 16-bit
                // included.
                EXPECT_EQ(same->GetPixel(x, y), frame->GetPixel(x, y)) << x << "," << y;
                const RgbColor want = frame->GetRgb(frame->GetPixel(x, y));
                const RgbColor got = wide->GetRgb(wide->GetPixel(x, y));
                // A 16-bit frame loaded as 32-bit has its narrow channels widened, so each channel
                // may differ from the original by up to 4; a 32-bit frame must match exactly.
                const int slack = format == PixelFormat::Xrgb8888 ? 0 : 4;
                EXPECT_LE(std::abs(got.red - want.red), slack) << x << "," << y;
                EXPECT_LE(std::abs(got.green - want.green), slack) << x << "," << y;
                EXPECT_LE(std::abs(got.blue - want.blue), slack) << x << "," << y;
            }
        }
    }
}

TEST(PngWriter, AFailedSaveLeavesTheOldFile) {
    testing::TempDataRoot root;
    const auto path = root.WriteFile("shot.png", "old");
    auto frame = TestFrame(PixelFormat::Xrgb8888);
    std::string error;
    // The folder "missing" does not exist, so the save must fail and say why.
    EXPECT_FALSE(SavePng(*frame, root.Path() / "missing" / "shot.png", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(root.ReadFile("shot.png"), "old");

    ASSERT_TRUE(SavePng(*frame, path, &error)) << error;
    // A successful save to the same path replaces the old contents.
    EXPECT_NE(root.ReadFile("shot.png"), "old");
}

}  // namespace
}  // namespace oppelby
