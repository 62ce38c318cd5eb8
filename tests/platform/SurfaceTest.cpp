/*
 * Checks Surface in both pixel formats: which sizes Create accepts, colour mapping and its
 * rounding, loading fixture pictures and refusing broken ones, saving 24-bit bitmaps, and filling,
 * copying, stretching, cloning and pixel access with clipping. Most checks use a 5 by 3 picture
 * given as kPicture, either painted by MakePicture or loaded from fixture files that hold the same
 * picture. Destinations start in a marker colour, so a pixel that was not written can be told
 * apart from a copied one. Expected colours go through Landed, so rounding on the way to Rgb565 is
 * expected rather than failed. RawPixel reads memory directly, to check what is stored rather than
 * what GetPixel reports.
 */
#include "platform/Surface.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/PictureFileFormat.h"
#include "support/TempDataRoot.h"

namespace oppelby {
namespace {

// The fixture folder comes from MARROWICK_FIXTURES_DIR, which the build must define.
const std::filesystem::path kFixtures =
    std::filesystem::path(MARROWICK_FIXTURES_DIR) / "platform" / "surface";

// The fixture picture, top row first. Odd width so bitmap rows need padding.
constexpr int kPictureWidth = 5;
constexpr int kPictureHeight = 3;
constexpr RgbColor kKey = kTransparentColor;
// Indexed [y][x]; the key sits at (0,1), (2,1) and (2,2), so keyed tests hit a key in two rows and
// at both ends of row 1.
constexpr RgbColor kPicture[kPictureHeight][kPictureWidth] = {
    {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}, {0, 0, 0}},
    {kKey, {255, 255, 0}, kKey, {10, 20, 30}, {255, 0, 255}},
    {{0, 255, 255}, {128, 64, 32}, kKey, {99, 199, 49}, {7, 7, 7}},
};
// A colour that appears nowhere in kPicture, so a pixel still holding it was not written.
constexpr RgbColor kMarker{0, 0, 128};

constexpr PixelFormat kFormats[] = {PixelFormat::Xrgb8888, PixelFormat::Rgb565};

// Names only the two formats; anything other than Xrgb8888 prints as Rgb565.
std::string Describe(PixelFormat format) {
    return format == PixelFormat::Xrgb8888 ? "Xrgb8888" : "Rgb565";
}

// Reads the whole file as raw bytes; if the file cannot be opened the stream fails and the result
// is empty.
std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The fixture picture painted pixel by pixel, keyed like a loaded one.
std::shared_ptr<Surface> MakePicture(PixelFormat format) {
    auto surface = Surface::Create(kPictureWidth, kPictureHeight, format);
    for (int y = 0; y < kPictureHeight; ++y) {
        for (int x = 0; x < kPictureWidth; ++x) {
            surface->SetPixel(x, y, surface->MapRgb(kPicture[y][x]));
        }
    }
    // The key is mapped in the surface's own format, so it equals the stored key pixels exactly.
    surface->SetColorKey(surface->MapRgb(kKey));
    return surface;
}

// Gives a destination filled with kMarker, which the copy tests use to find pixels left alone.
std::shared_ptr<Surface> MakeMarked(int width, int height, PixelFormat format) {
    auto surface = Surface::Create(width, height, format);
    surface->Fill(surface->MapRgb(kMarker));
    return surface;
}

// What a colour of the source picture becomes once it lands on dest.
std::uint32_t Landed(const Surface& source, const Surface& dest, RgbColor color) {
    // The colour is mapped and read back in the source's format first, then mapped in dest's, so
    // any loss from an Rgb565 source is part of the expectation; for example, {7,3,7} becomes
    // black through Rgb565, as the mapping test shows.
    return dest.MapRgb(source.GetRgb(source.MapRgb(color)));
}

// Reads the stored value at y * Pitch + x * BytesPerPixel in host byte order; memcpy avoids an
// unaligned or type-punned read, and the width read follows BytesPerPixel.
std::uint32_t RawPixel(const Surface& surface, int x, int y) {
    const std::uint8_t* at = surface.Pixels() + y * surface.Pitch() + x * surface.BytesPerPixel();
    if (surface.BytesPerPixel() == 4) {
        std::uint32_t pixel;
        std::memcpy(&pixel, at, sizeof(pixel));
        return pixel;
    }
    std::uint16_t pixel;
    std::memcpy(&pixel, at, sizeof(pixel));
    return pixel;
}

// New surfaces hold zeros and no key; sides from 1 up to kMaxSide are accepted, while zero,
// negative, over-long and extreme sides give nullptr.
TEST(Surface, CreateMakesBlackSurfacesOfSaneSizesOnly) {
    for (PixelFormat format : kFormats) {
        SCOPED_TRACE(Describe(format));
        auto surface = Surface::Create(3, 2, format);
        ASSERT_NE(surface, nullptr);
        EXPECT_EQ(surface->Width(), 3);
        EXPECT_EQ(surface->Height(), 2);
        EXPECT_EQ(surface->Format(), format);
        EXPECT_EQ(surface->BytesPerPixel(), format == PixelFormat::Xrgb8888 ? 4 : 2);
        // Rows may carry padding, so only a lower bound on Pitch holds.
        EXPECT_GE(surface->Pitch(), 3 * surface->BytesPerPixel());
        EXPECT_FALSE(surface->ColorKey());
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 3; ++x) {
                EXPECT_EQ(RawPixel(*surface, x, y), 0u);
            }
        }
    }
    // The widest accepted single row, in the smaller format.
    EXPECT_NE(Surface::Create(Surface::kMaxSide, 1, PixelFormat::Rgb565), nullptr);
    const std::pair<int, int> bad[] = {
        {0, 1}, {1, 0}, {-1, 5}, {Surface::kMaxSide + 1, 1}, {1, INT_MAX}, {INT_MIN, INT_MIN}};
    for (auto [width, height] : bad) {
        EXPECT_EQ(Surface::Create(width, height, PixelFormat::Xrgb8888), nullptr)
            << width << "x" << height;
    }
}

