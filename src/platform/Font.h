// Text in an installed font with hard edges, for pictures made from text (the
// title's picture maker, dialog texts): the face is found by family name and
// weight through fontconfig, so "Arial" finds a metric-compatible face, and
// glyphs are rendered without anti-aliasing, so every pixel is ink or not.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace oppelby {

// Which pixels of a rendered line of text the glyphs cover.
struct TextMask {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> ink;  // width * height, row by row: 1 ink, 0 none

    bool IsInk(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height &&
               ink[static_cast<std::size_t>(y * width + x)] != 0;
    }
};

class Font {
    struct PassKey {
        explicit PassKey() = default;
    };
    struct Face;

public:
    // The face of family in bold or regular weight, at the largest size whose
    // line height (ascent plus descent) is at most lineHeight pixels. Nothing,
    // with error (when given) set, when no face or size can be had.
    static std::unique_ptr<Font> Open(std::string_view family, bool bold, int lineHeight,
                                      std::string* error = nullptr);

    Font(PassKey, std::unique_ptr<Face> face, std::string filePath, int lineHeight);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The face file fontconfig chose.
    const std::string& FilePath() const { return m_strFilePath; }
    int LineHeight() const { return m_nLineHeight; }

    // One line of UTF-8 text, as high as the line height; the ascent is at
    // the top. Empty or unrenderable text gives nothing and sets error.
    std::optional<TextMask> Render(std::string_view utf8, std::string* error = nullptr) const;

private:
    std::unique_ptr<Face> m_ptrFace;
    std::string m_strFilePath;
    int m_nLineHeight = 0;
};

}  // namespace oppelby
