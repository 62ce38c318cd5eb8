// Reading a data file line by line and as records: blocks of a set number of
// lines, the first often the record's name, each line with its line number
// for the reports. Blank lines between records name nothing and are passed
// over. A record the file cuts short is reported once, on its first line, as
// "the file ends inside <the record>; <what becomes of it>".
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/TextStream.h"

namespace oppelby {

struct DataLine {
    std::string text;
    int number = 0;
};

// How a kind of record is read and named in reports.
struct RecordShape {
    std::size_t lines = 1;  // with the first
    // "the frame"; a named record is reported with its first line in quotes after it.
    std::string_view kind;
    bool named = true;
    // What becomes of a record the file cuts short: "it is left out".
    std::string_view outcome;
    // Lines at the end that are read but unused, which the file's last record may lack.
    std::size_t unusedAtEnd = 0;
};

// The lines of one record; those the file did not have are empty.
class Record {
public:
    Record(std::vector<std::string> lines, std::size_t present, int firstLine, bool cutShort)
        : m_lines(std::move(lines)),
          m_nPresent(present),
          m_nFirstLine(firstLine),
          m_bCutShort(cutShort) {}

    const std::string& operator[](std::size_t index) const { return m_lines.at(index); }
    // Whether the file had the line.
    bool Has(std::size_t index) const { return index < m_nPresent; }
    std::size_t Present() const { return m_nPresent; }
    // Whether the file ended inside it, before its unused lines at the end.
    bool CutShort() const { return m_bCutShort; }
    int FirstLine() const { return m_nFirstLine; }
    int LineNumber(std::size_t index) const { return m_nFirstLine + static_cast<int>(index); }

private:
    std::vector<std::string> m_lines;
    std::size_t m_nPresent;
    int m_nFirstLine;
    bool m_bCutShort;
};

class RecordReader {
public:
    // Opens a data path through the data-file helpers: a missing file shows
    // the "not found" box and the reader is not open.
    explicit RecordReader(std::string path);
    // Reads on from a stream the caller keeps, reporting against fileName;
    // nothing is read ahead, so the caller may read the stream in between.
    RecordReader(TextStream& stream, std::string fileName);

    bool IsOpen() const { return m_pStream != nullptr; }
    const std::string& Path() const { return m_strPath; }
    // True for a reader that is not open.
    bool AtEnd() const;
    // The number of the line read last; 0 before the first.
    int LineNumber() const;

    // None at the end of the file.
    std::optional<DataLine> NextLine();
    // Passes over lines of only spaces and tabs.
    std::optional<DataLine> NextNonBlankLine();

    // The next record, starting at the next line that is not blank; none at the end.
    std::optional<Record> NextRecord(const RecordShape& shape);
    // A record from the next line on, blank or not: a header, a file that is
    // one record. At the end of the file it has no lines and starts on the
    // line after the last.
    Record ReadRecord(const RecordShape& shape);
    // A record whose first line the caller has read already.
    Record ReadRecord(DataLine first, const RecordShape& shape);

    // The report of a cut-off record, for a block closed by a keyword rather
    // than by a count of lines: what names the block ("the saved progress").
    void ReportEndsInside(const Record& record, const RecordShape& shape) const;
    void ReportEndsInside(int firstLine, std::string_view what, std::string_view outcome) const;

private:
    Record ReadLines(std::vector<std::string> lines, std::size_t present, int firstLine,
                     const RecordShape& shape);

    std::unique_ptr<TextStream> m_ptrOwnStream;
    TextStream* m_pStream = nullptr;
    std::string m_strPath;
    bool m_bToldLoneCarriageReturn = false;
};

}  // namespace oppelby