// Xrgb8888 maps to 0x00RRGGBB, and GetRgb ignores the top byte, as 0xFF123456 shows; Rgb565 keeps
// 5, 6 and 5 bits, as the three primaries show.
TEST(Surface, MapRgbAndGetRgbPerFormat) {
    auto wide = Surface::Create(1, 1, PixelFormat::Xrgb8888);
    auto narrow = Surface::Create(1, 1, PixelFormat::Rgb565);
    EXPECT_EQ(wide->MapRgb({0x12, 0x34, 0x56}), 0x123456u);
    EXPECT_EQ(wide->GetRgb(0xFF123456u), (RgbColor{0x12, 0x34, 0x56}));
    EXPECT_EQ(narrow->MapRgb({255, 0, 0}), 0xF800u);
    EXPECT_EQ(narrow->MapRgb({0, 255, 0}), 0x07E0u);
    EXPECT_EQ(narrow->MapRgb({0, 0, 255}), 0x001Fu);

    struct Case {
        RgbColor in;
        RgbColor back;  // through Rgb565
    };
    // Xrgb8888 round-trips every case exactly. Through Rgb565, {7,3,7} falls below the smallest
    // step in each channel and becomes black, {8,4,8} lies exactly on a step and survives, and
    // kTransparentColor comes back as {206,203,206}.
    const Case cases[] = {
        {{255, 255, 255}, {255, 255, 255}},   {{0, 0, 0}, {0, 0, 0}}, {{7, 3, 7}, {0, 0, 0}},
        {kTransparentColor, {206, 203, 206}}, {{8, 4, 8}, {8, 4, 8}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wide->GetRgb(wide->MapRgb(c.in)), c.in);
        EXPECT_EQ(narrow->GetRgb(narrow->MapRgb(c.in)), c.back);
    }
}

