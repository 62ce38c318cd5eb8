/*
 * Turns the lines of a picture source into a canvas or a list of mistakes. Draw strips comments,
 * splits each line into words and hands every non-blank line to Perform. Perform looks the command
 * up in kShapes, checks how many words follow, parses them as whole numbers and then draws. A
 * Cursor carries state from line to line, so order matters: size must come first, offset and color
 * stay in force for later lines, and text uses fonts that FontOfHeight opens once per height and
 * keeps in the PictureSource. Reading goes on after a mistake so that every mistake is reported
 * with its line.
 */
#include "PictureSource.h"

#include <cmath>
#include <string_view>

#include "core/NumberRules.h"
#include "core/TextCompare.h"
#include "core/TextWords.h"
#include "platform/Surface.h"

namespace oppelby::maker {
namespace {

// What each command takes after its name: how many whole numbers, and whether
// text follows them.
struct CommandShape {
    std::string_view name;
    // For text and polygon this is a minimum rather than an exact count. Perform's word-count
    // check requires more than 3 words after text, and an even count of at least 6 after polygon.
    std::size_t numbers;
    // Quoted whole in the message Perform gives when the number of words is wrong.
    std::string_view usage;
};

// FindShape searches this list in order and compares names regardless of case, so "RECT" and
// "rect" are the same command.
constexpr CommandShape kShapes[] = {
    {"size", 2, "size W H"},
    {"color", 3, "color R G B"},
    {"rect", 4, "rect X Y W H"},
    {"frame", 5, "frame X Y W H T"},
    {"ellipse", 4, "ellipse CX CY RX RY"},
    {"ring", 5, "ring CX CY RX RY T"},
    {"polygon", 6, "polygon X1 Y1 X2 Y2 X3 Y3 [...]"},
    {"line", 5, "line X1 Y1 X2 Y2 T"},
    {"text", 3, "text X Y SIZE TEXT..."},
    {"offset", 2, "offset DX DY"},
    {"clear", 4, "clear X Y W H"},
};

const CommandShape* FindShape(std::string_view name) {
    for (const CommandShape& shape : kShapes) {
        if (EqualsIgnoreCase(shape.name, name)) {
            return &shape;
        }
    }
    // Perform reports an unknown command when it gets nullptr.
    return nullptr;
}

// Any whole number that keeps shapes far from overflowing int arithmetic.
constexpr double kLargestNumber = 1 << 20;

// Accepts a word only if all of it is a number with a whole value no further than 1 << 20
// (1048576) from zero: "7" gives 7, while "2.5", "12px" and "2000000" give nothing.
std::optional<int> WholeNumber(std::string_view word) {
    const ParsedNumber parsed = ParseLeadingNumber(word);
    if (!parsed.hasDigits || parsed.hasTrailingText || parsed.value != std::floor(parsed.value) ||
        std::fabs(parsed.value) > kLargestNumber) {
        return std::nullopt;
    }
    // The cast is exact because the value has been checked to be whole and in range.
    return static_cast<int>(parsed.value);
}

// The text after the first `count` words of a line, as written (inner spaces kept).
std::string TextAfterWords(std::string_view line, std::size_t count) {
    std::size_t at = 0;
    // Each round skips spaces or tabs and then one word. With count 4 on "text 10 20 16  Hi
    // there" it stops after "16", and the trim leaves "Hi  there" with its inner spaces.
    for (std::size_t word = 0; word < count; ++word) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) {
            ++at;
        }
        while (at < line.size() && line[at] != ' ' && line[at] != '\t') {
            ++at;
        }
    }
    // If the line has fewer than count words, at reaches the end and the result is empty.
    return std::string(TrimSpaces(line.substr(at)));
}

}  // namespace

// Where the reader stands: the line, the canvas once sized, the colour and
// the offset in force, and the mistakes found so far.
struct PictureSource::Cursor {
    // The 1-based number of the line being performed; Problem tags each mistake with it.
    int line = 0;
    // The current line with its comment removed, set by Draw before each Perform; only the text
    // command reads it, to get its words as written.
    std::string_view text;
    // Cleared and refilled by Perform for each command. For text it holds only X, Y and SIZE.
    std::vector<int> numbers;
    std::optional<PictureCanvas> canvas;
    // Empty until a valid color line, and emptied again when color names the key colour. Drawing
    // commands after that are refused rather than using an older colour.
    std::optional<RgbColor> color;
    // Set by offset, replacing any earlier offset rather than adding to it. X and Y add it to
    // positions only, never to widths, radii or thicknesses.
    int offsetX = 0;
    int offsetY = 0;
    std::vector<SourceProblem> problems;

