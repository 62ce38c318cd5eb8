/*
 * Reads picture sizes from the headers of bitmap, PNG, GIF and JPEG files, checks that a JPEG or
 * GIF reaches its end, and writes 24-bit bitmaps. Every multi-byte field is assembled or written
 * one byte at a time by the helpers below, so nothing depends on the machine's byte order.
 */
#include "platform/PictureFileFormat.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace oppelby {
namespace {

void PutLittleEndian(std::string& bytes, std::size_t at, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) {
        bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (8 * i));
    }
}

std::uint32_t LittleEndian(std::string_view bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    // Walks from the last byte down so the first byte ends up lowest; bytes 01 02 read as 0x0201.
    for (int i = count - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

std::uint32_t BigEndian(std::string_view bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

// The frame header (SOF0 to SOF15, but for the table markers C4, C8 and CC)
// found by walking the segments before the first scan.
std::optional<PictureSides> JpegSides(std::string_view bytes) {
    std::size_t at = 2;
    // at + 9 keeps the frame header's size fields, read at at + 5 to at + 8, inside the data.
    while (at + 9 <= bytes.size() && static_cast<unsigned char>(bytes[at]) == 0xFF) {
        const auto marker = static_cast<unsigned char>(bytes[at + 1]);
        if (marker == 0xFF) {
            // Extra 0xFF fill bytes before a marker are skipped one at a time.
            ++at;
            continue;
        }
        // Reaching a scan or the end of the image means no frame header came first.
        if (marker == 0xDA || marker == 0xD9) {
            return std::nullopt;
        }
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
            marker != 0xCC) {
            // In a frame header the height comes before the width, after the length and the sample
            // precision.
            return PictureSides{BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
        }
        // The segment length counts its own two bytes but not the marker's, hence the extra 2.
        at += 2 + BigEndian(bytes, at + 2, 2);
    }
    return std::nullopt;
}

std::size_t GifColorTableBytes(unsigned flags) {
    // A global table is present when the top flag bit is set and holds 2^(n+1) three-byte entries;
    // low bits 7 give 3 << 8 = 768 bytes.
    return (flags & 0x80) != 0 ? 3u << ((flags & 7) + 1) : 0;
}

// Where the first image descriptor begins, past the extensions before it;
// none when the blocks run out first.
std::optional<std::size_t> GifFirstImage(std::string_view bytes) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
    if (bytes.size() < 13) {
        return std::nullopt;
    }
    // The header and the logical screen descriptor fill the first 13 bytes, with byte 10 holding
    // the table flags.
    std::size_t at = 13 + GifColorTableBytes(byte(10));
    while (at < bytes.size() && byte(at) == 0x21) {
        // An extension begins with its introducer and label, followed by length-prefixed
        // sub-blocks up to an empty one.
        at += 2;
        while (at < bytes.size() && byte(at) != 0) {
            at += 1U + byte(at);
        }
        ++at;
    }
    // The descriptor's width and height sit at +5 and +7, so ten bytes must be present.
    if (at + 10 > bytes.size() || byte(at) != 0x2C) {
        return std::nullopt;
    }
    return at;
}

}  // namespace

std::optional<PictureSides> DeclaredPictureSides(std::string_view bytes) {
    if (bytes.starts_with("BM") && bytes.size() >= 26) {
        // A core header (12 bytes) has 16-bit sides; the later ones 32-bit,
        // the height negative for a top-down picture.
        if (LittleEndian(bytes, 14, 4) == 12) {
            return PictureSides{LittleEndian(bytes, 18, 2), LittleEndian(bytes, 20, 2)};
        }
        const auto width = static_cast<std::int32_t>(LittleEndian(bytes, 18, 4));
        const auto height = static_cast<std::int32_t>(LittleEndian(bytes, 22, 4));
        // Widened before std::abs so the lowest 32-bit value cannot overflow.
        return PictureSides{std::abs(static_cast<std::int64_t>(width)),
                            std::abs(static_cast<std::int64_t>(height))};
    }
    if (bytes.starts_with("\x89PNG") && bytes.size() >= 24) {
        // Width and height are the first fields of the header chunk that follows the eight-byte
        // signature.
        return PictureSides{BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)};
    }
    if (bytes.starts_with("GIF8") && bytes.size() >= 10) {
        // A decoder makes room for the first image as its descriptor says,
        // whatever the screen it is to be shown on.
        PictureSides sides{LittleEndian(bytes, 6, 2), LittleEndian(bytes, 8, 2)};
        if (const std::optional<std::size_t> image = GifFirstImage(bytes)) {
            // Each side takes the larger of the screen and the first image, so an image that
            // outgrows its screen reports its own size.
            sides.width = std::max<std::int64_t>(sides.width, LittleEndian(bytes, *image + 5, 2));
            sides.height = std::max<std::int64_t>(sides.height, LittleEndian(bytes, *image + 7, 2));
        }
        return sides;
    }
    if (bytes.starts_with("\xFF\xD8")) {
        return JpegSides(bytes);
    }
    return std::nullopt;
}

