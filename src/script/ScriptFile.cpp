#include "script/ScriptFile.h"

#include <memory>

#include "core/TextCompare.h"
#include "core/TextWords.h"
#include "data/DataFiles.h"
#include "data/DataReport.h"

namespace oppelby {
namespace {

// Subscripts are expanded only when a resolver is given: the lines of a
// subscript file are taken as they are.
void AppendFileLines(const std::string& path, std::vector<ScriptLine>& lines,
                     const ScriptPathResolver* resolveSubscripts) {
    std::unique_ptr<TextStream> file = OpenTextFile(path, TextFileMode::Read, false);
    if (!file) {
        return;
    }
    while (!file->AtEndOfStream()) {
        std::string text = file->ReadLine();
        const int number = file->LineNumber();
        if (resolveSubscripts == nullptr || !ContainsIgnoreCase(text, "subscript")) {
            lines.push_back(ScriptLine{std::move(text), path, number});
            continue;
        }
        const std::vector<std::string> words = SplitWords(text);
        if (words.size() < 2) {
            ReportDataProblem(path, number, "the subscript line names no file; it is left out");
            continue;
        }
        AppendFileLines(DataPath((*resolveSubscripts)(words[1])), lines, nullptr);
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
