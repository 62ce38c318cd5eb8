// A picture in memory in one of the two screen pixel formats: loaded from a
// bitmap, JPEG or GIF file or made blank, drawn on with fills and (keyed,
// clipped, optionally scaled) copies, and saved as a 24-bit bitmap. Works
// without a display.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/ColorHex.h"
#include "platform/DrawRecorder.h"

namespace oppelby {

class OpaqueRuns;

// Xrgb8888 for the normal mode, Rgb565 for the 16-bit mode. An Xrgb8888
// pixel's top byte is always zero, so raw pixels compare equal to MapRgb.
enum class PixelFormat { Xrgb8888, Rgb565 };

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Pixels of this colour are transparent in every picture.
inline constexpr RgbColor kTransparentColor{200, 200, 200};

class Surface : public std::enable_shared_from_this<Surface> {
    struct PassKey {
        explicit PassKey() = default;
    };
    // The back-end's picture that owns the pixels; only the back-end sees inside.
    struct BackEnd;

public:
    static constexpr int kMaxSide = 16384;

    // Filled with black, no colour key. Nullptr for sides outside 1..kMaxSide.
    static std::shared_ptr<Surface> Create(int width, int height, PixelFormat format);
    // A bitmap (any depth SDL reads), JPEG, GIF or PNG, converted to format, with
    // kTransparentColor as its colour key (a GIF's own transparent index is not
    // used). Missing, unreadable, truncated or unrecognised files give nullptr
    // and, when error is given, a short reason.
    static std::shared_ptr<Surface> Load(const std::filesystem::path& realPath, PixelFormat format,
                                         std::string* error = nullptr);
    // The same from a file's bytes already read.
    static std::shared_ptr<Surface> Decode(std::string_view bytes, PixelFormat format,
                                           std::string* error = nullptr);

    Surface(PassKey, std::unique_ptr<BackEnd> backEnd, PixelFormat format);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }
    PixelFormat Format() const { return m_format; }

    // Rgb565 keeps the top 5/6/5 bits; GetRgb widens them back by repeating
    // the high bits, so white stays white.
    std::uint32_t MapRgb(RgbColor color) const;
    RgbColor GetRgb(std::uint32_t pixel) const;

    void SetColorKey(std::optional<std::uint32_t> pixel);
    std::optional<std::uint32_t> ColorKey() const { return m_nColorKey; }

    // Counts every change of the pixels or the key, so a drawer can tell a
    // picture it copied before from one that has changed since.
    std::uint64_t Version() const { return m_nVersion; }
    // While a recorder is set, fills and copies onto this surface go to it
    // instead of the pixels; direct access to the pixels hands them back.
    void SetRecorder(DrawRecorder* recorder) { m_ptrRecorder = recorder; }
    // Fills and copies onto this surface change only pixels inside the clip.
    void SetClip(std::optional<PixelRect> clip) { m_clip = clip; }
    // Whether every pixel of rect is inside the picture and not its key colour.
    bool IsOpaque(const PixelRect& rect) const;

    void Fill(std::uint32_t pixel);
    void FillRect(const PixelRect& rect, std::uint32_t pixel);

    // Copies sourceRect to (destX, destY). Parts outside either surface are
    // left out; the rest lands where it would have without clipping. With
    // useSourceKey the source's colour-key pixels are skipped; without it they
    // are copied like any other. The formats may differ; the source may be
    // this surface.
    void Blit(const Surface& source, const PixelRect& sourceRect, int destX, int destY,
              bool useSourceKey);
    // Scales sourceRect onto destRect by nearest neighbour, so key-colour
    // edges stay hard. Each destination pixel samples the source pixel under
    // its centre; samples outside the source leave the pixel alone.
    void StretchBlit(const Surface& source, const PixelRect& sourceRect, const PixelRect& destRect,
                     bool useSourceKey);

    // 0 outside the surface; writes outside are ignored.
    std::uint32_t GetPixel(int x, int y) const;
    void SetPixel(int x, int y, std::uint32_t pixel);
    // Taken for writing: counts as a change, and ends a recording.
    std::uint8_t* Pixels() {
        BeforeDirectAccess();
        return m_ptrPixels;
    }
    const std::uint8_t* Pixels() const { return m_ptrPixels; }
    int Pitch() const { return m_nPitch; }
    int BytesPerPixel() const { return m_format == PixelFormat::Xrgb8888 ? 4 : 2; }

    // Always a 24-bit bottom-up bitmap. Written beside the target and renamed
    // over it, so the old file stays whole if anything fails.
    bool SaveBitmap(const std::filesystem::path& realPath, std::string* error = nullptr) const;

    // A copy in format; a colour key carries over as the same colour.
    std::shared_ptr<Surface> Clone(PixelFormat format) const;

private:
    void CopyPixels(const Surface& source, const PixelRect& sourceRect, const PixelRect& destRect,
                    bool useSourceKey);
    void CopySameFormat(const Surface& source, const PixelRect& sourceRect, int destX, int destY,
                        bool useSourceKey);
    // The key's runs of the current pixels, made again after any change.
    const OpaqueRuns& Runs() const;
    void BeforeDirectAccess();
    void FillArea(const PixelRect& area, std::uint32_t pixel);  // inside, not recorded
    std::uint32_t PixelMask() const;
    std::size_t Offset(int x, int y) const;  // of an inside pixel, in bytes

    std::unique_ptr<BackEnd> m_ptrBackEnd;
    // Taken from the back-end once (its buffer never moves), so pixel loops
    // and size checks do not go through it.
    std::uint8_t* m_ptrPixels = nullptr;
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nPitch = 0;
    PixelFormat m_format;
    std::optional<std::uint32_t> m_nColorKey;
    std::uint64_t m_nVersion = 0;
    DrawRecorder* m_ptrRecorder = nullptr;
    std::optional<PixelRect> m_clip;
    mutable std::unique_ptr<OpaqueRuns> m_ptrRuns;
    mutable std::uint64_t m_nRunsVersion = 0;
};

}  // namespace oppelby
