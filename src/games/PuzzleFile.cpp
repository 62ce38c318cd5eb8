/*
 * Reads a puzzle board's file into its header lines and piece values, reporting each problem with
 * the file and line it came from. ReadPuzzleFile walks the file record by record: the header, then
 * for each piece a skipped line and a marker line, a 19-line block, its layer lines up to
 * "endlayers" and one more skipped line, until the marker is "endobjectdefinitions". PieceReader
 * turns each block line into a number, a flag or trimmed text, and ReadPiece keeps only pieces
 * with a known keyword that lie inside the board. PuzzleFileFromLine finds the file from a board's
 * data line, and ReadPuzzleSpan reads the placement area from the header.
 */
#include "games/PuzzleFile.h"

#include <optional>

#include "core/NumberRules.h"
#include "core/StringFunctions.h"
#include "core/TextCompare.h"
#include "core/TextWords.h"
#include "data/DataNumber.h"
#include "data/DataReport.h"
#include "data/PathTokens.h"
#include "data/RecordReader.h"
#include "games/PuzzlePieceKeywords.h"

namespace oppelby {
namespace {

// Added to each piece's x and y, so the positions in the file are relative to the board's corner.
constexpr int kBoardOffsetX = 75;
constexpr int kBoardOffsetY = 90;

constexpr RecordShape kHeaderRecord{6, "the puzzle file's six header lines", false,
                                    "the board has no pieces"};
// From the piece keyword to the line before the layers.
constexpr RecordShape kPieceRecord{19, "the piece", true, "it is left out"};

// Indices of the lines within a piece block, counted from the piece keyword at 0.
enum PieceLine : std::size_t {
    kType,
    kVelocityX,
    kVelocityY,
    kAccelerationX,
    kAccelerationY,
    kMass,
    kMovable,
    kX,
    kY,
    kColumn,
    kRow,
    kTemperature,
    kState,
    kVisible,
    kSubType,
    kTag = 17,
};

class PieceReader {
public:
    // Holds references only, so it must not outlive the block or the path it reads.
    PieceReader(const Record& block, const std::string& path) : m_block(block), m_path(path) {}

    std::int16_t Number(std::size_t index) const {
        return ReadDataNumber(m_block[index], Rounding::HalfEven, m_path,
                              m_block.LineNumber(index));
    }

    // The board offset is added before the fraction is made whole.
    std::int16_t Place(std::size_t index, int offset) const {
        // Rounding after the offset matters at halves: 10.5 + 75 = 85.5 rounds to 86, while
        // rounding 10.5 first would give 10 + 75 = 85. Text that is not a clean number is
        // reported, and the parsed value is still used.
        const ParsedNumber parsed = ParseLeadingNumber(m_block[index]);
        if (!parsed.hasDigits || parsed.hasTrailingText) {
            Report(index, "\"" + m_block[index] + "\" is not a number");
        }
        return SaturateInt16(RoundHalfEven(parsed.value + offset));
    }

    // "True" or "False", or a number that is true when it is not 0.
    bool Flag(std::size_t index) const {
        const std::string& line = m_block[index];
        if (IsWord(line, "True")) {
            return true;
        }
        if (IsWord(line, "False")) {
            return false;
        }
        // So "2" and "-1" are true, "0" is false, and anything else is reported and taken as
        // false.
        const ParsedNumber parsed = ParseLeadingNumber(line);
        if (!parsed.hasDigits || parsed.hasTrailingText) {
            Report(index, "\"" + line + "\" is neither \"True\" nor \"False\"; False is taken");
            return false;
        }
        return parsed.value != 0.0;
    }

    std::string Text(std::size_t index) const { return std::string(TrimSpaces(m_block[index])); }

