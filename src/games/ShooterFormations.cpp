/*
 * Reads the shooter's formation file into lists of points. SplitAtSpaces first cuts the whole text
 * into pieces at spaces, and each piece keeps the line it starts on. ReadShooterFormations then
 * walks those pieces: each pair becomes one point, clamped onto the field, and each "*" closes the
 * current formation. Every problem is reported with its line and read past, so a bad file still
 * gives whatever formations it holds.
 */
#include "games/ShooterFormations.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "core/NumberRules.h"
#include "data/DataFiles.h"
#include "data/DataReport.h"
#include "data/RecordReader.h"

namespace oppelby {
namespace {

// Highest pixel index of the 800 x 600 field; coordinates are clamped to 0..kLastColumn and
// 0..kLastRow.
constexpr double kLastColumn = 799;
constexpr double kLastRow = 599;

struct Piece {
    std::string text;
    int line = 0;
};

// The file's text split at spaces only, each piece with the line it starts on.
std::vector<Piece> SplitAtSpaces(RecordReader& reader) {
    std::vector<Piece> pieces;
    Piece current;
    // Set when the piece being built has taken characters from more than one line; close() reports
    // this once per piece.
    bool lineBreakInside = false;
    const auto close = [&] {
        if (!current.text.empty()) {
            if (lineBreakInside) {
                ReportDataProblem(reader.Path(), current.line,
                                  "\"" + current.text +
                                      "\" runs over a line break, which separates nothing: put a "
                                      "space before the line break; only its first number counts");
            }
            pieces.push_back(current);
        }
        current = Piece{};
        lineBreakInside = false;
    };
    // True after a line ends inside a piece. Example: a line "10 20" followed by a line "30" joins
    // into the piece "20 30", which is reported, and ReadValue reads only 20 from it.
    bool pendingBreak = false;
    while (const std::optional<DataLine> line = reader.NextLine()) {
        for (const char c : line->text) {
            if (c == ' ') {
                close();
                pendingBreak = false;
                continue;
            }
            if (current.text.empty()) {
                current.line = line->number;
            } else if (pendingBreak) {
                lineBreakInside = true;
                // The joined piece gets a space at the break so the report shows where the lines
                // met; ParseLeadingNumber then stops at that space.
                current.text += ' ';
            }
            pendingBreak = false;
            current.text += c;
        }
        // A line that ends with a space has already closed its piece, so no break is pending.
        pendingBreak = !current.text.empty();
    }
    // The last piece has no space after it, so it is closed here.
    close();
    return pieces;
}

// A piece with no leading digits becomes 0 and is reported; otherwise only its leading number
// counts.
double ReadValue(const Piece& piece, const std::string& path) {
    const ParsedNumber number = ParseLeadingNumber(piece.text);
    if (!number.hasDigits) {
        ReportDataProblem(path, piece.line, "\"" + piece.text + "\" is no number; 0 is used");
        return 0;
    }
    return number.value;
}

}  // namespace

std::vector<std::vector<FormationPoint>> ReadShooterFormations(const std::string& path) {
    std::vector<std::vector<FormationPoint>> formations;
    if (!FileExists(path)) {
        ReportDataProblem(path, 0,
                          "the shooter's formation file does not exist; the shooter has no game");
        return formations;
    }
    RecordReader reader{path};
    const std::vector<Piece> pieces = SplitAtSpaces(reader);
    std::vector<FormationPoint> current;
    // Line of the first piece of the open formation; it is used only to report points left open at
    // the end of the file.
    int formationLine = 0;
    bool tooMany = false;
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        const Piece& piece = pieces[index];
        if (current.empty() && formationLine == 0) {
            formationLine = piece.line;
        }
        if (piece.text == "*") {
            if (current.empty()) {
                ReportDataProblem(path, piece.line, "a formation has no points; it is left out");
            } else {
                formations.push_back(std::move(current));
            }
            current.clear();
            formationLine = 0;
            tooMany = false;
            continue;
        }
        // An X with no piece after it, or with "*" after it, is dropped alone. The "*" is then
        // read on the next pass and still closes the formation, so "5 *" reports "5" and keeps the
        // points before it.
        if (index + 1 >= pieces.size() || pieces[index + 1].text == "*") {
            ReportDataProblem(path, piece.line,
                              "the point \"" + piece.text + "\" has no Y value; it is left out");
            continue;
        }
        const Piece& yPiece = pieces[++index];
        FormationPoint point{ReadValue(piece, path), ReadValue(yPiece, path)};
        const FormationPoint clipped{std::clamp(point.X, 0.0, kLastColumn),
                                     std::clamp(point.Y, 0.0, kLastRow)};
        // The report quotes the raw text, e.g. "900 -20" becomes (799, 0). It comes before the
        // count check, so a point beyond the limit can still be reported as clamped.
        if (clipped.X != point.X || clipped.Y != point.Y) {
            ReportDataProblem(path, piece.line,
                              "the point " + piece.text + " " + yPiece.text +
                                  " lies outside the 800 x 600 field; it is moved onto its edge");
        }
        if (current.size() >= kMaxFormationPoints) {
            // Reported once per formation; each "*" resets tooMany. Extra points still use up two
            // pieces each, so pairing stays in step.
            if (!tooMany) {
                ReportDataProblem(path, piece.line,
                                  "a formation has more than " +
                                      std::to_string(kMaxFormationPoints) +
                                      " points; the rest are left out");
                tooMany = true;
            }
            continue;
        }
        current.push_back(clipped);
    }
    // Points with no closing "*" are dropped and reported at the line where they began.
    if (!current.empty()) {
        ReportDataProblem(path, formationLine,
                          "the points after the last \"*\" close no formation; they are left out");
    }
    if (formations.empty()) {
        ReportDataProblem(path, 0, "the file holds no formation; the shooter has no game");
    }
    return formations;
}

}  // namespace oppelby
