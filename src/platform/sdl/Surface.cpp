/*
 * Implements the engine's Surface over SDL surfaces: making blank ones, loading and decoding
 * bitmap, JPEG, GIF and PNG files, mapping colours in XRGB8888 and RGB565, filling, copying at
 * scale and stretching by nearest neighbour with clipping and a colour key, and saving as a 24-bit
 * bitmap. The pixel work is the surface's own code, not SDL's blitters. Each change to the pixels
 * or key bumps m_nVersion, which makes the cached OpaqueRuns rebuild before the next keyed copy or
 * opacity test. While a draw recorder is attached, fills and copies are recorded instead of drawn,
 * and direct pixel access first hands the pixels back to the recorder.
 */
#include "platform/Surface.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>
#include <system_error>
#include <tuple>

#include "platform/OpaqueRuns.h"
#include "platform/PictureFileFormat.h"
#include "platform/WholeFile.h"
#include "platform/sdl/SdlSurfaces.h"

namespace oppelby {
namespace {

// Anything bigger is not a picture this engine would ever show.
constexpr std::uintmax_t kMaxFileBytes = 256u << 20;

// The bits that carry colour: XRGB8888 drops its top byte, RGB565 keeps the low 16 bits.
std::uint32_t MaskOf(PixelFormat format) {
    return format == PixelFormat::Xrgb8888 ? 0x00FFFFFFu : 0xFFFFu;
}

std::uint32_t MapRgbIn(PixelFormat format, RgbColor color) {
    const std::uint32_t red = color.red;
    const std::uint32_t green = color.green;
    const std::uint32_t blue = color.blue;
    if (format == PixelFormat::Xrgb8888) {
        return red << 16 | green << 8 | blue;
    }
    // RGB565 keeps the top 5, 6 and 5 bits of each channel. Example: (255, 128, 0) gives 31 << 11
    // | 32 << 5 | 0 = 0xFC00.
    return (red >> 3) << 11 | (green >> 2) << 5 | blue >> 3;
}

RgbColor GetRgbIn(PixelFormat format, std::uint32_t pixel) {
    if (format == PixelFormat::Xrgb8888) {
        return {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
                static_cast<std::uint8_t>(pixel)};
    }
    const std::uint32_t red = pixel >> 11 & 0x1F;
    const std::uint32_t green = pixel >> 5 & 0x3F;
    const std::uint32_t blue = pixel & 0x1F;
    // Each channel is widened by repeating its top bits in the low ones, so full scale stays full:
    // red 31 gives 248 | 7 = 255, green 63 gives 252 | 3 = 255, and 0 stays 0.
    return {static_cast<std::uint8_t>(red << 3 | red >> 2),
            static_cast<std::uint8_t>(green << 2 | green >> 4),
            static_cast<std::uint8_t>(blue << 3 | blue >> 2)};
}

void SetError(std::string* error, std::string text) {
    // A null error pointer means the caller does not want the text.
    if (error != nullptr) {
        *error = std::move(text);
    }
}

// Clips one axis of an unscaled copy to both surfaces, moving the other
// start along so every surviving pixel keeps its place.
bool ClipSpan(std::int64_t& source, std::int64_t& dest, std::int64_t& length,
              std::int64_t sourceSize, std::int64_t destSize) {
    // Example: source -3, dest 10, length 20 becomes source 0, dest 13, length 17, so the pixel
    // meant for dest 13 is still source 0's.
    if (source < 0) {
        length += source;
        dest -= source;
        source = 0;
    }
    if (dest < 0) {
        length += dest;
        source -= dest;
        dest = 0;
    }
    // A start at or past the end of its surface makes size minus start zero or negative, so the
    // span is refused.
    length = std::min({length, sourceSize - source, destSize - dest});
    return length > 0;
}

// Narrows [start, start + length) to [clipStart, clipStart + clipLength),
// moving the other start along.
void NarrowSpan(std::int64_t& start, std::int64_t& other, std::int64_t& length,
                std::int64_t clipStart, std::int64_t clipLength) {
    // Only the destination is narrowed; a start past the clip's end leaves the length zero or
    // negative, which the caller tests.
    if (start < clipStart) {
        const std::int64_t cut = clipStart - start;
        start += cut;
        other += cut;
        length -= cut;
    }
    // Clips the far end to the clip rectangle, independently of any cut taken from the near end.
    length = std::min(length, clipStart + clipLength - start);
}

// The part of [start, start + length) inside [0, size), as [first, last).
std::pair<int, int> ClipRange(int start, int length, int size) {
    const std::int64_t first = std::max<std::int64_t>(start, 0);
    // The sum is taken in 64 bits so a large start plus length cannot overflow. Example: start -5,
    // length 10, size 8 gives [0, 5); start 10, length 3, size 8 gives first 10, last 8, returned
    // as the empty [10, 10).
    const std::int64_t last = std::min<std::int64_t>(std::int64_t{start} + length, size);
    return {static_cast<int>(first), static_cast<int>(std::max(first, last))};
}

// The pixels of rect inside a surface of the given size and inside its clip
// rectangle, as [left, right) by [top, bottom).
struct PixelBounds {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    // Holds when either axis has no pixels left after clipping.
    bool Empty() const { return left >= right || top >= bottom; }
};

PixelBounds ClipToSurface(const PixelRect& rect, int width, int height,
                          const std::optional<PixelRect>& clip) {
    PixelBounds bounds;
    std::tie(bounds.left, bounds.right) = ClipRange(rect.x, rect.width, width);
    std::tie(bounds.top, bounds.bottom) = ClipRange(rect.y, rect.height, height);
    // The clip only narrows bounds already inside the surface, so the result never leaves the
    // surface even when the clip rectangle does.
    if (clip) {
        bounds.left = std::max(bounds.left, clip->x);
        bounds.right = std::min(bounds.right, clip->x + clip->width);
        bounds.top = std::max(bounds.top, clip->y);
        bounds.bottom = std::min(bounds.bottom, clip->y + clip->height);
    }
    return bounds;
}

// Nearest-neighbour sample under the centre of destination step index; -1 outside the source.
int Sample(std::int64_t index, std::int64_t destLength, std::int64_t sourceStart,
           std::int64_t sourceLength, std::int64_t sourceSize) {
    // Example: stretching source start 0, length 2 over destination length 4 gives indices 0..3
    // the positions 2/8, 6/8, 10/8, 14/8, truncated to 0, 0, 1, 1, so each source pixel is drawn
    // twice.
    const std::int64_t at = sourceStart + (2 * index + 1) * sourceLength / (2 * destLength);
    return at >= 0 && at < sourceSize ? static_cast<int>(at) : -1;
}

// The source column and row for every destination pixel are worked out once, so the inner loop
// does no division.
struct CopyPlan {
    const std::uint8_t* source = nullptr;
    std::size_t sourcePitch = 0;
    std::uint8_t* dest = nullptr;
    std::size_t destPitch = 0;
    int destX = 0;
    int destY = 0;
    std::vector<int> cSourceColumns;  // per destination column from destX; -1 to skip
    std::vector<int> cSourceRows;     // per destination row from destY; -1 to skip
    std::uint32_t sourceMask = 0;
    std::optional<std::uint32_t> key;
};

template <typename SourcePixel, typename DestPixel, typename Convert>
void CopyWith(const CopyPlan& plan, Convert convert) {
    for (std::size_t row = 0; row < plan.cSourceRows.size(); ++row) {
        // Negative entries are destination pixels whose sample falls outside the source; they are
        // left as they are.
        if (plan.cSourceRows[row] < 0) {
            continue;
        }
        const std::uint8_t* sourceLine =
            plan.source + static_cast<std::size_t>(plan.cSourceRows[row]) * plan.sourcePitch;
        std::uint8_t* destLine = plan.dest +
                                 (static_cast<std::size_t>(plan.destY) + row) * plan.destPitch +
                                 static_cast<std::size_t>(plan.destX) * sizeof(DestPixel);
        for (std::size_t column = 0; column < plan.cSourceColumns.size(); ++column) {
            if (plan.cSourceColumns[column] < 0) {
                continue;
            }
            SourcePixel raw;
            // Pixels are read and written through memcpy, so no line or pixel needs aligning to
            // its type.
            std::memcpy(
                &raw,
                sourceLine + static_cast<std::size_t>(plan.cSourceColumns[column]) * sizeof(raw),
                sizeof(raw));
            // Masking drops XRGB's unused byte before the key test, matching how SetColorKey
            // stores the key.
            const std::uint32_t pixel = raw & plan.sourceMask;
            if (plan.key && pixel == *plan.key) {
                continue;
            }
            const auto out = static_cast<DestPixel>(convert(pixel));
            std::memcpy(destLine + column * sizeof(out), &out, sizeof(out));
        }
    }
}

std::uint32_t Rgb565ToXrgb(std::uint32_t pixel) {
    return MapRgbIn(PixelFormat::Xrgb8888, GetRgbIn(PixelFormat::Rgb565, pixel));
}

std::uint32_t XrgbToRgb565(std::uint32_t pixel) {
    // Keeps the top 5, 6 and 5 bits of red, green and blue from their places in XRGB, the same cut
    // as mapping an RGB colour into RGB565.
    return (pixel >> 8 & 0xF800) | (pixel >> 5 & 0x07E0) | (pixel >> 3 & 0x1F);
}

}  // namespace

struct Surface::BackEnd {
    // The SDL surface owns the pixel memory that Surface reads and writes through m_ptrPixels.
    SdlSurfacePtr surface;
};

Surface::Surface(PassKey, std::unique_ptr<BackEnd> backEnd, PixelFormat format)
    : m_ptrBackEnd(std::move(backEnd)),
      m_ptrPixels(static_cast<std::uint8_t*>(m_ptrBackEnd->surface->pixels)),
      m_nWidth(m_ptrBackEnd->surface->w),
      m_nHeight(m_ptrBackEnd->surface->h),
      m_nPitch(m_ptrBackEnd->surface->pitch),
      m_format(format) {
    // Blending would otherwise turn copies between surfaces into mixes.
    SDL_SetSurfaceBlendMode(m_ptrBackEnd->surface.get(), SDL_BLENDMODE_NONE);
}

Surface::~Surface() = default;

std::shared_ptr<Surface> Surface::Create(int width, int height, PixelFormat format) {
    // Sides below 1 or above kMaxSide are refused before any memory is asked for.
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
        return nullptr;
    }
    const int bits = format == PixelFormat::Xrgb8888 ? 32 : 16;
    SdlSurfacePtr raw(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, bits, SdlPixelFormat(format)));
    if (!raw) {
        return nullptr;
    }
    // A new surface starts as all zero bits, black in both formats.
    SDL_FillRect(raw.get(), nullptr, 0);
    return std::make_shared<Surface>(PassKey{}, std::make_unique<BackEnd>(BackEnd{std::move(raw)}),
                                     format);
}

