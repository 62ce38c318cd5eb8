/*
 * Builds synthetic photos for tests and writes them as JPEG, GIF or 24-bit bitmap files.
 * MakeFacePhoto paints a gradient background with a shaded oval face, eyes and a mouth. EncodeGif
 * maps each pixel to a 6×7×6 colour cube, writes that cube as the global palette, and then emits
 * every pixel as its own 9-bit LZW code through CodeWriter. WritePhoto picks the encoder for a
 * PhotoKind and throws if the file cannot be written. ExtensionOf gives the file suffix that
 * matches each kind.
 */
#include "support/TestPhotos.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "platform/PictureFileFormat.h"
#include "platform/PngWriter.h"
#include "platform/WholeFile.h"

namespace oppelby::testing {
namespace {

// The cube uses 6·7·6 = 252 palette entries, which fits in the 256-entry table; entries 252 to 255
// are written as black.
constexpr int kReds = 6;
constexpr int kGreens = 7;
constexpr int kBlues = 6;

// Rounds a 0–255 channel to the nearest of `levels` steps. For example, Level(200, 6) = (1000 +
// 127) / 255 = 4.
int Level(int value, int levels) {
    return (value * (levels - 1) + 127) / 255;
}

// Maps a level back to 0–255, so the lowest level gives 0 and the highest gives 255. For example,
// Widen(4, 6) = 204.
int Widen(int level, int levels) {
    return level * 255 / (levels - 1);
}

// LZW codes packed least significant bit first, as GIF stores them.
class CodeWriter {
public:
    // Puts the code above the bits still pending and sends out each full byte, low bits first. A
    // 9-bit 256 into an empty buffer sends 0x00 and keeps one bit. With 9-bit codes, at most 16
    // bits are ever pending.
    void Put(int code, int bits) {
        m_nBuffer |= static_cast<std::uint32_t>(code) << m_nBits;
        m_nBits += bits;
        while (m_nBits >= 8) {
            m_strBytes.push_back(static_cast<char>(m_nBuffer & 0xFF));
            m_nBuffer >>= 8;
            m_nBits -= 8;
        }
    }
    // Flushes the last partial byte, padded with zero bits.
    std::string Finish() {
        if (m_nBits > 0) {
            m_strBytes.push_back(static_cast<char>(m_nBuffer & 0xFF));
        }
        return m_strBytes;
    }

private:
    std::string m_strBytes;
    std::uint32_t m_nBuffer = 0;
    int m_nBits = 0;
};

// Writes a 16-bit value little-endian, so 640 becomes 0x80, 0x02.
void PutShort(std::string& bytes, int value) {
    bytes.push_back(static_cast<char>(value & 0xFF));
    bytes.push_back(static_cast<char>(value >> 8 & 0xFF));
}

}  // namespace

// Each pixel centre is scaled so that the face oval, with radii 0.3 of the width and 0.38 of the
// height, becomes the unit circle nx² + ny² ≤ 1. Outside it, red rises with y from 40 and green
// rises with x from 90.
std::shared_ptr<Surface> MakeFacePhoto(int width, int height) {
    auto photo = Surface::Create(width, height, PixelFormat::Xrgb8888);
    const double cx = width / 2.0;
    const double cy = height / 2.0;
    const double rx = width * 0.3;
    const double ry = height * 0.38;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double nx = (x + 0.5 - cx) / rx;
            const double ny = (y + 0.5 - cy) / ry;
            RgbColor color{static_cast<std::uint8_t>(40 + 60 * y / height),
                           static_cast<std::uint8_t>(90 + 60 * x / width), 210};
            if (nx * nx + ny * ny <= 1.0) {
                // The shade is 240 on the centre column and falls to 180 at the oval's sides, so
                // neighbouring pixels differ.
                const auto shade = static_cast<std::uint8_t>(180 + 60 * (1.0 - nx * nx));
                color = {shade, static_cast<std::uint8_t>(shade * 3 / 4),
                         static_cast<std::uint8_t>(shade * 3 / 5)};
                // The eyes sit at ny = −0.3 and nx = ±0.4, each with radius √0.02 ≈ 0.14.
                const double eyeY = ny + 0.3;
                for (const double eyeX : {nx + 0.4, nx - 0.4}) {
                    if (eyeX * eyeX + eyeY * eyeY < 0.02) {
                        color = {30, 30, 60};
                    }
                }
                // The mouth curves up at its ends: a smile.
                if (std::abs(nx) < 0.4 && std::abs(ny - 0.55 + nx * nx) < 0.06) {
                    // The mouth band follows ny = 0.55 − nx² with a half-thickness of 0.06. It
                    // lies at 0.55 in the middle and at 0.39 at nx = ±0.4.
                    color = {170, 40, 50};
                }
            }
            // MapRgb turns the colour into a pixel value in the surface's format.
            photo->SetPixel(x, y, photo->MapRgb(color));
        }
    }
    return photo;
}