// A scan's entropy data never holds a marker, so the end-of-image marker must
// follow the last start-of-scan.
bool JpegIsWhole(std::string_view bytes) {
    constexpr std::string_view kStartOfScan = "\xFF\xDA";
    constexpr std::string_view kEndOfImage = "\xFF\xD9";
    // With no start-of-scan at all, the file is never whole.
    const std::size_t scan = bytes.rfind(kStartOfScan);
    return scan != std::string_view::npos &&
           bytes.find(kEndOfImage, scan) != std::string_view::npos;
}

// Walks the blocks up to the end of the first image, which is all that is shown.
bool GifIsWhole(std::string_view bytes) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
    const auto colorTableBytes = [](unsigned flags) -> std::size_t {
        return (flags & 0x80) != 0 ? 3u << ((flags & 7) + 1) : 0;
    };
    // Moves at past a chain of sub-blocks and returns true only when the empty terminator lies
    // within the data.
    const auto skipSubBlocks = [&](std::size_t& at) {
        while (at < bytes.size()) {
            const std::size_t length = byte(at++);
            if (length == 0) {
                return true;
            }
            at += length;
        }
        return false;
    };
    if (bytes.size() < 13) {
        return false;
    }
    std::size_t at = 13 + colorTableBytes(byte(10));
    while (at < bytes.size()) {
        const unsigned char introducer = byte(at);
        if (introducer == 0x21) {
            at += 2;
            if (!skipSubBlocks(at)) {
                return false;
            }
        } else if (introducer == 0x2C) {
            if (at + 11 > bytes.size()) {
                return false;
            }
            // Skips the ten-byte descriptor, any local colour table flagged in its last byte, and
            // the one byte before the image's sub-blocks.
            at += 10 + colorTableBytes(byte(at + 9)) + 1;
            return skipSubBlocks(at);
        } else {
            // Any other byte before the first image ends, a trailer included, means the file is
            // not whole.
            return false;
        }
    }
    return false;
}

std::string EncodeBitmap24(int width, int height,
                           const std::function<RgbColor(int x, int y)>& pixelAt) {
    constexpr std::size_t kHeaderBytes = 14 + 40;
    const auto columns = static_cast<std::size_t>(std::max(width, 0));
    const auto rows = static_cast<std::size_t>(std::max(height, 0));
    // Rows round up to four bytes: a width of 5 needs 15 bytes and is stored in 16.
    const std::size_t rowBytes = (columns * 3 + 3) & ~std::size_t{3};
    const std::size_t imageBytes = rowBytes * rows;

    // Zero-filled, so row padding and header fields never set, compression among them, stay zero.
    std::string bytes(kHeaderBytes + imageBytes, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    PutLittleEndian(bytes, 2, static_cast<std::uint32_t>(kHeaderBytes + imageBytes), 4);
    PutLittleEndian(bytes, 10, kHeaderBytes, 4);
    PutLittleEndian(bytes, 14, 40, 4);
    PutLittleEndian(bytes, 18, static_cast<std::uint32_t>(columns), 4);
    PutLittleEndian(bytes, 22, static_cast<std::uint32_t>(rows), 4);  // positive: bottom-up
    PutLittleEndian(bytes, 26, 1, 2);
    PutLittleEndian(bytes, 28, 24, 2);
    PutLittleEndian(bytes, 34, static_cast<std::uint32_t>(imageBytes), 4);
    PutLittleEndian(bytes, 38, 2835, 4);  // 72 dots per inch
    PutLittleEndian(bytes, 42, 2835, 4);

    std::size_t at = kHeaderBytes;
    // Counts y down from the last row, so the file's first stored row is the picture's bottom row,
    // stored blue, green, red.
    for (std::size_t y = rows; y-- > 0;) {
        for (std::size_t x = 0; x < columns; ++x) {
            const RgbColor color = pixelAt(static_cast<int>(x), static_cast<int>(y));
            bytes[at + x * 3] = static_cast<char>(color.blue);
            bytes[at + x * 3 + 1] = static_cast<char>(color.green);
            bytes[at + x * 3 + 2] = static_cast<char>(color.red);
        }
        at += rowBytes;
    }
    return bytes;
}

}  // namespace oppelby