std::shared_ptr<Surface> Surface::Load(const std::filesystem::path& realPath, PixelFormat format,
                                       std::string* error) {
    std::error_code problem;
    // Filesystem errors land in problem rather than throwing; a failed check reads as false and is
    // reported as not found.
    if (!std::filesystem::exists(realPath, problem)) {
        SetError(error, "file not found");
        return nullptr;
    }
    if (!std::filesystem::is_regular_file(realPath, problem)) {
        SetError(error, "not a file");
        return nullptr;
    }
    const std::uintmax_t size = std::filesystem::file_size(realPath, problem);
    // The size is checked before reading, so a huge file is never loaded into memory.
    if (problem || size > kMaxFileBytes) {
        SetError(error, problem ? "cannot read file" : "file too large");
        return nullptr;
    }
    std::ifstream in(realPath, std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(in), {});
    // Reading stops at end of file, which sets eof; only a failure without eof is an error.
    if (!in.good() && !in.eof()) {
        SetError(error, "cannot read file");
        return nullptr;
    }
    return Decode(bytes, format, error);
}

std::shared_ptr<Surface> Surface::Decode(std::string_view bytes, PixelFormat format,
                                         std::string* error) {
    // Fewer than 4 bytes cannot hold the 4-byte GIF or PNG signatures this code checks.
    if (bytes.size() < 4) {
        SetError(error, bytes.empty() ? "empty file" : "not a picture");
        return nullptr;
    }

    // Only the decoder of the kind the file's first bytes name sees it: left
    // to guess, SDL_image would hand any file to every decoder it has (SVG,
    // TGA, XCF, ...), far more code than a title's pictures and the game's
    // own screenshots (PNG) need.
    const auto startsWith = [&](std::string_view magic) { return bytes.starts_with(magic); };
    const bool isJpeg = startsWith("\xFF\xD8");
    const bool isGif = startsWith("GIF8");
    const bool isPng = startsWith("\x89PNG");
    if (!startsWith("BM") && !isJpeg && !isGif && !isPng) {
        SetError(error, "not a bitmap, JPEG, GIF or PNG picture");
        return nullptr;
    }
    // A header can claim any size; the pixels are never made room for unless
    // the sides are sane.
    const std::optional<PictureSides> sides = DeclaredPictureSides(bytes);
    // When the header gives no sides, decoding goes ahead and the decoded size is checked
    // afterwards.
    if (sides && (sides->width > kMaxSide || sides->height > kMaxSide)) {
        SetError(error, "picture too large");
        return nullptr;
    }
    // JPEG and GIF are checked whole before any decoder sees them.
    if (isJpeg && !JpegIsWhole(bytes)) {
        SetError(error, "truncated JPEG");
        return nullptr;
    }
    if (isGif && !GifIsWhole(bytes)) {
        SetError(error, "truncated or damaged GIF");
        return nullptr;
    }

    // Decode can be called with bytes that did not come through Load; the limit also keeps the
    // size within the int that SDL_RWFromConstMem takes.
    if (bytes.size() > kMaxFileBytes) {
        SetError(error, "file too large");
        return nullptr;
    }
    // None of the loaders is asked to close the stream, so it is closed once here, whether or not
    // decoding worked.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SdlSurfacePtr decoded(isJpeg  ? IMG_LoadJPG_RW(stream)
                          : isGif ? IMG_LoadGIF_RW(stream)
                          : isPng ? IMG_LoadPNG_RW(stream)
                                  : SDL_LoadBMP_RW(stream, 0));
    SDL_RWclose(stream);
    if (!decoded) {
        SetError(error, std::string("unreadable picture: ") + SDL_GetError());
        return nullptr;
    }
    if (decoded->w > kMaxSide || decoded->h > kMaxSide) {
        SetError(error, "picture too large");
        return nullptr;
    }
    // A GIF's own transparent index is not the engine's key; keep its real colour.
    SDL_SetColorKey(decoded.get(), SDL_FALSE, 0);
    // The decoded picture is turned into the caller's pixel format; the surface is then built on
    // this converted copy and the decoded one is freed.
    SdlSurfacePtr converted(SDL_ConvertSurfaceFormat(decoded.get(), SdlPixelFormat(format), 0));
    if (!converted) {
        SetError(error, std::string("cannot convert picture: ") + SDL_GetError());
        return nullptr;
    }
    auto surface = std::make_shared<Surface>(
        PassKey{}, std::make_unique<BackEnd>(BackEnd{std::move(converted)}), format);
    if (format == PixelFormat::Xrgb8888) {
        // Converters may fill the unused byte; clear it once so raw pixels match MapRgb.
        for (int y = 0; y < surface->Height(); ++y) {
            std::uint8_t* line = surface->m_ptrPixels + surface->Offset(0, y);
            for (int x = 0; x < surface->Width(); ++x) {
                std::uint32_t pixel;
                std::memcpy(&pixel, line + static_cast<std::size_t>(x) * 4, sizeof(pixel));
                pixel &= 0x00FFFFFFu;
                std::memcpy(line + static_cast<std::size_t>(x) * 4, &pixel, sizeof(pixel));
            }
        }
    }
    // Every decoded picture is keyed on kTransparentColor mapped into its own format, so pixels of
    // that colour are skipped in keyed copies.
    surface->SetColorKey(surface->MapRgb(kTransparentColor));
    return surface;
}