std::string EncodeGif(const Surface& picture) {
    std::string bytes = "GIF89a";
    PutShort(bytes, picture.Width());
    PutShort(bytes, picture.Height());
    // The packed byte sets the global-table flag, a colour resolution of 7 and a size field of 7,
    // and the size field gives 2^(7+1) entries.
    bytes += "\xF7";  // a global table of 256 colours
    // Background colour index 0, followed by a pixel aspect byte of 0.
    bytes.push_back('\0');
    bytes.push_back('\0');
    // Each index splits as red·42 + green·6 + blue. For example, index 100 gives red 2, green 2
    // and blue 4.
    for (int index = 0; index < 256; ++index) {
        const int red = index / (kGreens * kBlues);
        const int green = index / kBlues % kGreens;
        const int blue = index % kBlues;
        const bool used = index < kReds * kGreens * kBlues;
        bytes.push_back(static_cast<char>(used ? Widen(red, kReds) : 0));
        bytes.push_back(static_cast<char>(used ? Widen(green, kGreens) : 0));
        bytes.push_back(static_cast<char>(used ? Widen(blue, kBlues) : 0));
    }
    // Image descriptor: the image is placed at 0,0 with the full size, and the final zero byte
    // means no local table and no interlacing.
    bytes.push_back(',');
    PutShort(bytes, 0);
    PutShort(bytes, 0);
    PutShort(bytes, picture.Width());
    PutShort(bytes, picture.Height());
    bytes.push_back('\0');
    // A minimum code size of 8 makes 256 the clear code and 257 the end code, and starts codes at
    // 9 bits.
    bytes.push_back('\x08');  // the smallest code size
    // Every code is a single pixel and the table is cleared before it would
    // need a tenth bit, so each code stays 9 bits wide.
    constexpr int kClear = 256;
    constexpr int kEnd = 257;
    CodeWriter codes;
    int sinceClear = 0;
    codes.Put(kClear, 9);
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            // A run of 250 codes after a clear adds at most 249 entries to the decoder's table,
            // numbered 258 to 506. That stays below 512, the point where codes would need ten
            // bits.
            if (sinceClear == 250) {
                codes.Put(kClear, 9);
                sinceClear = 0;
            }
            // For example, (30, 30, 60) becomes levels 1, 1 and 1, which gives index 42 + 6 + 1 =
            // 49.
            const RgbColor color = picture.GetRgb(picture.GetPixel(x, y));
            const int index = Level(color.red, kReds) * kGreens * kBlues +
                              Level(color.green, kGreens) * kBlues + Level(color.blue, kBlues);
            codes.Put(index, 9);
            ++sinceClear;
        }
    }
    codes.Put(kEnd, 9);
    // The end code must already be written before Finish pads the last byte.
    const std::string data = codes.Finish();
    // Data goes out in sub-blocks of at most 255 bytes, each with a length byte in front. For
    // example, 600 bytes become blocks of 255, 255 and 90.
    for (std::size_t at = 0; at < data.size(); at += 255) {
        const std::size_t length = std::min<std::size_t>(255, data.size() - at);
        bytes.push_back(static_cast<char>(length));
        bytes += data.substr(at, length);
    }
    // A zero-length block ends the image data, and ';' ends the file.
    bytes.push_back('\0');
    bytes.push_back(';');
    return bytes;
}

// Each kind writes through its own encoder, and any failure becomes a runtime_error naming the
// path and the error text. The path is returned unchanged so that callers can use it directly.
std::filesystem::path WritePhoto(const Surface& picture, PhotoKind kind,
                                 const std::filesystem::path& path) {
    std::string error;
    bool written = false;
    switch (kind) {
        case PhotoKind::Jpeg:
            written = SaveJpeg(picture, path, 92, &error);
            break;
        case PhotoKind::Gif:
            written = ReplaceWholeFile(path, EncodeGif(picture), &error);
            break;
        case PhotoKind::Bitmap:
            written = ReplaceWholeFile(
                path,
                EncodeBitmap24(
                    picture.Width(), picture.Height(),
                    [&picture](int x, int y) { return picture.GetRgb(picture.GetPixel(x, y)); }),
                &error);
            break;
    }
    if (!written) {
        throw std::runtime_error("cannot write the test photo " + path.string() + ": " + error);
    }
    return path;
}

const char* ExtensionOf(PhotoKind kind) {
    switch (kind) {
        case PhotoKind::Jpeg:
            return ".jpg";
        case PhotoKind::Gif:
            return ".gif";
        case PhotoKind::Bitmap:
            return ".bmp";
    }
    // This is reached only for a value outside the three enumerators.
    return "";
}

}  // namespace oppelby::testing