// Four encodings of the same picture must all load exactly as kPicture in either format, with the
// key already set.
TEST(Surface, LoadsBitmapsAndGifPixelExact) {
    for (const char* name : {"colors24.bmp", "colors8.bmp", "colors32.bmp", "colors.gif"}) {
        for (PixelFormat format : kFormats) {
            SCOPED_TRACE(name + (" as " + Describe(format)));
            std::string error;
            auto surface = Surface::Load(kFixtures / name, format, &error);
            ASSERT_NE(surface, nullptr) << error;
            EXPECT_EQ(surface->Format(), format);
            ASSERT_EQ(surface->Width(), kPictureWidth);
            ASSERT_EQ(surface->Height(), kPictureHeight);
            // Loading sets the key to kTransparentColor mapped in the loaded format.
            EXPECT_EQ(surface->ColorKey(), surface->MapRgb(kTransparentColor));
            for (int y = 0; y < kPictureHeight; ++y) {
                for (int x = 0; x < kPictureWidth; ++x) {
                    EXPECT_EQ(RawPixel(*surface, x, y), surface->MapRgb(kPicture[y][x]))
                        << "at " << x << "," << y;
                }
            }
        }
    }
}

// Converters round 16-bit colours their own ways, so colours are only near.
TEST(Surface, LoadsSixteenBitBitmaps) {
    // The tolerance of 8 allows for one 5-bit step; the mask check below still demands that no bit
    // outside the colour channels is set.
    for (PixelFormat format : kFormats) {
        SCOPED_TRACE(Describe(format));
        std::string error;
        auto surface = Surface::Load(kFixtures / "colors16.bmp", format, &error);
        ASSERT_NE(surface, nullptr) << error;
        for (int y = 0; y < kPictureHeight; ++y) {
            for (int x = 0; x < kPictureWidth; ++x) {
                SCOPED_TRACE("at " + std::to_string(x) + "," + std::to_string(y));
                const std::uint32_t raw = RawPixel(*surface, x, y);
                // White mapped sets every colour bit of the format, so any set bit outside it
                // fails; in Xrgb8888 that means the top byte.
                EXPECT_EQ(raw & ~surface->MapRgb({255, 255, 255}), 0u) << "unused bits set";
                const RgbColor got = surface->GetRgb(raw);
                EXPECT_NEAR(got.red, kPicture[y][x].red, 8);
                EXPECT_NEAR(got.green, kPicture[y][x].green, 8);
                EXPECT_NEAR(got.blue, kPicture[y][x].blue, 8);
            }
        }
    }
}

// JPEG is lossy, so only colour regions are checked: column 8 is strongly red near the top and
// strongly blue near the bottom.
TEST(Surface, LoadsJpegRoughly) {
    for (PixelFormat format : kFormats) {
        SCOPED_TRACE(Describe(format));
        std::string error;
        auto surface = Surface::Load(kFixtures / "photo.jpg", format, &error);
        ASSERT_NE(surface, nullptr) << error;
        EXPECT_EQ(surface->Width(), 16);
        EXPECT_EQ(surface->Height(), 16);
        const RgbColor top = surface->GetRgb(surface->GetPixel(8, 3));
        const RgbColor bottom = surface->GetRgb(surface->GetPixel(8, 12));
        EXPECT_GT(top.red, 180);
        EXPECT_LT(top.blue, 80);
        EXPECT_GT(bottom.blue, 180);
        EXPECT_LT(bottom.red, 80);
    }
}

