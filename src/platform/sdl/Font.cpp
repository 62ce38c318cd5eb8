#include "platform/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>

namespace oppelby {
namespace {

void Fail(std::string* error, std::string text) {
    if (error != nullptr) {
        *error = std::move(text);
    }
}

// The file and face index fontconfig picks for the family and weight; it
// always picks something, falling back to a similar face.
std::optional<std::pair<std::string, int>> MatchFace(std::string_view family, bool bold) {
    // A configuration of our own, destroyed after the match: the library's
    // shared one is never freed and would show as a leak in checked builds.
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (config == nullptr) {
        return std::nullopt;
    }
    const std::string familyText(family);
    FcPattern* pattern = FcPatternCreate();
    if (pattern == nullptr) {
        FcConfigDestroy(config);
        return std::nullopt;
    }
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(familyText.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    if (match == nullptr) {
        FcConfigDestroy(config);
        return std::nullopt;
    }
    std::optional<std::pair<std::string, int>> found;
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file != nullptr) {
        if (FcPatternGetInteger(match, FC_INDEX, 0, &index) != FcResultMatch) {
            index = 0;
        }
        found = std::make_pair(std::string(reinterpret_cast<const char*>(file)), index);
    }
    FcPatternDestroy(match);
    FcConfigDestroy(config);
    return found;
}

}  // namespace

// Holds the library open as long as a face of it lives.
struct Font::Face {
    TTF_Font* font = nullptr;

    ~Face() {
        if (font != nullptr) {
            TTF_CloseFont(font);
        }
        TTF_Quit();
    }
};

std::unique_ptr<Font> Font::Open(std::string_view family, bool bold, int lineHeight,
                                 std::string* error) {
    if (lineHeight < 1) {
        Fail(error, "a line height must be at least one pixel");
        return nullptr;
    }
    const auto match = MatchFace(family, bold);
    if (!match) {
        Fail(error, "no installed font matches \"" + std::string(family) + "\"");
        return nullptr;
    }
    if (TTF_Init() != 0) {
        Fail(error, std::string("cannot start the font library: ") + TTF_GetError());
        return nullptr;
    }
    auto face = std::make_unique<Face>();
    // Line height is about 1.15 times the point size for common faces: start
    // just below and walk to the largest size that still fits.
    int points = std::max(1, lineHeight * 7 / 8);
    face->font = TTF_OpenFontIndex(match->first.c_str(), points, match->second);
    if (face->font == nullptr) {
        Fail(error, "cannot open " + match->first + ": " + TTF_GetError());
        return nullptr;
    }
    const auto heightAt = [&face](int size) {
        TTF_SetFontSize(face->font, size);
        return TTF_FontHeight(face->font);
    };
    while (points > 1 && heightAt(points) > lineHeight) {
        --points;
    }
    while (heightAt(points + 1) <= lineHeight) {
        ++points;
    }
    const int height = heightAt(points);
    if (height > lineHeight || height < 1) {
        Fail(error, "no size of " + match->first + " fits a line of " + std::to_string(lineHeight) +
                        " pixels");
        return nullptr;
    }
    return std::make_unique<Font>(PassKey{}, std::move(face), match->first, height);
}

Font::Font(PassKey, std::unique_ptr<Face> face, std::string filePath, int lineHeight)
    : m_ptrFace(std::move(face)), m_strFilePath(std::move(filePath)), m_nLineHeight(lineHeight) {}

Font::~Font() = default;

std::optional<TextMask> Font::Render(std::string_view utf8, std::string* error) const {
    if (utf8.empty()) {
        Fail(error, "no text to render");
        return std::nullopt;
    }
    const std::string text(utf8);
    // Solid rendering draws without anti-aliasing into an 8-bit surface whose
    // index 0 is the background and any other index the glyphs.
    SDL_Surface* rendered =
        TTF_RenderUTF8_Solid(m_ptrFace->font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (rendered == nullptr) {
        Fail(error, std::string("cannot render \"") + text + "\": " + TTF_GetError());
        return std::nullopt;
    }
    TextMask mask;
    mask.width = rendered->w;
    mask.height = rendered->h;
    mask.ink.assign(static_cast<std::size_t>(mask.width) * static_cast<std::size_t>(mask.height),
                    0);
    SDL_LockSurface(rendered);
    const auto* pixels = static_cast<const std::uint8_t*>(rendered->pixels);
    for (int y = 0; y < mask.height; ++y) {
        const std::uint8_t* row = pixels + static_cast<std::ptrdiff_t>(y) * rendered->pitch;
        for (int x = 0; x < mask.width; ++x) {
            mask.ink[static_cast<std::size_t>(y * mask.width + x)] = row[x] != 0 ? 1 : 0;
        }
    }
    SDL_UnlockSurface(rendered);
    SDL_FreeSurface(rendered);
    return mask;
}

}  // namespace oppelby