std::size_t Surface::Offset(int x, int y) const {
    // No bounds check: callers check or clip x and y first.
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(Pitch()) +
           static_cast<std::size_t>(x) * static_cast<std::size_t>(BytesPerPixel());
}

std::uint32_t Surface::PixelMask() const {
    return MaskOf(m_format);
}

std::uint32_t Surface::MapRgb(RgbColor color) const {
    return MapRgbIn(m_format, color);
}

RgbColor Surface::GetRgb(std::uint32_t pixel) const {
    return GetRgbIn(m_format, pixel);
}

void Surface::BeforeDirectAccess() {
    if (m_ptrRecorder != nullptr) {
        DrawRecorder* recorder = m_ptrRecorder;
        // The recorder is cleared before HandBackPixels is called, so any draw on this surface
        // during that call goes to the pixels, not back to the recorder.
        m_ptrRecorder = nullptr;
        recorder->HandBackPixels();
    }
    ++m_nVersion;
}

const OpaqueRuns& Surface::Runs() const {
    // The runs are rebuilt lazily, only when the version moved since the last build. Every caller
    // in this code asks only while a key is set, so the 0 used without a key is never relied on.
    if (!m_ptrRuns || m_nRunsVersion != m_nVersion) {
        m_ptrRuns = std::make_unique<OpaqueRuns>(m_ptrPixels, Width(), Height(),
                                                 static_cast<std::size_t>(Pitch()), BytesPerPixel(),
                                                 PixelMask(), m_nColorKey.value_or(0));
        m_nRunsVersion = m_nVersion;
    }
    return *m_ptrRuns;
}

