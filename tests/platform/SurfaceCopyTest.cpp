// Our own copies between surfaces of one format against SDL's, pixel for
// pixel: keyed and not, clipped by either surface or by a clip rectangle.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "platform/Surface.h"

namespace oppelby {
namespace {

// Deleter for the SDL side of each comparison, so every SDL surface the test makes is released
// through SDL_FreeSurface when its unique_ptr goes, even when a failed ASSERT leaves the test
// early.
struct SdlFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SdlSurface = std::unique_ptr<SDL_Surface, SdlFree>;

// Any format other than Xrgb8888 is taken as RGB565, so only these two formats can be compared
// with SDL here.
std::uint32_t SdlFormatOf(PixelFormat format) {
    return format == PixelFormat::Xrgb8888 ? SDL_PIXELFORMAT_XRGB8888 : SDL_PIXELFORMAT_RGB565;
}

// Builds an SDL surface of the same size, depth and format, then copies it row by row, because the
// two pitches need not agree; only Width times BytesPerPixel bytes of each row are copied, so row
// padding is left as SDL made it. The colour key is not carried over, so the SDL copy starts
// unkeyed.
SdlSurface SdlCopyOf(const Surface& surface) {
    SdlSurface copy(SDL_CreateRGBSurfaceWithFormat(0, surface.Width(), surface.Height(),
                                                   surface.BytesPerPixel() * 8,
                                                   SdlFormatOf(surface.Format())));
    for (int y = 0; y < surface.Height(); ++y) {
        std::memcpy(static_cast<std::uint8_t*>(copy->pixels) + y * copy->pitch,
                    surface.Pixels() + y * surface.Pitch(),
                    static_cast<std::size_t>(surface.Width() * surface.BytesPerPixel()));
    }
    // With no blending, SDL_BlitSurface writes source pixels as they are, which is what our Blit
    // does and what SamePixels compares byte for byte.
    SDL_SetSurfaceBlendMode(copy.get(), SDL_BLENDMODE_NONE);
    return copy;
}

// Fills a surface with random 24-bit colours broken by key pixels in a pattern, then keys it. For
// example, row 0 gives x / 1 % 3 == 0, so x = 0, 3, 6 are single key pixels, while row 4 gives (x
// / 5 + 4) % 3 == 0 and a run of five at x = 10 to 14; the 1 in 11 random holes add more.
std::shared_ptr<Surface> Noise(int width, int height, PixelFormat format, std::mt19937& random) {
    auto surface = Surface::Create(width, height, format);
    // The key is mapped in the surface's own format, so our Blit and SDL_SetColorKey both see the
    // same raw value.
    const std::uint32_t key = surface->MapRgb(kTransparentColor);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Runs of key colour of every length, single pixels included.
            const bool hole = (x / (1 + y % 5) + y) % 3 == 0 || random() % 11 == 0;
            surface->SetPixel(x, y, hole ? key : random() & 0xFFFFFF);
        }
    }
    surface->SetColorKey(key);
    return surface;
}

// Compares only the visible bytes of each row, so padding may differ; it reads theirs with ours'
// size and depth, which SdlCopyOf guarantees.
bool SamePixels(const Surface& ours, const SDL_Surface& theirs) {
    for (int y = 0; y < ours.Height(); ++y) {
        if (std::memcmp(ours.Pixels() + y * ours.Pitch(),
                        static_cast<const std::uint8_t*>(theirs.pixels) + y * theirs.pitch,
                        static_cast<std::size_t>(ours.Width() * ours.BytesPerPixel())) != 0) {
            return false;
        }
    }
    return true;
}

