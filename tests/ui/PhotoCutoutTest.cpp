/*
 * Checks the steps that turn a photo and a drawn outline into a face on a figure. BlendColor mixes
 * channels, Resize scales bilinearly, and CutOutFace shrinks the outline's bounding box of the
 * photo to a kFaceSide square, with the key colour outside the outline. DrawTransparent copies all
 * but key-colour pixels, and ComposeFigure places the face on the suit by the head offsets. The
 * parameterised tests run the cutout on photos written and read back as each supported file kind.
 */
#include "ui/PhotoCutout.h"

#include <gtest/gtest.h>

#include "data/PersonPictures.h"
#include "support/DataRootFixture.h"
#include "support/TestPhotos.h"
#include "ui/PhotoFile.h"
#include "ui/PhotoOutline.h"

namespace oppelby {
namespace {

using testing::PhotoKind;

RgbColor At(const Surface& surface, int x, int y) {
    return surface.GetRgb(surface.GetPixel(x, y));
}

std::shared_ptr<Surface> Filled(int width, int height, RgbColor color) {
    auto surface = Surface::Create(width, height, PixelFormat::Xrgb8888);
    surface->Fill(surface->MapRgb(color));
    return surface;
}

TEST(PhotoCutout, BlendRoundsHalvesToEvenAndStaysInRange) {
    struct Case {
        int first, second;
        double fraction;
        int expected;
    };
    // Ties round to even: 10.5 gives 10, 11.5 gives 12, 2.5 gives 2 and 3.5 gives 4. Also 100 +
    // 0.25 × 100 = 125.
    const Case cases[] = {
        {0, 255, 0.0, 0}, {0, 255, 1.0, 255}, {10, 11, 0.5, 10},     {11, 12, 0.5, 12},
        {0, 5, 0.5, 2},   {0, 7, 0.5, 4},     {100, 200, 0.25, 125}, {255, 255, 0.7, 255},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BlendColor(c.first, c.second, c.fraction), c.expected)
            << c.first << " " << c.second << " " << c.fraction;
    }
}

TEST(PhotoCutout, HalvingTakesEverySecondPixelExactly) {
    auto source = Surface::Create(64, 64, PixelFormat::Xrgb8888);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            source->SetPixel(
                x, y,
                source->MapRgb({static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 4),
                                static_cast<std::uint8_t>((x * y) % 256)}));
        }
    }
    // Halving 64 to 32 samples at exactly (2i, 2j): the source position has no fraction, so no
    // neighbour is mixed in.
    auto shrunk = Resize(*source, 32, 32);
    ASSERT_NE(shrunk, nullptr);
    for (int j = 0; j < 32; ++j) {
        for (int i = 0; i < 32; ++i) {
            ASSERT_EQ(shrunk->GetPixel(i, j), source->GetPixel(2 * i, 2 * j)) << i << "," << j;
        }
    }
}

TEST(PhotoCutout, ResizeMixesNeighboursAndClampsAtTheLastRowAndColumn) {
    // 3 by 1 to 2 by 1: a = 1.5 for the second pixel, between 100 and 200.
    auto source = Surface::Create(3, 2, PixelFormat::Xrgb8888);
    const std::uint8_t reds[] = {0, 100, 200};
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 2; ++y) {
            source->SetPixel(x, y, source->MapRgb({reds[x], static_cast<std::uint8_t>(y * 90), 7}));
        }
    }
    auto resized = Resize(*source, 2, 1);
    EXPECT_EQ(At(*resized, 0, 0).red, 0);
    EXPECT_EQ(At(*resized, 1, 0).red, 150);
    // With a one-row result, b = 0, so only row 0's green (0) counts.
    EXPECT_EQ(At(*resized, 1, 0).green, 0);
    // Growing reaches the last column, whose right neighbour is itself.
    auto grown = Resize(*source, 6, 4);
    EXPECT_EQ(At(*grown, 5, 0).red, 200);   // a = 2.5, x' clamped to 2
    EXPECT_EQ(At(*grown, 1, 0).red, 50);    // a = 0.5
    EXPECT_EQ(At(*grown, 0, 3).green, 90);  // b = 1.5, y' clamped to 1
    // b = 2 / 4 × 1 = 0.5, halfway between greens 0 and 90, which gives 45.
    EXPECT_EQ(At(*grown, 0, 1).green, 45);
}