bool Surface::IsOpaque(const PixelRect& rect) const {
    // The far-edge tests subtract from the size, so huge positions or sides cannot overflow.
    // Without a key every pixel counts as opaque.
    if (rect.x < 0 || rect.y < 0 || rect.width <= 0 || rect.height <= 0 ||
        rect.x > Width() - rect.width || rect.y > Height() - rect.height) {
        return false;
    }
    return !m_nColorKey || Runs().Covers(rect);
}

void Surface::SetColorKey(std::optional<std::uint32_t> pixel) {
    // The version is bumped because the cached runs depend on the key as well as the pixels.
    ++m_nVersion;
    if (pixel) {
        m_nColorKey = *pixel & PixelMask();
        SDL_SetColorKey(m_ptrBackEnd->surface.get(), SDL_TRUE, *m_nColorKey);
    } else {
        m_nColorKey.reset();
        SDL_SetColorKey(m_ptrBackEnd->surface.get(), SDL_FALSE, 0);
    }
}

void Surface::Fill(std::uint32_t pixel) {
    FillRect({0, 0, Width(), Height()}, pixel);
}

void Surface::FillRect(const PixelRect& rect, std::uint32_t pixel) {
    if (m_ptrRecorder != nullptr) {
        // The recorder gets the rectangle unclipped, with the pixel already masked.
        m_ptrRecorder->RecordFill(rect, pixel & PixelMask());
        return;
    }
    const PixelBounds bounds = ClipToSurface(rect, Width(), Height(), m_clip);
    if (bounds.Empty()) {
        return;
    }
    const auto [left, right, top, bottom] = bounds;
    // The version moves only when some pixel is really written.
    ++m_nVersion;
    FillArea({left, top, right - left, bottom - top}, pixel & PixelMask());
}

