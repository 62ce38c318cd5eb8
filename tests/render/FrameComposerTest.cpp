/*
 * Checks that FrameComposer, given each frame's drawing through Record and then called with
 * Compose, leaves the target surface exactly as drawing everything directly would, and reports
 * only the areas that changed. The fixture builds a background and five sprites with key-coloured
 * holes. It then makes a chain of random frames from a fixed seed, each mostly the last one with a
 * few drawings moved, added or removed. Draw replays a frame onto a surface, so the same frame can
 * be drawn straight onto one surface, recorded onto another, and the two compared pixel by pixel.
 */
#include "render/FrameComposer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace oppelby {
namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 120;

// One thing a frame draws: a copy of a sprite, a fill, or direct pixel work.
struct Drawing {
    enum class Kind { Copy, ScaledCopy, Fill, Direct };
    Kind kind = Kind::Copy;
    // Index into the fixture's sprites, where 0 is the full-size background.
    int sprite = 0;
    // Source rectangle in the sprite; random drawings may start it a pixel before the sprite or
    // let it run past the far edge.
    PixelRect from;
    PixelRect to;
    // Whether the sprite's colour key is honoured; Fill and Direct ignore it.
    bool keyed = true;
    std::uint32_t pixel = 0;
};

void Draw(Surface& target, const std::vector<std::shared_ptr<Surface>>& sprites,
          const std::vector<Drawing>& frame) {
    for (const Drawing& drawing : frame) {
        // The sprite is looked up for every kind, so even a Fill or Direct drawing needs a valid
        // sprite index.
        const Surface& sprite = *sprites[static_cast<std::size_t>(drawing.sprite)];
        switch (drawing.kind) {
            case Drawing::Kind::Copy:
                target.Blit(sprite, drawing.from, drawing.to.x, drawing.to.y, drawing.keyed);
                break;
            case Drawing::Kind::ScaledCopy:
                target.StretchBlit(sprite, drawing.from, drawing.to, drawing.keyed);
                break;
            case Drawing::Kind::Fill:
                target.FillRect(drawing.to, drawing.pixel);
                break;
            case Drawing::Kind::Direct:
                // Half the pixel: a change that depends on what is there.
                for (int y = std::max(drawing.to.y, 0);
                     y < std::min(drawing.to.y + drawing.to.height, target.Height()); ++y) {
                    auto* row = target.Pixels() + static_cast<std::ptrdiff_t>(y) * target.Pitch();
                    for (int x = std::max(drawing.to.x, 0);
                         x < std::min(drawing.to.x + drawing.to.width, target.Width()); ++x) {
                        std::uint32_t value;
                        std::memcpy(&value, row + x * 4, 4);
                        // Clearing the low bit of each of the three low bytes before the shift
                        // keeps a bit from sliding into the channel below and drops the top byte,
                        // so 0x81FF03 becomes 0x407F01.
                        value = (value & 0xFEFEFE) >> 1;
                        std::memcpy(row + x * 4, &value, 4);
                    }
                }
                break;
        }
    }
}

// Row by row into one flat list, so a single ASSERT_EQ compares two whole surfaces.
std::vector<std::uint32_t> PixelsOf(const Surface& surface) {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < surface.Height(); ++y) {
        for (int x = 0; x < surface.Width(); ++x) {
            pixels.push_back(surface.GetPixel(x, y));
        }
    }
    return pixels;
}