    void Problem(std::string message) { problems.push_back({line, std::move(message)}); }
    int X(std::size_t index) const { return numbers[index] + offsetX; }
    int Y(std::size_t index) const { return numbers[index] + offsetY; }
    // The numbers from index on must be at least least; names them when not.
    bool AtLeast(std::size_t index, int least, std::string_view what) {
        // Checks only the number at index. On "rect 0 0 0 5", AtLeast(2, 1, "the width") records
        // "the width must be at least 1, not 0" and returns false, so the && chain at the caller
        // skips the later checks and the drawing.
        if (numbers[index] < least) {
            Problem(std::string(what) + " must be at least " + std::to_string(least) + ", not " +
                    std::to_string(numbers[index]));
            return false;
        }
        return true;
    }
};

// The cursor is local, so each call starts with no canvas, colour or offset, while fonts opened by
// earlier calls stay cached.
PictureResult PictureSource::Draw(const std::vector<std::string>& lines) {
    Cursor cursor;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        // Lines are counted from 1, blank ones included, so messages match the file.
        cursor.line = static_cast<int>(index) + 1;
        cursor.text = WithoutComment(lines[index]);
        const std::vector<std::string> words = SplitWords(cursor.text);
        if (!words.empty()) {
            Perform(words, cursor);
        }
    }
    if (!cursor.canvas && cursor.problems.empty()) {
        cursor.line = 1;
        cursor.Problem("the source draws nothing: it needs \"size W H\" first");
    }
    PictureResult result;
    result.problems = std::move(cursor.problems);
    // Any mistake means no canvas at all, even if other lines drew fine.
    if (result.problems.empty()) {
        result.canvas = std::move(cursor.canvas);
    }
    return result;
}