// Each broken file is written under a fresh temporary root; Load must give nullptr and always fill
// in a reason.
TEST(Surface, BadFilesLoadAsNullWithAReason) {
    using namespace std::string_literals;
    testing::TempDataRoot root;
    const std::string bitmap = ReadBytes(kFixtures / "colors24.bmp");
    const std::string jpeg = ReadBytes(kFixtures / "photo.jpg");
    const std::string gif = ReadBytes(kFixtures / "colors.gif");
    struct Case {
        const char* name;
        std::string bytes;
    };
    // 54 bytes is exactly the bitmap's file and info headers, as the saving test's offsets show,
    // so header-only has no pixel data, while cut.bmp stops partway through the pixels.
    const Case cases[] = {
        {"empty.bmp", ""},
        {"text.gif", "This is a note, not a picture."},
        {"cut.bmp", bitmap.substr(0, 80)},
        {"header-only.bmp", bitmap.substr(0, 54)},
        {"bad-header.bmp", "BM" + std::string(60, '\x7F')},
        {"cut.jpg", jpeg.substr(0, jpeg.size() - 10)},
        {"no-scan.jpg", jpeg.substr(0, 30)},
        {"bad-header.jpg", "\xFF\xD8\xFF\xDA\x00\x02junk\xFF\xD9"s},
        {"cut.gif", gif.substr(0, gif.size() - 3)},
        {"cut-palette.gif", gif.substr(0, 16)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_EQ(Surface::Load(root.WriteFile(c.name, c.bytes), PixelFormat::Xrgb8888, &error),
                  nullptr);
        EXPECT_FALSE(error.empty());
    }
    // Found by fuzzing: SDL_image, left to guess the kind, took this for an
    // SVG picture and leaked; only the kinds the game uses are decoded.
    std::string why;
    EXPECT_EQ(Surface::Load(kFixtures / "svg-inside.bmp", PixelFormat::Xrgb8888, &why), nullptr);
    // The message is checked word for word, so changing its wording changes this test.
    EXPECT_EQ(why, "not a bitmap, JPEG, GIF or PNG picture");
    // Found by fuzzing too: a bitmap header claiming sides in the billions
    // made the decoder ask for that much memory.
    // And a GIF of a 5 x 3 screen whose first image claims 65285 x 65535.
    for (const char* name : {"huge-sides.bmp", "huge-image.gif"}) {
        EXPECT_EQ(Surface::Load(kFixtures / name, PixelFormat::Xrgb8888, &why), nullptr) << name;
        // Both oversized files must give this exact reason, not a general decode failure.
        EXPECT_EQ(why, "picture too large");
    }
    // A missing file and a folder given as a file must both fail with a reason.
    for (const std::filesystem::path& path : {root.Path() / "missing.bmp", root.Path()}) {
        std::string error;
        EXPECT_EQ(Surface::Load(path, PixelFormat::Rgb565, &error), nullptr) << path;
        EXPECT_FALSE(error.empty());
    }
    // The error pointer is optional; without it, Load still returns nullptr.
    EXPECT_EQ(Surface::Load(root.Path() / "missing.gif", PixelFormat::Rgb565), nullptr);
}

// DeclaredPictureSides reads sides from the header bytes alone; for every fixture kind they must
// equal what a full decode yields.
TEST(Surface, TheSidesAHeaderDeclaresAreTheSidesLoaded) {
    for (const char* name : {"colors8.bmp", "colors16.bmp", "colors24.bmp", "colors32.bmp",
                             "colors.gif", "photo.jpg"}) {
        SCOPED_TRACE(name);
        const std::optional<PictureSides> sides = DeclaredPictureSides(ReadBytes(kFixtures / name));
        const auto loaded = Surface::Load(kFixtures / name, PixelFormat::Xrgb8888);
        ASSERT_TRUE(sides && loaded);
        EXPECT_EQ(sides->width, loaded->Width());
        EXPECT_EQ(sides->height, loaded->Height());
    }
    // Inputs that stop before any side is stored give nullopt.
    EXPECT_FALSE(DeclaredPictureSides("BM"));
    EXPECT_FALSE(DeclaredPictureSides("\xFF\xD8\xFF\xDA"));
}

// Each pass saves over an existing file to show that old contents are replaced.
TEST(Surface, SavesA24BitBitmapThatLoadsBack) {
    for (PixelFormat format : kFormats) {
        SCOPED_TRACE(Describe(format));
        testing::TempDataRoot root;
        const auto target = root.Path() / "saved.bmp";
        root.WriteFile("saved.bmp", "old contents");
        auto picture = MakePicture(format);
        std::string error;
        ASSERT_TRUE(picture->SaveBitmap(target, &error)) << error;

        const std::string bytes = ReadBytes(target);
        // Each row is 5 pixels of 3 bytes, 15 bytes, padded to 16, so 54 + 16 * 3 = 102 bytes.
        ASSERT_EQ(bytes.size(), 54u + 16u * kPictureHeight);
        EXPECT_EQ(bytes.substr(0, 2), "BM");
        // Offsets 10, 14 and 28 hold the pixel data offset, the info header size and the bits per
        // pixel of the standard bitmap header.
        EXPECT_EQ(bytes[10], 54);
        EXPECT_EQ(bytes[14], 40);
        EXPECT_EQ(bytes[28], 24);
        // Bottom row first, blue-green-red.
        const RgbColor firstStored = picture->GetRgb(picture->MapRgb(kPicture[2][1]));
        EXPECT_EQ(static_cast<std::uint8_t>(bytes[54 + 3]), firstStored.blue);
        EXPECT_EQ(static_cast<std::uint8_t>(bytes[54 + 5]), firstStored.red);
        // Only saved.bmp may remain in the root after the save.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root.Path()), {}), 1)
            << "a temporary file was left behind";

        // The saved file is read back in both formats; Landed takes the picture's rounding and
        // then the load format's.
        for (PixelFormat loadFormat : kFormats) {
            auto loaded = Surface::Load(target, loadFormat, &error);
            ASSERT_NE(loaded, nullptr) << error;
            for (int y = 0; y < kPictureHeight; ++y) {
                for (int x = 0; x < kPictureWidth; ++x) {
                    EXPECT_EQ(loaded->GetPixel(x, y), Landed(*picture, *loaded, kPicture[y][x]))
                        << Describe(loadFormat) << " at " << x << "," << y;
                }
            }
        }
    }
}

// Saving must fail with a reason when the parent folder does not exist.
TEST(Surface, SaveIntoAMissingFolderFails) {
    testing::TempDataRoot root;
    std::string error;
    EXPECT_FALSE(
        MakePicture(PixelFormat::Rgb565)->SaveBitmap(root.Path() / "no" / "x.bmp", &error));
    EXPECT_FALSE(error.empty());
}

// The rectangles cover inside, partly outside, wholly outside, zero and negative sizes, and
// extreme values where x + width overflows int.
TEST(Surface, FillRectIsClipped) {
    const PixelRect rects[] = {
        {1, 1, 2, 1},
        {-2, -1, 4, 3},
        {3, 2, 100, 100},
        {4, 3, 1, 1},
        {-5, 0, 5, 3},
        {0, 0, 0, 3},
        {2, 1, -2, 2},
        {INT_MAX, 0, INT_MAX, 3},
        {INT_MIN, INT_MIN, INT_MAX, INT_MAX},
        {-1, INT_MIN, 3, INT_MAX},
    };
    for (PixelFormat format : kFormats) {
        for (const PixelRect& rect : rects) {
            SCOPED_TRACE(Describe(format) + " rect " + std::to_string(rect.x) + "," +
                         std::to_string(rect.y) + " " + std::to_string(rect.width) + "x" +
                         std::to_string(rect.height));
            auto surface = Surface::Create(4, 3, format);
            const std::uint32_t fill = surface->MapRgb({255, 255, 255});
            surface->FillRect(rect, fill);
            for (int y = 0; y < 3; ++y) {
                for (int x = 0; x < 4; ++x) {
                    // Summed in 64 bits, so {INT_MAX, 0, INT_MAX, 3} gives an end of 2^32 - 2
                    // without overflow, and since no x reaches INT_MAX nothing is filled.
                    const bool inside =
                        x >= rect.x && std::int64_t{x} < std::int64_t{rect.x} + rect.width &&
                        y >= rect.y && std::int64_t{y} < std::int64_t{rect.y} + rect.height;
                    EXPECT_EQ(surface->GetPixel(x, y), inside ? fill : 0u) << x << "," << y;
                }
            }
        }
    }
}

// Every pair of source and destination formats is tried, so keying and conversion are checked
// together.
TEST(Surface, BlitSkipsKeyPixelsOnlyWhenAsked) {
    for (PixelFormat sourceFormat : kFormats) {
        for (PixelFormat destFormat : kFormats) {
            SCOPED_TRACE(Describe(sourceFormat) + " onto " + Describe(destFormat));
            auto source = MakePicture(sourceFormat);
            const PixelRect whole{0, 0, kPictureWidth, kPictureHeight};
            // The last keyed pass, after an unkeyed one, shows that an unkeyed Blit does not
            // disturb keying.
            for (bool keyed : {true, false, true}) {
                auto dest = MakeMarked(kPictureWidth, kPictureHeight, destFormat);
                dest->Blit(*source, whole, 0, 0, keyed);
                for (int y = 0; y < kPictureHeight; ++y) {
                    for (int x = 0; x < kPictureWidth; ++x) {
                        const bool skipped = keyed && kPicture[y][x] == kKey;
                        EXPECT_EQ(dest->GetPixel(x, y),
                                  skipped ? dest->MapRgb(kMarker)
                                          : Landed(*source, *dest, kPicture[y][x]))
                            << (keyed ? "keyed" : "unkeyed") << " at " << x << "," << y;
                    }
                }
            }
            // Blitting must not change the source's key.
            EXPECT_EQ(source->ColorKey(), source->MapRgb(kKey));
        }
    }

    // Keys compare in the source's format: a near-key colour survives the trip to 16 bits.
    auto nearKey = Surface::Create(1, 1, PixelFormat::Xrgb8888);
    nearKey->Fill(nearKey->MapRgb({201, 201, 201}));
    nearKey->SetColorKey(nearKey->MapRgb(kKey));
    auto narrow = MakeMarked(1, 1, PixelFormat::Rgb565);
    narrow->Blit(*nearKey, {0, 0, 1, 1}, 0, 0, true);
    // The near-key pixel is copied, converted to Rgb565.
    EXPECT_EQ(narrow->GetPixel(0, 0), narrow->MapRgb({201, 201, 201}));
}

// Each destination pixel is traced back to a source position in 64 bits and counts as copied only
// if that position lies in both the rectangle and the picture; for example, "off the far edge" at
// 4,2 copies source x 0..1 and y 0..1 into x 4..5 and y 2..3.
TEST(Surface, BlitIsClippedOnBothSides) {
    struct Case {
        const char* name;
        PixelRect from;
        int destX;
        int destY;
    };
    const Case cases[] = {
        {"inside", {0, 0, 5, 3}, 1, 1},
        {"negative destination", {0, 0, 5, 3}, -2, -1},
        {"off the far edge", {0, 0, 5, 3}, 4, 2},
        {"rectangle beyond the source", {3, 1, 5, 5}, 0, 0},
        {"rectangle before the source", {-2, -1, 4, 3}, 1, 1},
        {"wholly outside the destination", {0, 0, 5, 3}, 6, 0},
        {"wholly outside the source", {5, 0, 2, 2}, 0, 0},
        {"negative size", {2, 2, -2, 1}, 0, 0},
        {"extreme destination", {0, 0, INT_MAX, INT_MAX}, INT_MIN, INT_MIN},
        {"extreme rectangle", {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, INT_MAX, 0},
        {"huge rectangle", {0, 0, INT_MAX, INT_MAX}, 1, 0},
    };
    for (PixelFormat destFormat : kFormats) {
        auto source = MakePicture(PixelFormat::Xrgb8888);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " onto " + Describe(destFormat));
            auto dest = MakeMarked(6, 4, destFormat);
            dest->Blit(*source, c.from, c.destX, c.destY, false);
            for (int y = 0; y < 4; ++y) {
                for (int x = 0; x < 6; ++x) {
                    // 64-bit arithmetic keeps the extreme cases such as INT_MIN destinations from
                    // overflowing.
                    const std::int64_t sourceX = std::int64_t{c.from.x} + x - c.destX;
                    const std::int64_t sourceY = std::int64_t{c.from.y} + y - c.destY;
                    const bool copied =
                        sourceX >= std::max(c.from.x, 0) &&
                        sourceX < std::min<std::int64_t>(std::int64_t{c.from.x} + c.from.width,
                                                         kPictureWidth) &&
                        sourceY >= std::max(c.from.y, 0) &&
                        sourceY < std::min<std::int64_t>(std::int64_t{c.from.y} + c.from.height,
                                                         kPictureHeight);
                    EXPECT_EQ(dest->GetPixel(x, y),
                              copied ? Landed(*source, *dest, kPicture[sourceY][sourceX])
                                     : dest->MapRgb(kMarker))
                        << "at " << x << "," << y;
                }
            }
        }
    }
}