class FrameComposerTest : public ::testing::Test {
protected:
    FrameComposerTest() {
        // A background with holes of the key colour, and sprites with key-coloured parts.
        for (int index = 0; index < 6; ++index) {
            // Sprite 0 is the 160×120 background, and sprites 1 to 5 measure 17×13, 24×18, 31×23,
            // 38×28 and 45×33.
            const int width = index == 0 ? kWidth : 10 + index * 7;
            const int height = index == 0 ? kHeight : 8 + index * 5;
            auto sprite = Surface::Create(width, height, PixelFormat::Xrgb8888);
            const std::uint32_t key = sprite->MapRgb(kTransparentColor);
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    const bool hole =
                        index == 0 ? (x / 20 + y / 20) % 7 == 3 : (x * y + index) % 5 == 0;
                    sprite->SetPixel(
                        x, y, hole ? key : static_cast<std::uint32_t>(generator() & 0xFFFFFF));
                }
            }
            sprite->SetColorKey(key);
            sprites.push_back(sprite);
        }
    }

    Drawing AnyDrawing() {
        std::uniform_int_distribution<int> pick(0, 99);
        Drawing drawing;
        const int kind = pick(generator);
        // Random drawings use only sprites 1 to 5, so sprite 0 always means the background.
        drawing.sprite = 1 + pick(generator) % 5;
        const Surface& sprite = *sprites[static_cast<std::size_t>(drawing.sprite)];
        // Source corners fall between -1 and 2 while the size is the full sprite, so some source
        // rectangles start outside the sprite or run past it.
        drawing.from = {pick(generator) % 4 - 1, pick(generator) % 4 - 1, sprite.Width(),
                        sprite.Height()};
        // Targets range over x from -30 to 168 and y from -20 to 118, so drawings hang off every
        // edge of the 160×120 surface.
        drawing.to = {pick(generator) * 2 - 30, pick(generator) * 14 / 10 - 20, sprite.Width(),
                      sprite.Height()};
        drawing.keyed = pick(generator) < 85;
        // Of the 100 picks, 10 make a fill, 8 a stretched copy, 2 direct pixel work, and the other
        // 80 stay plain copies.
        if (kind < 10) {
            drawing.kind = Drawing::Kind::Fill;
            drawing.pixel = static_cast<std::uint32_t>(generator() & 0xFFFFFF);
        } else if (kind < 18) {
            drawing.kind = Drawing::Kind::ScaledCopy;
            // A stretched copy is half as wide again as its source, so 17 pixels become 25.
            drawing.to.width = drawing.to.width * 3 / 2;
        } else if (kind < 20) {
            drawing.kind = Drawing::Kind::Direct;
        }
        return drawing;
    }

    // The next frame: most of the last one again, a few drawings moved, added or gone.
    std::vector<Drawing> NextFrame(std::vector<Drawing> frame, bool withBackground) {
        std::uniform_int_distribution<int> pick(0, 99);
        for (Drawing& drawing : frame) {
            if (drawing.kind != Drawing::Kind::Direct && pick(generator) < 10) {
                drawing.to.x += pick(generator) % 9 - 4;
            }
        }
        if (!frame.empty() && pick(generator) < 30) {
            frame.erase(frame.begin() + pick(generator) % static_cast<int>(frame.size()));
        }
        // A frame with fewer than four drawings always gains one.
        if (pick(generator) < 30 || frame.size() < 4) {
            frame.insert(frame.begin() + pick(generator) % static_cast<int>(frame.size() + 1),
                         AnyDrawing());
        }
        // Removes last frame's background, the only drawing with sprite 0, so the one put at the
        // front is the only background.
        std::erase_if(frame, [](const Drawing& drawing) { return drawing.sprite == 0; });
        if (withBackground) {
            Drawing background;
            background.to = {0, 0, kWidth, kHeight};
            background.from = background.to;
            background.keyed = pick(generator) < 50;
            frame.insert(frame.begin(), background);
        }
        return frame;
    }

    std::vector<std::shared_ptr<Surface>> sprites;
    // The fixed seed makes every run draw the same frames, so a failing frame number can be
    // reproduced.
    std::mt19937 generator{11};
};

// Whatever the frames draw, and whether or not each is looked at, the
// composed surface is the one that drawing every frame whole gives.
TEST_F(FrameComposerTest, ComposesExactlyWhatDrawingEveryFrameWholeGives) {
    for (const bool withBackground : {true, false}) {
        // Composing every third frame leaves two frames recorded but not composed, and they must
        // still show once the next Compose runs.
        for (const int lookEvery : {1, 3}) {
            auto whole = Surface::Create(kWidth, kHeight, PixelFormat::Xrgb8888);
            auto composed = Surface::Create(kWidth, kHeight, PixelFormat::Xrgb8888);
            FrameComposer composer;
            std::vector<Drawing> frame;
            for (int number = 0; number < 300; ++number) {
                frame = NextFrame(frame, withBackground);
                // Runs on frames 5, 42, 79 and so on; on frame 5 it sets pixel (5, 3) to 5 × 977 =
                // 4885.
                if (number % 37 == 5) {
                    // A sprite's own pixels change: every copy of it must show that.
                    sprites[2]->SetPixel(number % 10, 3, static_cast<std::uint32_t>(number) * 977);
                }
                // Without a background nothing clears either surface, so each frame lands on what
                // earlier frames left, and the composed surface must match that as well.
                Draw(*whole, sprites, frame);
                composer.Record(*composed, [&] { Draw(*composed, sprites, frame); });
                if (number % lookEvery == 0) {
                    composer.Compose(*composed);
                    ASSERT_EQ(PixelsOf(*composed), PixelsOf(*whole))
                        << "frame " << number << (withBackground ? " over a background" : "")
                        << ", composed every " << lookEvery;
                }
            }
        }
    }
}

TEST_F(FrameComposerTest, DrawsAgainOnlyWhatChanged) {
    auto back = Surface::Create(kWidth, kHeight, PixelFormat::Xrgb8888);
    FrameComposer composer;
    Drawing background;
    background.to = {0, 0, kWidth, kHeight};
    background.from = background.to;
    Drawing pointer;
    pointer.sprite = 1;
    pointer.from = {0, 0, 17, 13};
    pointer.to = {40, 30, 17, 13};
    const auto frame = [&] {
        composer.Record(*back, [&] { Draw(*back, sprites, {background, pointer}); });
        return composer.Compose(*back);
    };
    const std::vector<PixelRect> first = frame();
    ASSERT_EQ(first.size(), 1u);
    // The first frame reports a single rectangle covering all 160 × 120 pixels.
    EXPECT_EQ(first[0].width * first[0].height, kWidth * kHeight);
    EXPECT_TRUE(frame().empty());
    pointer.to.x += 5;
    int changed = 0;
    for (const PixelRect& rect : frame()) {
        changed += rect.width * rect.height;
    }
    // The 17×13 pointer moved from x 40 to x 45 covers columns 40 to 61 across both places, 22 ×
    // 13 = 286 pixels, and the reported rectangles must add up to exactly that.
    EXPECT_EQ(changed, 22 * 13);
}

}  // namespace
}  // namespace oppelby