TEST(SurfaceCopy, KeyedAndPlainCopiesMatchSdlPixelForPixel) {
    // A fixed seed makes every run draw the same pictures, so a failure repeats.
    std::mt19937 random(5);
    struct Case {
        PixelRect from;
        int toX;
        int toY;
        std::optional<PixelRect> clip;
    };
    const std::vector<Case> cases = {
        {{0, 0, 37, 29}, 5, 7, std::nullopt},     // inside
        {{3, 2, 30, 20}, -11, -6, std::nullopt},  // cut at the left and top
        {{0, 0, 37, 29}, 50, 40, std::nullopt},   // cut at the right and bottom
        {{-4, -3, 45, 40}, 2, 2, std::nullopt},   // a source rectangle larger than the picture
        {{0, 0, 37, 29}, 70, 70, std::nullopt},   // wholly outside
        {{0, 0, 37, 29}, 10, 10, PixelRect{15, 12, 9, 30}},  // through a clip rectangle
        {{5, 5, 20, 20}, -3, 20, PixelRect{0, 25, 60, 4}},
    };
    // One sprite per format serves all seven cases in both modes, 28 comparisons in all.
    for (const PixelFormat format : {PixelFormat::Xrgb8888, PixelFormat::Rgb565}) {
        const auto sprite = Noise(37, 29, format, random);
        for (const bool keyed : {true, false}) {
            for (const Case& each : cases) {
                const auto ours = Noise(64, 48, format, random);
                // Noise keyed the destination too; clearing it keeps the two sides alike, since
                // SdlCopyOf gives the SDL copy no key.
                ours->SetColorKey(std::nullopt);
                const SdlSurface theirs = SdlCopyOf(*ours);
                // The SDL source is made again for each case because the key is set on it only in
                // keyed passes.
                const SdlSurface source = SdlCopyOf(*sprite);
                if (keyed) {
                    SDL_SetColorKey(source.get(), SDL_TRUE, *sprite->ColorKey());
                }
                ours->SetClip(each.clip);
                ours->Blit(*sprite, each.from, each.toX, each.toY, keyed);
                if (each.clip) {
                    const SDL_Rect clip{each.clip->x, each.clip->y, each.clip->width,
                                        each.clip->height};
                    SDL_SetClipRect(theirs.get(), &clip);
                }
                SDL_Rect from{each.from.x, each.from.y, each.from.width, each.from.height};
                // SDL_BlitSurface ignores the width and height of the destination rectangle and
                // takes the size from the source rectangle, so zeros do.
                SDL_Rect to{each.toX, each.toY, 0, 0};
                SDL_BlitSurface(source.get(), &from, theirs.get(), &to);
                EXPECT_TRUE(SamePixels(*ours, *theirs))
                    << (format == PixelFormat::Xrgb8888 ? "32-bit" : "16-bit")
                    << (keyed ? " keyed" : " plain") << " copy of " << from.x << "," << from.y
                    << " to " << each.toX << "," << each.toY;
            }
        }
    }
}

// A one-pixel picture stretched over a frame (a virtual frame) fills it
// with its colour, or leaves it alone when that colour is the key.
TEST(SurfaceCopy, OnePixelStretchedIsAFillOrNothing) {
    // The three-pixel dot is always Xrgb8888: pixel 0 is a colour, pixel 1 the key, and pixel 2
    // stays black from Create.
    for (const PixelFormat format : {PixelFormat::Xrgb8888, PixelFormat::Rgb565}) {
        auto dot = Surface::Create(3, 1, PixelFormat::Xrgb8888);
        dot->SetPixel(0, 0, dot->MapRgb({10, 200, 30}));
        dot->SetPixel(1, 0, dot->MapRgb(kTransparentColor));
        dot->SetColorKey(dot->MapRgb(kTransparentColor));
        auto target = Surface::Create(20, 20, format);
        target->Fill(target->MapRgb({1, 2, 3}));
        // Pixel 1 is the key, so this keyed stretch over 2..11 by 2..11 must change nothing.
        target->StretchBlit(*dot, {1, 0, 1, 1}, {2, 2, 10, 10}, true);
        EXPECT_EQ(target->GetRgb(target->GetPixel(5, 5)),
                  target->GetRgb(target->MapRgb({1, 2, 3})));
        // Pixel 0 over x -4..5 and y 15..24 is clipped to x 0..5 and y 15..19, so (0,19) and
        // (5,19) change while (6,19) and (0,14) keep the fill.
        target->StretchBlit(*dot, {0, 0, 1, 1}, {-4, 15, 10, 10}, true);
        EXPECT_EQ(target->GetPixel(0, 19), target->MapRgb({10, 200, 30}));
        EXPECT_EQ(target->GetPixel(5, 19), target->MapRgb({10, 200, 30}));
        EXPECT_EQ(target->GetPixel(6, 19), target->MapRgb({1, 2, 3}));
        EXPECT_EQ(target->GetPixel(0, 14), target->MapRgb({1, 2, 3}));
    }
}

}  // namespace
}  // namespace oppelby
