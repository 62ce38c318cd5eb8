/*
 * Tests PictureButtons, which holds numbered pictures in pairs: an odd normal face and the even
 * highlighted face after it. ButtonOf maps either face to the odd number. DialogButtons builds the
 * layout a dialog uses, and the tests check title-button placement, the one-pixel highlight
 * offset, which faces hovering shows, and the raised frame LoadBorders paints.
 */
#include "ui/PictureButtons.h"

#include <gtest/gtest.h>

#include <map>

namespace oppelby {
namespace {

std::shared_ptr<Surface> Picture(int width, int height) {
    return Surface::Create(width, height, PixelFormat::Xrgb8888);
}

// Pictures 1..8 as a dialog holds them: OK, minimise, help and close.
PictureButtons DialogButtons() {
    PictureButtons buttons;
    // Picture 2 is given no position. OffsetHighlightPictures places it one pixel right and down
    // from picture 1, at (131, 301).
    buttons.Set(1, Picture(150, 64), 130, 300);
    buttons.Set(2, Picture(150, 64));
    for (int index = 3; index <= 8; ++index) {
        buttons.Set(index, Picture(32, 32));
    }
    // The title buttons' x values are measured back from 411 and sit 32 pixels apart, the width of
    // their pictures: 411 - 105, - 73 and - 41.
    buttons.PlaceTitleButtons(411, 3, 5, 7);
    buttons.OffsetHighlightPictures();
    buttons.ShowNormalFaces();
    return buttons;
}

std::map<int, bool> Shown(const PictureButtons& buttons) {
    std::map<int, bool> shown;
    for (int index = 1; index <= 8; ++index) {
        // This assumes pictures 1 to 8 all exist, as DialogButtons sets them.
        shown[index] = buttons.Find(index)->visible;
    }
    return shown;
}

TEST(PictureButtons, TitleButtonsSitTopRightAndHighlightsOnePixelRightAndDown) {
    const PictureButtons buttons = DialogButtons();
    EXPECT_EQ(buttons.Find(3)->x, 411 - 105);
    EXPECT_EQ(buttons.Find(5)->x, 411 - 73);
    EXPECT_EQ(buttons.Find(7)->x, 411 - 41);
    EXPECT_EQ(buttons.Find(7)->y, 9);
    EXPECT_EQ(buttons.Find(8)->x, 411 - 40);
    EXPECT_EQ(buttons.Find(8)->y, 10);
    EXPECT_EQ(buttons.Find(2)->x, 131);
    EXPECT_EQ(buttons.Find(2)->y, 301);
}

TEST(PictureButtons, HoverShowsOnePairHighlightedAndTheBareWindowNone) {
    PictureButtons buttons = DialogButtons();
    const std::map<int, bool> normal = {{1, true}, {2, false}, {3, true}, {4, false},
                                        {5, true}, {6, false}, {7, true}, {8, false}};
    EXPECT_EQ(Shown(buttons), normal);

    // (140, 310) lies inside picture 1, which spans 130 to 279 across and 300 to 363 down.
    ASSERT_EQ(buttons.PictureAt(140, 310), 1);
    EXPECT_TRUE(buttons.HoverOver(1));
    std::map<int, bool> okLit = normal;
    okLit[1] = false;
    okLit[2] = true;
    EXPECT_EQ(Shown(buttons), okLit);

    // Now the highlighted face is under the pointer: nothing changes.
    ASSERT_EQ(buttons.PictureAt(140, 310), 2);
    // HoverOver returns whether visibility changed. The lit face is already shown, so it returns
    // false.
    EXPECT_FALSE(buttons.HoverOver(2));
    EXPECT_EQ(Shown(buttons), okLit);

    // Straight onto another pair: only that one is lit.
    EXPECT_TRUE(buttons.HoverOver(7));
    EXPECT_FALSE(Shown(buttons)[2]);
    EXPECT_TRUE(Shown(buttons)[8]);

    EXPECT_FALSE(buttons.PictureAt(20, 200).has_value());
    // ShowNormalFaces reports true here because pair 7/8 was lit.
    EXPECT_TRUE(buttons.ShowNormalFaces());
    EXPECT_EQ(Shown(buttons), normal);
}

TEST(PictureButtons, APressOnEitherFaceIsThePairsButton) {
    EXPECT_EQ(PictureButtons::ButtonOf(1), 1);
    EXPECT_EQ(PictureButtons::ButtonOf(2), 1);
    EXPECT_EQ(PictureButtons::ButtonOf(14), 13);
}

TEST(PictureButtons, LoadBordersDrawsTheRaisedFrame) {
    std::shared_ptr<Surface> picture = Picture(40, 30);
    picture->Fill(picture->MapRgb({255, 192, 128}));
    // The fill is sampled on each edge and 3 pixels in, while 4 pixels in must still show the
    // fill, so the frame stays within that border.
    LoadBorders(*picture);
    const auto at = [&](int x, int y) { return picture->GetRgb(picture->GetPixel(x, y)); };
    EXPECT_EQ(at(10, 0), (RgbColor{192, 192, 192}));
    EXPECT_EQ(at(10, 3), (RgbColor{224, 224, 224}));
    EXPECT_EQ(at(3, 10), (RgbColor{224, 224, 224}));
    EXPECT_EQ(at(10, 29), (RgbColor{64, 64, 64}));
    EXPECT_EQ(at(10, 26), (RgbColor{128, 128, 128}));
    EXPECT_EQ(at(39, 10), (RgbColor{64, 64, 64}));
    EXPECT_EQ(at(36, 10), (RgbColor{128, 128, 128}));
    EXPECT_EQ(at(10, 4), (RgbColor{255, 192, 128}));
    // The light left line stops short of the bottom line, which runs from the very edge.
    EXPECT_EQ(at(0, 28), (RgbColor{192, 192, 192}));
    EXPECT_EQ(at(0, 29), (RgbColor{64, 64, 64}));
}

}  // namespace
}  // namespace oppelby