void PictureSource::Perform(const std::vector<std::string>& words, Cursor& cursor) {
    const CommandShape* shape = FindShape(words[0]);
    if (shape == nullptr) {
        cursor.Problem("unknown command \"" + words[0] +
                       "\" (size, color, rect, frame, ellipse, ring, polygon, line, text, "
                       "offset, clear)");
        return;
    }
    const bool isText = shape->name == "text";
    const bool isPolygon = shape->name == "polygon";
    const std::size_t given = words.size() - 1;
    // Text needs more than three words after its name (X, Y, SIZE and some text). Polygon needs an
    // even count of at least six, that is three or more corners. Every other command needs exactly
    // its count, so "polygon 0 0 5 0 5", with five numbers, fails here.
    if ((isText && given <= shape->numbers) || (isPolygon && (given < 6 || given % 2 != 0)) ||
        (!isText && !isPolygon && given != shape->numbers)) {
        cursor.Problem("\"" + words[0] + "\" is written \"" + std::string(shape->usage) + "\"");
        return;
    }
    // For text only X, Y and SIZE are parsed; the words after them are read later from
    // cursor.text.
    const std::size_t numberCount = isText ? shape->numbers : given;
    cursor.numbers.clear();
    for (std::size_t i = 1; i <= numberCount; ++i) {
        const std::optional<int> number = WholeNumber(words[i]);
        // Stops at the first bad number, so a line gives at most one such message.
        if (!number) {
            cursor.Problem("\"" + words[i] + "\" is not a whole number of pixels");
            return;
        }
        cursor.numbers.push_back(*number);
    }

    // Size is handled before the canvas check because it is what creates the canvas. A second size
    // is refused rather than resizing the canvas.
    if (shape->name == "size") {
        if (cursor.canvas) {
            cursor.Problem("the size is given twice");
        } else if (cursor.AtLeast(0, 1, "the width") && cursor.AtLeast(1, 1, "the height")) {
            if (cursor.numbers[0] > PictureCanvas::kMaxSide ||
                cursor.numbers[1] > PictureCanvas::kMaxSide) {
                cursor.Problem("a picture is at most " + std::to_string(PictureCanvas::kMaxSide) +
                               " pixels on each side");
            } else {
                cursor.canvas.emplace(cursor.numbers[0], cursor.numbers[1]);
            }
        }
        return;
    }
    // Every command other than size needs the canvas, including offset and color, which do not
    // draw.
    if (!cursor.canvas) {
        cursor.Problem("\"size W H\" must come before \"" + words[0] + "\"");
        return;
    }
    if (shape->name == "offset") {
        cursor.offsetX = cursor.numbers[0];
        cursor.offsetY = cursor.numbers[1];
        return;
    }
    if (shape->name == "color") {
        for (std::size_t i = 0; i < 3; ++i) {
            // Each component is checked before the cast to uint8_t, so 256 is refused rather than
            // wrapping to 0.
            if (cursor.numbers[i] < 0 || cursor.numbers[i] > 255) {
                cursor.Problem("a colour component is 0 to 255, not " +
                               std::to_string(cursor.numbers[i]));
                return;
            }
        }
        const RgbColor color{static_cast<std::uint8_t>(cursor.numbers[0]),
                             static_cast<std::uint8_t>(cursor.numbers[1]),
                             static_cast<std::uint8_t>(cursor.numbers[2])};
        if (color == kTransparentColor) {
            cursor.Problem(
                "200 200 200 is the key colour, which the game shows as transparent; pick "
                "another colour, or use \"clear\" to cut holes");
            cursor.color.reset();
            return;
        }
        cursor.color = color;
        return;
    }
    PictureCanvas& canvas = *cursor.canvas;
    // Clear paints the key colour itself, so it works before any color line and ignores the
    // current colour.
    if (shape->name == "clear") {
        if (cursor.AtLeast(2, 1, "the width") && cursor.AtLeast(3, 1, "the height")) {
            canvas.FillRect(cursor.X(0), cursor.Y(1), cursor.numbers[2], cursor.numbers[3],
                            kTransparentColor);
        }
        return;
    }
    if (!cursor.color) {
        cursor.Problem("\"color R G B\" must come before \"" + words[0] + "\"");
        return;
    }
    const RgbColor color = *cursor.color;
    if (shape->name == "rect") {
        if (cursor.AtLeast(2, 1, "the width") && cursor.AtLeast(3, 1, "the height")) {
            canvas.FillRect(cursor.X(0), cursor.Y(1), cursor.numbers[2], cursor.numbers[3], color);
        }
    } else if (shape->name == "frame") {
        if (cursor.AtLeast(2, 1, "the width") && cursor.AtLeast(3, 1, "the height") &&
            cursor.AtLeast(4, 1, "the thickness")) {
            canvas.FrameRect(cursor.X(0), cursor.Y(1), cursor.numbers[2], cursor.numbers[3],
                             cursor.numbers[4], color);
        }
    } else if (shape->name == "ellipse") {
        if (cursor.AtLeast(2, 1, "the radius RX") && cursor.AtLeast(3, 1, "the radius RY")) {
            canvas.FillEllipse(cursor.X(0), cursor.Y(1), cursor.numbers[2], cursor.numbers[3],
                               color);
        }
    } else if (shape->name == "ring") {
        if (cursor.AtLeast(2, 1, "the radius RX") && cursor.AtLeast(3, 1, "the radius RY") &&
            cursor.AtLeast(4, 1, "the thickness")) {
            canvas.Ring(cursor.X(0), cursor.Y(1), cursor.numbers[2], cursor.numbers[3],
                        cursor.numbers[4], color);
        }
    } else if (shape->name == "polygon") {
        // Numbers are taken in pairs as X Y corners, each shifted by the offset. The word-count
        // check guarantees that no number is left unpaired.
        std::vector<CanvasPoint> corners;
        for (std::size_t i = 0; i + 1 < cursor.numbers.size(); i += 2) {
            corners.push_back({cursor.X(i), cursor.Y(i + 1)});
        }
        canvas.FillPolygon(corners, color);
    } else if (shape->name == "line") {
        // Only the thickness is checked; the two end points may be anywhere, even the same pixel.
        if (cursor.AtLeast(4, 1, "the thickness")) {
            canvas.Line({cursor.X(0), cursor.Y(1)}, {cursor.X(2), cursor.Y(3)}, cursor.numbers[4],
                        color);
        }
    } else if (isText) {
        // A text size below 4 is refused before any font is opened.
        if (!cursor.AtLeast(2, 4, "the text size")) {
            return;
        }
        std::string error;
        // Either step can fail and leave its reason in error, which becomes the problem. If no
        // font is found, nothing is rendered.
        const Font* font = FontOfHeight(cursor.numbers[2], &error);
        std::optional<TextMask> mask;
        if (font != nullptr) {
            // The text starts after the fourth word: "text", X, Y and SIZE.
            mask = font->Render(TextAfterWords(cursor.text, 4), &error);
        }
        if (!mask) {
            cursor.Problem(error);
            return;
        }
        canvas.Stamp(*mask, cursor.X(0), cursor.Y(1), color);
    }
}

const Font* PictureSource::FontOfHeight(int lineHeight, std::string* error) {
    // Fonts are cached by line height for the life of the PictureSource, so each size is opened
    // once. A failed open is not cached, so the next text line of that size tries again.
    auto found = m_cFonts.find(lineHeight);
    if (found == m_cFonts.end()) {
        std::unique_ptr<Font> font = Font::Open(kFontFamily, true, lineHeight, error);
        if (!font) {
            return nullptr;
        }
        found = m_cFonts.emplace(lineHeight, std::move(font)).first;
    }
    return found->second.get();
}

}  // namespace oppelby::maker
