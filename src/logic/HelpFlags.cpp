#include "logic/HelpFlags.h"

#include <array>
#include <memory>
#include <string>

#include "core/TextCompare.h"
#include "core/TextWords.h"
#include "data/DataFiles.h"
#include "data/DataReport.h"

namespace oppelby {
namespace {

constexpr std::string_view kHelpFile = "\\HelpSys.txt";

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
    std::unique_ptr<TextStream> file = OpenTextFile(path, TextFileMode::Read, false);
    if (!file) {
        return flags;
    }
    for (bool* flag : InFileOrder(flags)) {
        if (file->AtEndOfStream()) {
            ReportDataProblem(path, file->LineNumber() + 1,
                              "the file ends early; the help not listed will be given again");
            break;
        }
        const std::string word(TrimSpaces(file->ReadLine()));
        *flag = EqualsIgnoreCase(word, "True");
        if (!*flag && !EqualsIgnoreCase(word, "False")) {
            ReportDataProblem(
                path, file->LineNumber(),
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
    HelpFlags copy = flags;
    for (const bool* flag : InFileOrder(copy)) {
        file->WriteLine(*flag ? "True" : "False");
    }
}

}  // namespace oppelby