// Shifting the picture one pixel right onto itself must read every source pixel before it is
// overwritten; in keyed mode, key pixels leave what was already there, so (1,1), whose source
// (0,1) is the key, keeps its own yellow.
TEST(Surface, CopyingOntoItselfReadsTheOriginal) {
    for (bool keyed : {false, true}) {
        for (bool stretch : {false, true}) {
            SCOPED_TRACE(std::string(keyed ? "keyed" : "unkeyed") + (stretch ? " stretch" : ""));
            auto surface = MakePicture(PixelFormat::Xrgb8888);
            if (stretch) {
                surface->StretchBlit(*surface, {0, 0, 4, 3}, {1, 0, 4, 3}, keyed);
            } else {
                surface->Blit(*surface, {0, 0, 4, 3}, 1, 0, keyed);
            }
            for (int y = 0; y < kPictureHeight; ++y) {
                for (int x = 1; x < kPictureWidth; ++x) {
                    const RgbColor from = kPicture[y][x - 1];
                    const RgbColor expected = keyed && from == kKey ? kPicture[y][x] : from;
                    EXPECT_EQ(surface->GetRgb(surface->GetPixel(x, y)), expected)
                        << "at " << x << "," << y;
                }
            }
        }
    }
}

// The expected source pixel is the offset from the destination corner halved; in "clipped
// destination", x = 0 gives (0 + 3) / 2 = 1. Truncation toward zero for x < to.x does not matter,
// because inDest excludes those pixels.
TEST(Surface, StretchBlitScalesUpByWholePixels) {
    struct Case {
        const char* name;
        PixelRect from;
        PixelRect to;  // twice the size of from
        bool keyed;
    };
    const Case cases[] = {
        {"double", {0, 0, 5, 3}, {0, 0, 10, 6}, false},
        {"double keyed", {0, 0, 5, 3}, {0, 0, 10, 6}, true},
        {"clipped destination", {0, 0, 5, 3}, {-3, -1, 10, 6}, false},
        {"rectangle beyond the source", {3, 1, 4, 3}, {1, 0, 8, 6}, false},
    };
    for (PixelFormat destFormat : kFormats) {
        auto source = MakePicture(PixelFormat::Rgb565);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " onto " + Describe(destFormat));
            auto dest = MakeMarked(8, 5, destFormat);
            dest->StretchBlit(*source, c.from, c.to, c.keyed);
            for (int y = 0; y < 5; ++y) {
                for (int x = 0; x < 8; ++x) {
                    const int sourceX = c.from.x + (x - c.to.x) / 2;
                    const int sourceY = c.from.y + (y - c.to.y) / 2;
                    const bool inDest = x >= c.to.x && x < c.to.x + c.to.width && y >= c.to.y &&
                                        y < c.to.y + c.to.height;
                    const bool inSource = sourceX >= 0 && sourceX < kPictureWidth && sourceY >= 0 &&
                                          sourceY < kPictureHeight;
                    const bool copied =
                        inDest && inSource && !(c.keyed && kPicture[sourceY][sourceX] == kKey);
                    EXPECT_EQ(dest->GetPixel(x, y),
                              copied ? Landed(*source, *dest, kPicture[sourceY][sourceX])
                                     : dest->MapRgb(kMarker))
                        << "at " << x << "," << y;
                }
            }
        }
    }
}

