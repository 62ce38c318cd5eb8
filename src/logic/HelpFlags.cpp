/*
 * Reads and writes the five help flags in HelpSys.txt, one "True" or "False" line each. Both
 * directions walk the same five fields through InFileOrder, so they always agree on the line
 * order. Reading starts from all-false flags and returns them unchanged when the file is absent or
 * cannot be opened.
 */
#include "logic/HelpFlags.h"

#include <array>
#include <memory>
#include <string>

#include "core/TextCompare.h"
#include "core/TextWords.h"
#include "data/DataFiles.h"
#include "data/DataReport.h"
#include "data/RecordReader.h"

namespace oppelby {
namespace {

constexpr std::string_view kHelpFile = "\\HelpSys.txt";
constexpr RecordShape kHelpRecord{5, "the five help flags", false,
                                  "the help not listed will be given again"};

// Reading and writing both use this order, so reordering it changes which line each flag comes
// from and goes to.
std::array<bool*, 5> InFileOrder(HelpFlags& flags) {
    return {&flags.m_bHelpMedicalBook, &flags.m_bHelpPatientRoom, &flags.m_bHelpToolRoom,
            &flags.m_bHelpElevator, &flags.m_bHelpToolItem};
}

}  // namespace

HelpFlags ReadHelpFlags() {
    HelpFlags flags;
    const std::string path = DataPath(kHelpFile);
    if (!FileExists(path)) {
        return flags;
    }
    RecordReader file(path);
    if (!file.IsOpen()) {
        return flags;
    }
    const Record lines = file.ReadRecord(kHelpRecord);
    const std::array<bool*, 5> inOrder = InFileOrder(flags);
    // A record shorter than five lines stops the loop early, and the flags it never reaches stay
    // false.
    for (std::size_t index = 0; index < inOrder.size() && lines.Has(index); ++index) {
        bool& flag = *inOrder[index];
        const std::string word(TrimSpaces(lines[index]));
        // Case is ignored, so "TRUE" sets the flag. Any other word clears it and is reported
        // unless it is "False".
        flag = EqualsIgnoreCase(word, "True");
        if (!flag && !EqualsIgnoreCase(word, "False")) {
            ReportDataProblem(
                path, lines.LineNumber(index),
                "\"" + word + "\" is neither \"True\" nor \"False\"; read as \"False\"");
        }
    }
    return flags;
}

void WriteHelpFlags(const HelpFlags& flags) {
    std::unique_ptr<TextStream> file = OpenTextFile(DataPath(kHelpFile), TextFileMode::Write, true);
    if (!file) {
        return;
    }
    // InFileOrder needs a non-const reference, so the loop walks a local copy of the caller's
    // flags.
    HelpFlags copy = flags;
    for (const bool* flag : InFileOrder(copy)) {
        file->WriteLine(*flag ? "True" : "False");
    }
}

}  // namespace oppelby