TEST(PhotoCutout, TooFewPointsOrNoAreaCutNothingAndSaySo) {
    auto photo = Filled(50, 50, {10, 20, 30});
    // Fewer than three points, three points on one line, or points all on a vertical line enclose
    // no area.
    const std::vector<std::vector<PolygonCorner>> outlines = {
        {}, {{5, 5}}, {{5, 5}, {30, 30}}, {{5, 5}, {15, 15}, {30, 30}}, {{5, 5}, {5, 30}, {5, 12}}};
    for (const auto& outline : outlines) {
        const FaceCut cut = CutOutFace(*photo, outline);
        EXPECT_EQ(cut.face, nullptr) << outline.size();
        EXPECT_FALSE(cut.problem.empty());
    }
    // A triangle with area 0.5 whose box is only 1 pixel wide is refused as too thin.
    EXPECT_NE(CutOutFace(*photo, {{0, 0}, {1, 3}, {1, 4}}).problem.find("outline is too thin"),
              std::string::npos);
}

TEST(PhotoCutout, DrawTransparentSkipsKeyPixelsAndClips) {
    auto target = Filled(4, 4, {1, 2, 3});
    auto source = Filled(3, 3, {9, 9, 9});
    source->SetPixel(1, 1, source->MapRgb(kTransparentColor));
    // Placed at (2, -1), source row 0 falls above the target and is clipped, and source column 2
    // falls off the right. Source (1, 1), the key colour, lands on (3, 0).
    DrawTransparent(*target, *source, 2, -1);
    EXPECT_EQ(At(*target, 2, 0), (RgbColor{9, 9, 9}));
    EXPECT_EQ(At(*target, 3, 0), (RgbColor{1, 2, 3}));  // the key pixel left it alone
    EXPECT_EQ(At(*target, 3, 1), (RgbColor{9, 9, 9}));
    EXPECT_EQ(At(*target, 1, 1), (RgbColor{1, 2, 3}));
}

TEST(PhotoCutout, HeadOffsetsPlaceTheFaceOnTheSuit) {
    auto suit = Filled(kSuitWidth, kSuitHeight, {0, 0, 255});
    auto face = Filled(kFaceSide, kFaceSide, {255, 0, 0});
    face->SetPixel(0, 0, face->MapRgb(kTransparentColor));
    struct Case {
        int headX, headY;
    };
    // Negative and large offsets push the face partly off the figure, and the expected picture
    // clips to match.
    for (const Case c : {Case{0, 0}, Case{2, 3}, Case{-20, 110}, Case{40, -31}}) {
        SCOPED_TRACE(std::to_string(c.headX) + "," + std::to_string(c.headY));
        auto figure = ComposeFigure(suit.get(), *face, c.headX, c.headY);
        ASSERT_EQ(figure->Width(), kFigureWidth);
        ASSERT_EQ(figure->Height(), kFigureHeight);
        for (int y = 0; y < kFigureHeight; ++y) {
            for (int x = 0; x < kFigureWidth; ++x) {
                // The face sits at x = 16 + headX, y = headY. The suit fills rows from 32 down,
                // with the key colour above it, and the face's key pixel at its corner leaves
                // whatever lies beneath.
                const int faceX = x - 16 - c.headX;
                const int faceY = y - c.headY;
                RgbColor expected = y >= 32 ? RgbColor{0, 0, 255} : kTransparentColor;
                if (faceX >= 0 && faceY >= 0 && faceX < kFaceSide && faceY < kFaceSide &&
                    (faceX != 0 || faceY != 0)) {
                    expected = {255, 0, 0};
                }
                ASSERT_EQ(At(*figure, x, y), expected) << x << "," << y;
            }
        }
    }
}

