/*
 * Checks a chosen photo file before it is decoded, then checks the decoded picture again. Each
 * failure returns a PhotoLoad with no photo and one of the fixed messages, which is why the file's
 * name never appears in it. The cheap tests come first: file type, byte size, signature, declared
 * sides and bitmap length. Only after these is the decoder run, and its result is checked against
 * the same side limits.
 */
#include "ui/PhotoFile.h"

#include <optional>
#include <system_error>

#include "platform/PictureFileFormat.h"
#include "platform/WholeFile.h"

namespace oppelby {
namespace {

// 64 shifted left by 20 is 64 MiB (67,108,864 bytes).
constexpr std::uintmax_t kMaxPhotoBytes = 64u << 20;

const char* const kMissing =
    "The picture you chose cannot be found any more; it may have been moved or deleted. "
    "Please choose it again.";
const char* const kNotAPicture =
    "The file you chose is not a picture the game can read. Please choose a JPEG, GIF or "
    "bitmap picture.";
const char* const kCutOff =
    "The picture you chose is damaged or incomplete, so it cannot be used. Please choose "
    "another picture.";

PhotoLoad Refused(std::string problem) {
    return {nullptr, std::move(problem)};
}

std::string TooLarge() {
    return "The picture you chose is larger than " + std::to_string(kMaxPhotoSide) + " by " +
           std::to_string(kMaxPhotoSide) +
           " pixels. Please choose a smaller picture, or make a smaller copy of it first.";
}

std::string TooSmall() {
    return "The picture you chose is too small to hold a face. Please choose a larger picture.";
}

// This tests only the leading signature bytes. Decoding decides later whether the rest is
// readable.
bool IsPictureFile(std::string_view bytes) {
    return bytes.starts_with("BM") || bytes.starts_with("\xFF\xD8") ||
           bytes.starts_with("GIF87a") || bytes.starts_with("GIF89a");
}

// An uncompressed bitmap must hold every row its header promises.
bool BitmapIsWhole(std::string_view bytes, const PictureSides& size) {
    // The 34 bytes cover the last field read below, the four bytes at offset 30.
    if (bytes.size() < 34) {
        return false;
    }
    // Reads count bytes starting at at, least significant byte first.
    const auto read = [&](std::size_t at, int count) {
        std::uint64_t value = 0;
        for (int i = count - 1; i >= 0; --i) {
            value =
                value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
        }
        return value;
    };
    const std::uint64_t headerBytes = read(14, 4);
    const bool core = headerBytes == 12;
    const std::uint64_t bits = core ? read(24, 2) : read(28, 2);
    const std::uint64_t compression = core ? 0 : read(30, 4);
    // Only compression values 0 and 3 have rows of a fixed size that can be measured. Other values
    // are left to the decoder.
    if (compression != 0 && compression != 3) {
        return true;  // the decoder checks compressed data itself
    }
    // Rows are padded to whole four-byte words. For example, width 3 at 24 bits gives (72 + 31) /
    // 32 × 4 = 12 bytes, so a 3 by 2 picture needs 24 bytes after its pixel offset.
    const std::uint64_t rowBytes = (static_cast<std::uint64_t>(size.width) * bits + 31) / 32 * 4;
    return read(10, 4) + rowBytes * static_cast<std::uint64_t>(size.height) <= bytes.size();
}

}  // namespace

std::string PhotoMissingText() {
    return kMissing;
}

PhotoLoad LoadPhoto(const std::filesystem::path& file) {
    std::error_code problem;
    // When the path is not a regular file but something exists there, such as a folder, it is
    // called not a picture. When nothing exists there, it is called missing.
    if (!std::filesystem::is_regular_file(file, problem)) {
        return Refused(std::filesystem::exists(file, problem) ? kNotAPicture : kMissing);
    }
    const std::uintmax_t fileBytes = std::filesystem::file_size(file, problem);
    // If the size cannot be read, this test is skipped and the read below decides.
    if (!problem && fileBytes > kMaxPhotoBytes) {
        return Refused(TooLarge());
    }
    std::string error;
    const std::optional<std::string> bytes = ReadWholeFile(file, &error);
    if (!bytes) {
        return Refused(kMissing);
    }
    if (!IsPictureFile(*bytes)) {
        return Refused(kNotAPicture);
    }
    const std::optional<PictureSides> size = DeclaredPictureSides(*bytes);
    if (!size) {
        return Refused(kCutOff);
    }
    if (size->width > kMaxPhotoSide || size->height > kMaxPhotoSide) {
        return Refused(TooLarge());
    }
    if (size->width < kMinPhotoSide || size->height < kMinPhotoSide) {
        return Refused(TooSmall());
    }
    // Only bitmaps are measured against their header. Truncated JPEG and GIF files are caught by
    // the decoder's "truncated" error.
    if (bytes->starts_with("BM") && !BitmapIsWhole(*bytes, *size)) {
        return Refused(kCutOff);
    }
    std::shared_ptr<Surface> photo = Surface::Decode(*bytes, PixelFormat::Xrgb8888, &error);
    if (!photo) {
        return Refused(error.find("truncated") != std::string::npos ? kCutOff : kNotAPicture);
    }
    // The decoded picture decides, whatever its header claimed.
    if (photo->Width() > kMaxPhotoSide || photo->Height() > kMaxPhotoSide) {
        return Refused(TooLarge());
    }
    if (photo->Width() < kMinPhotoSide || photo->Height() < kMinPhotoSide) {
        return Refused(TooSmall());
    }
    // The colour key is cleared so that no photo pixel is taken as transparent.
    photo->SetColorKey(std::nullopt);
    return {photo, {}};
}

}  // namespace oppelby