// Each 2 by 2 block has one colour, so nearest-pixel halving gives that colour exactly, and the
// key block leaves the marker; any averaging would mix in other colours.
TEST(Surface, StretchBlitHalvesWithoutBlending) {
    const RgbColor blocks[2][2] = {{{255, 0, 0}, {0, 255, 0}}, {{0, 0, 255}, kKey}};
    for (PixelFormat format : kFormats) {
        SCOPED_TRACE(Describe(format));
        auto source = Surface::Create(4, 4, format);
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x) {
                source->SetPixel(x, y, source->MapRgb(blocks[y / 2][x / 2]));
            }
        }
        source->SetColorKey(source->MapRgb(kKey));
        auto dest = MakeMarked(2, 2, format);
        dest->StretchBlit(*source, {0, 0, 4, 4}, {0, 0, 2, 2}, true);
        EXPECT_EQ(dest->GetPixel(0, 0), dest->MapRgb(blocks[0][0]));
        EXPECT_EQ(dest->GetPixel(1, 0), dest->MapRgb(blocks[0][1]));
        EXPECT_EQ(dest->GetPixel(0, 1), dest->MapRgb(blocks[1][0]));
        EXPECT_EQ(dest->GetPixel(1, 1), dest->MapRgb(kMarker));
    }
}