class PhotoCutoutOnPhotos : public testing::DataRootFixture,
                            public ::testing::WithParamInterface<PhotoKind> {};

// A triangle around the middle of a real photo: outside it the key colour,
// deep inside a bilinear shrink of the photo as it was read.
TEST_P(PhotoCutoutOnPhotos, ATriangleOutlineYieldsTheFaceOnTheKeyColour) {
    auto made = testing::MakeFacePhoto(200, 150);
    const auto file = testing::WritePhoto(
        *made, GetParam(), m_root.Path() / (std::string("me") + testing::ExtensionOf(GetParam())));
    const PhotoLoad load = LoadPhoto(file);
    ASSERT_NE(load.photo, nullptr) << load.problem;
    ASSERT_EQ(load.photo->Width(), 200);

    // The box is 128 by 96 from (36, 30): each face pixel steps 4 by 3.
    PhotoOutline outline;
    outline.AddPoint(36, 126);
    outline.AddPoint(100, 30);
    outline.AddPoint(164, 126);
    const FaceCut cut = CutOutFace(*load.photo, outline.Corners());
    ASSERT_NE(cut.face, nullptr) << cut.problem;
    ASSERT_EQ(cut.face->Width(), kFaceSide);
    ASSERT_EQ(cut.face->Height(), kFaceSide);
    // Corners of the box lie outside the triangle.
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{31, 0}, std::pair{0, 16}}) {
        EXPECT_EQ(At(*cut.face, x, y), kTransparentColor) << x << "," << y;
    }
    // Deep inside, all four source pixels lie inside the triangle.
    for (const auto& [i, j] : {std::pair{16, 20}, std::pair{12, 28}, std::pair{20, 25}}) {
        // a and b are the source offsets in the box for face pixel (i, j), at 128 / 32 = 4 and 96
        // / 32 = 3 per step; for example, (16, 20) maps to (100, 90).
        const double a = 128.0 / 32 * i;
        const double b = 96.0 / 32 * j;
        const int x = 36 + static_cast<int>(a);
        const int y = 30 + static_cast<int>(b);
        // The steps are whole, so each face pixel is the photo pixel under it.
        EXPECT_EQ(At(*cut.face, i, j), At(*load.photo, x, y)) << i << "," << j;
    }
}

// Each kind is named by its file extension without the leading dot, which the +1 skips.
INSTANTIATE_TEST_SUITE_P(EveryKind, PhotoCutoutOnPhotos,
                         ::testing::Values(PhotoKind::Jpeg, PhotoKind::Gif, PhotoKind::Bitmap),
                         [](const ::testing::TestParamInfo<PhotoKind>& kind) {
                             return std::string(testing::ExtensionOf(kind.param) + 1);
                         });

// A 64 by 64 box of a photo covered wholly by a square outline is halved exactly.
TEST_F(PhotoCutoutOnPhotos, ASquareBoxOfSixtyFourIsHalvedExactly) {
    // The generated photo is used directly, with no file round trip. The square covers its whole
    // box, so no face pixel gets the key colour.
    auto photo = testing::MakeFacePhoto(120, 100);
    PhotoOutline outline;
    for (const auto& [x, y] :
         {std::pair{20, 10}, std::pair{84, 10}, std::pair{84, 74}, std::pair{20, 74}}) {
        outline.AddPoint(x, y);
    }
    const FaceCut cut = CutOutFace(*photo, outline.Corners());
    ASSERT_NE(cut.face, nullptr);
    for (int j = 0; j < 32; ++j) {
        for (int i = 0; i < 32; ++i) {
            ASSERT_EQ(At(*cut.face, i, j), At(*photo, 20 + 2 * i, 10 + 2 * j)) << i << "," << j;
        }
    }
}

}  // namespace
}  // namespace oppelby
