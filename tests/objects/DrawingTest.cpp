/*
 * Draws hand-built sprites onto black 800 x 600 surfaces and reads pixels back to check placement,
 * clipping, colour keying, virtual frames and child offsets. Sprite makes an object over a 40 x 10
 * sheet with a single frame, and At turns a pixel into an RgbColor for comparison.
 * RefreshDirectXDD is the keyed back end under test, and Refresh is used once to show the key
 * colour passing through unkeyed. Each test holds an EngineScope for its whole body.
 */
#include <gtest/gtest.h>

#include "app/EngineScope.h"
#include "objects/GameObject.h"
#include "render/GraphicsMode.h"

namespace oppelby {
namespace {

constexpr RgbColor kRed{255, 0, 0};
constexpr RgbColor kBlue{0, 0, 255};
constexpr RgbColor kBlack{0, 0, 0};

// A picture sheet of 40 x 10: columns 0..29 red, 30..39 blue, with a key-coloured
// pixel at (5, 5); one frame over the whole sheet, placed by screenX.
GameObjectPtr Sprite(std::int32_t screenX, std::int16_t xpos, bool isVirtual = false) {
    auto object = std::make_shared<GameObject>();
    auto sheet = Surface::Create(40, 10, PixelFormat::Xrgb8888);
    sheet->FillRect({0, 0, 30, 10}, sheet->MapRgb(kRed));
    sheet->FillRect({30, 0, 10, 10}, sheet->MapRgb(kBlue));
    // One key-coloured pixel at (5, 5), inside the red part, shows whether keying was applied.
    sheet->SetPixel(5, 5, sheet->MapRgb(kTransparentColor));
    sheet->SetColorKey(sheet->MapRgb(kTransparentColor));
    object->SetPictureSurface(sheet);
    object->SetPictureName("\\Info\\sheet.bmp");
    auto frame = std::make_shared<AnimationFrame>();
    frame->Name = "frame";
    frame->ScreenX = screenX;
    frame->ScreenY = -1;  // at the object's own y
    frame->width = 40;
    frame->height = 10;
    frame->IsVirt = isVirtual;
    object->Frames().Add("frame", frame);
    // The frame must be selected as current before it can be drawn.
    object->SetCurrentFrames({"frame"});
    object->SetXpos(xpos);
    return object;
}

RgbColor At(const Surface& surface, int x, int y) {
    return surface.GetRgb(surface.GetPixel(x, y));
}

TEST(Drawing, FramesArePlacedByTheirScreenXAndTheParentsOffset) {
    const EngineScope scope;
    struct Case {
        std::int32_t screenX;
        std::int16_t xpos;
        std::int32_t offset;
        int firstColumn;
    };
    // A screenX of -1 places the frame at xpos 50, and -20 gives 50 + 20 = 70. A screenX of 100 is
    // an absolute column, and an offset of 7 shifts it to 107.
    const Case cases[] = {{-1, 50, 0, 50}, {-20, 50, 0, 70}, {100, 50, 0, 100}, {100, 50, 7, 107}};
    for (const auto& c : cases) {
        auto back = Surface::Create(800, 600, PixelFormat::Xrgb8888);
        Sprite(c.screenX, c.xpos)->RefreshDirectXDD(*back, c.offset, 0);
        EXPECT_EQ(At(*back, c.firstColumn, 0), kRed) << c.screenX;
        // The column before the first one must stay black, which proves the frame starts exactly
        // there.
        EXPECT_EQ(At(*back, c.firstColumn - 1, 0), kBlack) << c.screenX;
    }
}

TEST(Drawing, TheKeyedBackEndClipsAtTheScreenAndKeysOutTheKeyColour) {
    const EngineScope scope;
    auto back = Surface::Create(800, 600, PixelFormat::Xrgb8888);
    Sprite(-1, -30)->RefreshDirectXDD(*back, 0, 0);  // starts at x = -30
    EXPECT_EQ(At(*back, 0, 0), kBlue);               // the first 30 source columns are skipped
    EXPECT_EQ(At(*back, 9, 0), kBlue);
    // Only the 10 blue columns remain, so column 10 is left untouched.
    EXPECT_EQ(At(*back, 10, 0), kBlack);

    auto keyed = Surface::Create(800, 600, PixelFormat::Xrgb8888);
    auto plain = Surface::Create(800, 600, PixelFormat::Xrgb8888);
    Sprite(0, 0)->RefreshDirectXDD(*keyed, 0, 0);
    Sprite(0, 0)->Refresh(*plain, 0, 0);
    // The keyed back end leaves the black background under the key pixel, while plain Refresh
    // copies the key colour itself.
    EXPECT_EQ(At(*keyed, 5, 5), kBlack);
    EXPECT_EQ(At(*plain, 5, 5), kTransparentColor);

    auto edge = Surface::Create(800, 600, PixelFormat::Xrgb8888);
    // At 790 only the first 10 columns fit, all of them red, so 799 is the last column drawn.
    Sprite(790, 0)->RefreshDirectXDD(*edge, 0, 0);
    EXPECT_EQ(At(*edge, 799, 0), kRed);
}

TEST(Drawing, AVirtualFrameStretchesItsFirstPixel) {
    const EngineScope scope;
    auto back = Surface::Create(800, 600, PixelFormat::Xrgb8888);
    // The first pixel is red and is stretched over the full 40 x 10, so columns 10 to 49 and rows
    // 0 to 9 are red.
    Sprite(10, 0, true)->RefreshDirectXDD(*back, 0, 0);
    EXPECT_EQ(At(*back, 10, 0), kRed);
    EXPECT_EQ(At(*back, 49, 9), kRed);  // the blue columns are not shown

    auto clipped = Surface::Create(800, 600, PixelFormat::Xrgb8888);
    Sprite(-1, -5, true)->RefreshDirectXDD(*clipped, 0, 0);  // clipping keeps the first pixel
    EXPECT_EQ(At(*clipped, 0, 0), kRed);
    // At xpos -5 only 35 columns remain, so columns 0 to 34 are red and column 35 is black.
    EXPECT_EQ(At(*clipped, 34, 9), kRed);
    EXPECT_EQ(At(*clipped, 35, 0), kBlack);
}

TEST(Drawing, ChildrenAreOffsetByTheirParentOnlyAndHiddenWithIt) {
    const EngineScope scope;
    GameObjectPtr parent = Sprite(-1, 100);
    parent->SetYpos(100);
    GameObjectPtr child = Sprite(-1, 10);
    child->SetYpos(20);
    GameObjectPtr grandchild = Sprite(-1, 5);
    grandchild->SetYpos(300);
    parent->AddChildObject(child);
    child->AddChildObject(grandchild);
    auto back = Surface::Create(800, 600, PixelFormat::Xrgb8888);
    parent->RefreshDirectXDD(*back, 0, 0);
    EXPECT_EQ(At(*back, 110, 120), kRed);  // child: its parent's (100, 100) added
    EXPECT_EQ(At(*back, 15, 320), kRed);   // grandchild: its parent's (10, 20) only
    // (115, 420) would be the grandchild with its grandparent's offset added as well, so that
    // pixel stays black.
    EXPECT_EQ(At(*back, 115, 420), kBlack);

    // Hiding the parent also hides its child and grandchild.
    parent->SetVisible(false);
    auto hidden = Surface::Create(800, 600, PixelFormat::Xrgb8888);
    parent->RefreshDirectXDD(*hidden, 0, 0);
    EXPECT_EQ(At(*hidden, 110, 120), kBlack);
    EXPECT_EQ(At(*hidden, 15, 320), kBlack);
    parent->Release(false);
}

}  // namespace
}  // namespace oppelby