// A plain loop the compiler widens; SDL's fill is several times slower here.
void Surface::FillArea(const PixelRect& area, std::uint32_t pixel) {
    // No clipping here: callers pass an area already inside the surface. RGB565 stores the low 16
    // bits of the pixel.
    for (int y = area.y; y < area.y + area.height; ++y) {
        std::uint8_t* line = m_ptrPixels + Offset(area.x, y);
        if (m_format == PixelFormat::Xrgb8888) {
            std::fill_n(reinterpret_cast<std::uint32_t*>(line), area.width, pixel);
        } else {
            std::fill_n(reinterpret_cast<std::uint16_t*>(line), area.width,
                        static_cast<std::uint16_t>(pixel));
        }
    }
}

std::uint32_t Surface::GetPixel(int x, int y) const {
    // Outside the surface the answer is 0; inside, XRGB values come back masked.
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) {
        return 0;
    }
    const std::uint8_t* at = m_ptrPixels + Offset(x, y);
    if (m_format == PixelFormat::Xrgb8888) {
        std::uint32_t pixel;
        std::memcpy(&pixel, at, sizeof(pixel));
        return pixel & PixelMask();
    }
    std::uint16_t pixel;
    std::memcpy(&pixel, at, sizeof(pixel));
    return pixel;
}

void Surface::SetPixel(int x, int y, std::uint32_t pixel) {
    // Writes outside the surface are dropped before the recorder is disturbed or the version
    // bumped.
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) {
        return;
    }
    BeforeDirectAccess();
    std::uint8_t* at = m_ptrPixels + Offset(x, y);
    if (m_format == PixelFormat::Xrgb8888) {
        const std::uint32_t value = pixel & PixelMask();
        std::memcpy(at, &value, sizeof(value));
    } else {
        const auto value = static_cast<std::uint16_t>(pixel);
        std::memcpy(at, &value, sizeof(value));
    }
}