    void Report(std::size_t index, const std::string& message) const {
        ReportDataProblem(m_path, m_block.LineNumber(index), message);
    }

private:
    const Record& m_block;
    const std::string& m_path;
};

// The values of one block; false when the piece is to be left out.
bool ReadPiece(const Record& block, const std::string& path, PuzzlePieceMemento& piece) {
    // Every field is read, with its problems reported, before the keyword and the grid place are
    // checked.
    const PieceReader read(block, path);
    piece.m_strType = read.Text(kType);
    piece.m_nVelocityX = read.Number(kVelocityX);
    piece.m_nVelocityY = read.Number(kVelocityY);
    piece.m_nAccelerationX = read.Number(kAccelerationX);
    piece.m_nAccelerationY = read.Number(kAccelerationY);
    piece.m_nMass = read.Number(kMass);
    piece.m_bMovable = read.Flag(kMovable);
    piece.m_nXPos = read.Place(kX, kBoardOffsetX);
    piece.m_nYPos = read.Place(kY, kBoardOffsetY);
    piece.m_nGridPosX = read.Number(kColumn);
    piece.m_nGridPosY = read.Number(kRow);
    piece.m_nTemperature = read.Number(kTemperature);
    piece.m_strState = read.Text(kState);
    piece.m_bVisible = read.Flag(kVisible);
    piece.m_strSubType = read.Text(kSubType);
    piece.m_strTag = read.Text(kTag);
    piece.m_nAngle = 0;
    // A rejected piece's memento is filled anyway; the caller drops it when this returns false.
    if (!IsKnownPieceKeyword(piece.m_strType)) {
        read.Report(kType, "\"" + piece.m_strType +
                               "\" is no piece the puzzle board knows; the piece is left out");
        return false;
    }
    if (piece.m_nGridPosX < 0 || piece.m_nGridPosX >= kPuzzleColumns || piece.m_nGridPosY < 0 ||
        piece.m_nGridPosY >= kPuzzleRows) {
        read.Report(kColumn, "the piece \"" + piece.m_strType + "\" at column " +
                                 std::to_string(piece.m_nGridPosX) + ", row " +
                                 std::to_string(piece.m_nGridPosY) +
                                 " lies outside the board of 12 columns (0 to 11) and 8 rows "
                                 "(0 to 7); it is left out");
        return false;
    }
    return true;
}

// The layer lines up to "endlayers"; false when the file ends first.
bool ReadLayers(RecordReader& file, const Record& block, PuzzlePieceMemento& piece) {
    while (const std::optional<DataLine> line = file.NextLine()) {
        if (IsWord(line->text, "endlayers")) {
            return true;
        }
        // Each layer line, trimmed, becomes a layer whose name and value are both that text.
        const std::string_view name = TrimSpaces(line->text);
        variable layer;
        layer.m_strName = std::string(name);
        layer.m_pValue = std::string(name);
        piece.m_ptrLayers.push_back(std::move(layer));
    }
    file.ReportEndsInside(block.FirstLine(), "the layers of the piece \"" + block[kType] + "\"",
                          "a line \"endlayers\" is missing and the piece is left out");
    return false;
}

}  // namespace

std::string PuzzleFileFromLine(std::string_view line, std::string_view boardName,
                               std::string_view boardDirectory, bool harderPuzzles) {
    const std::string_view trimmed = TrimSpaces(line);
    // Blank, "nothing" and "unused" lines all mean the board has no puzzle file.
    if (trimmed.empty() || IsNothing(trimmed) || EqualsIgnoreCase(trimmed, "unused")) {
        return {};
    }
    std::string path = SF_replace(trimmed, "<ObjectName>", boardName);
    if (!harderPuzzles) {
        path = SF_replace(path, "Info", "InfoEasy");
    }
    return ResolvePathTokens(boardDirectory, path);
}

PuzzleFileContents ReadPuzzleFile(std::string_view path) {
    PuzzleFileContents contents;
    RecordReader file{std::string(path)};
    // A file that cannot be opened yields six empty header lines and no pieces.
    if (!file.IsOpen()) {
        return contents;
    }
    const Record header = file.ReadRecord(kHeaderRecord);
    // The header lines that were read are kept even when the header is cut short; a short header
    // then ends the read with no pieces.
    for (std::size_t index = 0; index < contents.header.size() && header.Has(index); ++index) {
        contents.header[index] = header[index];
    }
    if (header.CutShort()) {
        return contents;
    }
    for (;;) {
        // Each piece is preceded by one skipped line and a marker line; a file that ends on either
        // is reported, and the pieces read so far are kept.
        const std::optional<DataLine> skipped = file.NextLine();
        const std::optional<DataLine> marker = skipped ? file.NextLine() : std::nullopt;
        if (!marker) {
            ReportDataProblem(path, file.LineNumber(),
                              "the file ends without the line \"endobjectdefinitions\"");
            break;
        }
        if (IsWord(marker->text, "endobjectdefinitions")) {
            break;
        }
        const Record block = file.ReadRecord(kPieceRecord);
        // A cut-short block or a missing "endlayers" ends the whole read, not just this piece,
        // keeping the pieces already loaded.
        if (block.CutShort()) {
            break;
        }
        PuzzlePieceBlock piece;
        piece.line = block.FirstLine();
        if (!ReadLayers(file, block, piece.memento)) {
            break;
        }
        // The line after "endlayers" is skipped before the next piece starts.
        file.NextLine();
        // A piece rejected by ReadPiece is dropped, but reading goes on with the next block.
        if (ReadPiece(block, file.Path(), piece.memento)) {
            contents.pieces.push_back(std::move(piece));
        }
    }
    return contents;
}

PuzzleSpan ReadPuzzleSpan(std::string_view line, int count) {
    const std::string_view trimmed = TrimSpaces(line);
    // "all" spans the whole board: with count 12 it gives 0 to 11.
    if (EqualsIgnoreCase(trimmed, "all")) {
        return {0, count - 1};
    }
    const std::vector<std::string> words = SplitWords(trimmed);
    if (words.size() != 2) {
        return {};
    }
    const Int16Reading first = ReadInt16(words[0], Rounding::Down);
    const Int16Reading last = ReadInt16(words[1], Rounding::Down);
    if (first.problem != NumberProblem::None || last.problem != NumberProblem::None) {
        return {};
    }
    // Both ends are cut to the board: "-2 20" with count 12 gives 0 to 11, while "5 3" stays
    // empty. An unreadable number gives the default, empty span.
    return {std::max(0, int{first.value}), std::min(count - 1, int{last.value})};
}

}  // namespace oppelby
