/*
 * Turns a text stream into numbered lines and fixed-size records. Every read goes through
 * NextLine, which takes one line from m_pStream, warns once per reader about a lone carriage
 * return and tags the line with the stream's line number. NextNonBlankLine and the record readers
 * build on NextLine, and ReadLines fills each record and decides whether a short one is reported.
 * The reader either owns the stream it opened or borrows the caller's.
 */
#include "data/RecordReader.h"

#include <utility>

#include "core/TextWords.h"
#include "data/DataFiles.h"
#include "data/DataReport.h"

namespace oppelby {

// Members start in declaration order, so the stream is opened from path before m_strPath takes it
// by move; when the open fails, m_pStream is null and the reader counts as at its end.
RecordReader::RecordReader(std::string path)
    : m_ptrOwnStream(OpenTextFile(path, TextFileMode::Read, false)),
      m_pStream(m_ptrOwnStream.get()),
      m_strPath(std::move(path)) {}

RecordReader::RecordReader(TextStream& stream, std::string fileName)
    : m_pStream(&stream), m_strPath(std::move(fileName)) {}

bool RecordReader::AtEnd() const {
    return !m_pStream || m_pStream->AtEndOfStream();
}

int RecordReader::LineNumber() const {
    return m_pStream ? m_pStream->LineNumber() : 0;
}

std::optional<DataLine> RecordReader::NextLine() {
    if (AtEnd()) {
        return std::nullopt;
    }
    std::string text = m_pStream->ReadLine();
    // A carriage return left inside a line means lines ended by CR alone: the
    // whole rest of the file would be read as this one line.
    if (!m_bToldLoneCarriageReturn && text.find('\r') != std::string::npos) {
        m_bToldLoneCarriageReturn = true;
        ReportDataProblem(m_strPath, m_pStream->LineNumber(),
                          "a line ends in a carriage return alone; lines must end in CR LF or "
                          "LF, so the lines after it are read as part of this one");
    }
    return DataLine{std::move(text), m_pStream->LineNumber()};
}

std::optional<DataLine> RecordReader::NextNonBlankLine() {
    for (std::optional<DataLine> line = NextLine(); line; line = NextLine()) {
        if (!TrimSpaces(line->text).empty()) {
            return line;
        }
    }
    return std::nullopt;
}

std::optional<Record> RecordReader::NextRecord(const RecordShape& shape) {
    std::optional<DataLine> first = NextNonBlankLine();
    if (!first) {
        return std::nullopt;
    }
    return ReadRecord(std::move(*first), shape);
}

Record RecordReader::ReadRecord(const RecordShape& shape) {
    std::optional<DataLine> first = NextLine();
    if (!first) {
        // With no line left, the record has nothing present and is numbered one past the last line
        // read; ReadLines still decides whether it is cut short.
        return ReadLines(std::vector<std::string>(shape.lines), 0, LineNumber() + 1, shape);
    }
    return ReadRecord(std::move(*first), shape);
}

Record RecordReader::ReadRecord(DataLine first, const RecordShape& shape) {
    std::vector<std::string> lines(shape.lines);
    // lines.at(0) throws std::out_of_range when shape.lines is 0, so every shape needs at least
    // one line.
    lines.at(0) = std::move(first.text);
    return ReadLines(std::move(lines), 1, first.number, shape);
}

Record RecordReader::ReadLines(std::vector<std::string> lines, std::size_t present, int firstLine,
                               const RecordShape& shape) {
    for (; present < lines.size(); ++present) {
        std::optional<DataLine> line = NextLine();
        if (!line) {
            break;
        }
        lines[present] = std::move(line->text);
    }
    // A record is cut short only when more than its unused tail is missing: with 3 lines and
    // unusedAtEnd 1, 2 present gives 2+1<3 false, while 1 present gives true.
    Record record(std::move(lines), present, firstLine, present + shape.unusedAtEnd < shape.lines);
    if (record.CutShort()) {
        ReportEndsInside(record, shape);
    }
    return record;
}

void RecordReader::ReportEndsInside(const Record& record, const RecordShape& shape) const {
    std::string what(shape.kind);
    const std::string_view name = record.Has(0) ? TrimSpaces(record[0]) : std::string_view();
    if (shape.named && !name.empty()) {
        what += " \"" + std::string(name) + "\"";
    }
    ReportEndsInside(record.FirstLine(), what, shape.outcome);
}

void RecordReader::ReportEndsInside(int firstLine, std::string_view what,
                                    std::string_view outcome) const {
    ReportDataProblem(m_strPath, firstLine,
                      "the file ends inside " + std::string(what) + "; " + std::string(outcome));
}

}  // namespace oppelby
