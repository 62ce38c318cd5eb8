// Reading a picture source (".pic"): one drawing command a line on a canvas
// that starts as the key colour, turned into the finished picture or into the
// list of mistakes found, each with its line.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PictureCanvas.h"
#include "SourceProblem.h"
#include "platform/Font.h"

namespace oppelby::maker {

struct PictureResult {
    std::optional<PictureCanvas> canvas;  // only when there were no problems
    std::vector<SourceProblem> problems;
};

class PictureSource {
public:
    // The face every text is set in.
    static constexpr const char* kFontFamily = "Liberation Sans";

    PictureResult Draw(const std::vector<std::string>& lines);

private:
    struct Cursor;
    void Perform(const std::vector<std::string>& words, Cursor& cursor);
    const Font* FontOfHeight(int lineHeight, std::string* error);

    std::map<int, std::unique_ptr<Font>> m_cFonts;
};

}  // namespace oppelby::maker