// Pixels convert as MapRgb would map kPicture, and the way back goes through Landed, so Rgb565
// rounding is expected.
TEST(Surface, CloneConvertsPixelsAndKey) {
    auto wide = MakePicture(PixelFormat::Xrgb8888);
    auto narrow = wide->Clone(PixelFormat::Rgb565);
    ASSERT_NE(narrow, nullptr);
    auto back = narrow->Clone(PixelFormat::Xrgb8888);
    ASSERT_NE(back, nullptr);
    for (int y = 0; y < kPictureHeight; ++y) {
        for (int x = 0; x < kPictureWidth; ++x) {
            EXPECT_EQ(narrow->GetPixel(x, y), narrow->MapRgb(kPicture[y][x]));
            EXPECT_EQ(back->GetPixel(x, y), Landed(*narrow, *back, kPicture[y][x]));
        }
    }
    // The key must still match the key pixels after both conversions.
    EXPECT_EQ(narrow->ColorKey(), narrow->GetPixel(0, 1));
    EXPECT_EQ(back->ColorKey(), back->GetPixel(0, 1));
}

// Reads outside the surface give 0 and writes outside are dropped, including at INT_MIN and
// INT_MAX; the clone is a snapshot taken before the writes.
TEST(Surface, PixelAccessOutsideIsHarmless) {
    for (PixelFormat format : kFormats) {
        SCOPED_TRACE(Describe(format));
        auto surface = MakePicture(format);
        auto before = surface->Clone(format);
        const std::pair<int, int> outside[] = {
            {-1, 0}, {kPictureWidth, 0}, {0, -1}, {0, kPictureHeight}, {INT_MIN, INT_MAX}};
        for (auto [x, y] : outside) {
            EXPECT_EQ(surface->GetPixel(x, y), 0u);
            surface->SetPixel(x, y, surface->MapRgb({255, 255, 255}));
        }
        for (int y = 0; y < kPictureHeight; ++y) {
            for (int x = 0; x < kPictureWidth; ++x) {
                EXPECT_EQ(surface->GetPixel(x, y), before->GetPixel(x, y));
            }
        }
    }
    // Writing 0xFF123456 to Xrgb8888 stores 0x123456, so the top byte never reaches memory.
    auto wide = Surface::Create(1, 1, PixelFormat::Xrgb8888);
    wide->SetPixel(0, 0, 0xFF123456u);
    EXPECT_EQ(RawPixel(*wide, 0, 0), 0x123456u);
}

}  // namespace
}  // namespace oppelby
