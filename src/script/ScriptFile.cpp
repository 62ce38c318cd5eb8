/*
 * Reads a script file into ScriptLine records, each keeping its own file and line number.
 * ReadScriptFile starts AppendFileLines on the top file with the resolver. There, each line
 * holding "subscript" has its second word turned into a path, and that file's lines are spliced in
 * where the line stood. Subscript files are read without a resolver, so a "subscript" line inside
 * one is kept as ordinary text.
 */
#include "script/ScriptFile.h"

#include <optional>

#include "core/TextCompare.h"
#include "core/TextWords.h"
#include "data/DataFiles.h"
#include "data/DataReport.h"
#include "data/RecordReader.h"

namespace oppelby {
namespace {

// Subscripts are expanded only when a resolver is given: the lines of a
// subscript file are taken as they are.
void AppendFileLines(const std::string& path, std::vector<ScriptLine>& lines,
                     const ScriptPathResolver* resolveSubscripts) {
    RecordReader file(path);
    bool anyText = false;
    while (std::optional<DataLine> line = file.NextLine()) {
        // Tracks whether any line has more than spaces, so a file of only blank lines counts as
        // empty below.
        anyText = anyText || !TrimSpaces(line->text).empty();
        // The test is a case-insensitive substring test, so any line holding the word anywhere is
        // taken as a subscript line. For "subscript doors.txt", words[1] is "doors.txt".
        if (resolveSubscripts == nullptr || !ContainsIgnoreCase(line->text, "subscript")) {
            lines.push_back(ScriptLine{std::move(line->text), path, line->number});
            continue;
        }
        const std::vector<std::string> words = SplitWords(line->text);
        if (words.size() < 2) {
            ReportDataProblem(path, line->number,
                              "the subscript line names no file; it is left out");
            continue;
        }
        // The nullptr resolver is what keeps subscripts one level deep.
        AppendFileLines(DataPath((*resolveSubscripts)(words[1])), lines, nullptr);
    }
    if (file.IsOpen() && !anyText) {
        ReportDataProblem(path, 0, "the script file is empty, so the script does nothing");
    }
}

}  // namespace

std::vector<ScriptLine> ReadScriptFile(std::string_view rootRelativePath,
                                       const ScriptPathResolver& resolvePath) {
    std::vector<ScriptLine> lines;
    AppendFileLines(DataPath(rootRelativePath), lines, &resolvePath);
    return lines;
}

}  // namespace oppelby