void Surface::Blit(const Surface& source, const PixelRect& sourceRect, int destX, int destY,
                   bool useSourceKey) {
    if (&source == this) {
        // A surface copied onto itself is first cloned, so overlapping source and destination read
        // the pixels as they were. If the clone cannot be made, nothing is drawn.
        BeforeDirectAccess();
        if (const auto copy = Clone(m_format)) {
            Blit(*copy, sourceRect, destX, destY, useSourceKey);
        }
        return;
    }
    if (m_ptrRecorder != nullptr) {
        // The recorded destination takes the source rectangle's size, unclipped.
        m_ptrRecorder->RecordCopy(source, sourceRect,
                                  {destX, destY, sourceRect.width, sourceRect.height}, useSourceKey,
                                  false);
        return;
    }
    // Differing formats go through the sampling copy, which converts each pixel; at equal sizes
    // each source pixel maps to one destination pixel.
    if (source.m_format != m_format) {
        CopyPixels(source, sourceRect, {destX, destY, sourceRect.width, sourceRect.height},
                   useSourceKey);
        return;
    }
    CopySameFormat(source, sourceRect, destX, destY, useSourceKey);
}

// Our own copy: SDL's keyed copy tests every pixel, and leaving a keyed
// source's key out throws away SDL's prepared copy each time.
void Surface::CopySameFormat(const Surface& source, const PixelRect& sourceRect, int destX,
                             int destY, bool useSourceKey) {
    std::int64_t sourceX = sourceRect.x;
    std::int64_t sourceY = sourceRect.y;
    std::int64_t toX = destX;
    std::int64_t toY = destY;
    std::int64_t width = sourceRect.width;
    std::int64_t height = sourceRect.height;
    // Example: a 10-wide source drawn at x -4 on a 20-wide surface keeps source columns 4 to 9 at
    // destination 0 to 5.
    if (!ClipSpan(sourceX, toX, width, source.Width(), Width()) ||
        !ClipSpan(sourceY, toY, height, source.Height(), Height())) {
        return;
    }
    if (m_clip) {
        // The clip rectangle narrows only the destination side, moving the source start along by
        // the same cut.
        NarrowSpan(toX, sourceX, width, m_clip->x, m_clip->width);
        NarrowSpan(toY, sourceY, height, m_clip->y, m_clip->height);
        if (width <= 0 || height <= 0) {
            return;
        }
    }
    ++m_nVersion;
    const auto bytes = static_cast<std::size_t>(BytesPerPixel());
    const auto sourcePitch = static_cast<std::size_t>(source.Pitch());
    const auto destPitch = static_cast<std::size_t>(Pitch());
    const std::uint8_t* from = source.m_ptrPixels +
                               static_cast<std::size_t>(sourceY) * sourcePitch +
                               static_cast<std::size_t>(sourceX) * bytes;
    std::uint8_t* to = m_ptrPixels + static_cast<std::size_t>(toY) * destPitch +
                       static_cast<std::size_t>(toX) * bytes;
    // With the key in use, only the opaque runs of the source rectangle are copied; keyed pixels
    // leave the destination as it was.
    if (useSourceKey && source.m_nColorKey) {
        const PixelRect inside{static_cast<int>(sourceX), static_cast<int>(sourceY),
                               static_cast<int>(width), static_cast<int>(height)};
        source.Runs().Copy(source.m_ptrPixels, sourcePitch, inside, to, destPitch);
        return;
    }
    const auto rowBytes = static_cast<std::size_t>(width) * bytes;
    // Without a key each row is copied whole, one row of pitch at a time on each side.
    for (std::int64_t row = 0; row < height; ++row) {
        std::memmove(to + static_cast<std::size_t>(row) * destPitch,
                     from + static_cast<std::size_t>(row) * sourcePitch, rowBytes);
    }
}

void Surface::StretchBlit(const Surface& source, const PixelRect& sourceRect,
                          const PixelRect& destRect, bool useSourceKey) {
    if (&source == this) {
        BeforeDirectAccess();
        if (const auto copy = Clone(m_format)) {
            StretchBlit(*copy, sourceRect, destRect, useSourceKey);
        }
        return;
    }
    if (m_ptrRecorder != nullptr) {
        m_ptrRecorder->RecordCopy(source, sourceRect, destRect, useSourceKey, true);
        return;
    }
    // Stretches, and copies between formats from Blit, all take the sampling path, even when the
    // sizes match.
    CopyPixels(source, sourceRect, destRect, useSourceKey);
}

void Surface::CopyPixels(const Surface& source, const PixelRect& sourceRect,
                         const PixelRect& destRect, bool useSourceKey) {
    // An empty source or destination rectangle draws nothing and leaves the version alone.
    if (sourceRect.width <= 0 || sourceRect.height <= 0 || destRect.width <= 0 ||
        destRect.height <= 0) {
        return;
    }
    const PixelBounds bounds = ClipToSurface(destRect, Width(), Height(), m_clip);
    if (bounds.Empty()) {
        return;
    }
    const auto [left, right, top, bottom] = bounds;
    ++m_nVersion;
    // A one-pixel picture stretched over a frame, as virtual frames are, is a fill.
    if (sourceRect.width == 1 && sourceRect.height == 1 && sourceRect.x >= 0 && sourceRect.y >= 0 &&
        sourceRect.x < source.Width() && sourceRect.y < source.Height()) {
        const std::uint32_t pixel = source.GetPixel(sourceRect.x, sourceRect.y);
        // A keyed pixel draws nothing at all.
        if (useSourceKey && source.m_nColorKey && pixel == *source.m_nColorKey) {
            return;
        }
        std::uint32_t converted = pixel;
        if (source.m_format != m_format) {
            // Conversion goes only from one format to the other, as the two formats are all that
            // exist here.
            converted =
                m_format == PixelFormat::Xrgb8888 ? Rgb565ToXrgb(pixel) : XrgbToRgb565(pixel);
        }
        FillArea({left, top, right - left, bottom - top}, converted);
        return;
    }
    CopyPlan plan;
    plan.source = source.Pixels();
    plan.sourcePitch = static_cast<std::size_t>(source.Pitch());
    plan.dest = m_ptrPixels;
    plan.destPitch = static_cast<std::size_t>(Pitch());
    plan.destX = left;
    plan.destY = top;
    plan.sourceMask = source.PixelMask();
    if (useSourceKey) {
        // The stored key is already masked, matching the masked pixels the copy compares against
        // it.
        plan.key = source.m_nColorKey;
    }
    // Example: destRect at x -2, width 4, over a 2-wide source gives left 0, and columns 0 and 1
    // take indices 2 and 3, both source column 1.
    for (int x = left; x < right; ++x) {
        plan.cSourceColumns.push_back(Sample(std::int64_t{x} - destRect.x, destRect.width,
                                             sourceRect.x, sourceRect.width, source.Width()));
    }
    for (int y = top; y < bottom; ++y) {
        plan.cSourceRows.push_back(Sample(std::int64_t{y} - destRect.y, destRect.height,
                                          sourceRect.y, sourceRect.height, source.Height()));
    }
    const auto same = [](std::uint32_t pixel) { return pixel; };
    // Each pair of formats gets its own typed copy, so the pixel sizes are fixed at compile time.
    if (source.m_format == PixelFormat::Xrgb8888) {
        if (m_format == PixelFormat::Xrgb8888) {
            CopyWith<std::uint32_t, std::uint32_t>(plan, same);
        } else {
            CopyWith<std::uint32_t, std::uint16_t>(plan, XrgbToRgb565);
        }
    } else if (m_format == PixelFormat::Xrgb8888) {
        CopyWith<std::uint16_t, std::uint32_t>(plan, Rgb565ToXrgb);
    } else {
        CopyWith<std::uint16_t, std::uint16_t>(plan, same);
    }
}

bool Surface::SaveBitmap(const std::filesystem::path& realPath, std::string* error) const {
    // Every pixel is read back as RGB, so both formats save as 24-bit colour; the key is not
    // saved.
    const std::string bytes =
        EncodeBitmap24(Width(), Height(), [this](int x, int y) { return GetRgb(GetPixel(x, y)); });
    return ReplaceWholeFile(realPath, bytes, error);
}

std::shared_ptr<Surface> Surface::Clone(PixelFormat format) const {
    auto copy = Create(Width(), Height(), format);
    if (!copy) {
        return nullptr;
    }
    // The copy is made without the key, so keyed pixels are carried over too.
    copy->Blit(*this, {0, 0, Width(), Height()}, 0, 0, false);
    if (m_nColorKey) {
        // The key is carried as a colour and mapped into the new format, so a clone in the other
        // format keys the same colour.
        copy->SetColorKey(copy->MapRgb(GetRgb(*m_nColorKey)));
    }
    return copy;
}

}  // namespace oppelby
