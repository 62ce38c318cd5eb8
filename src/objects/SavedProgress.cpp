/*
 * Reads and writes the saved progress as a text file of memento records. WriteSavedProgress writes
 * an outer "begin", then each kept memento's own record through SaveToFile, then "end".
 * ReadSavedProgress has ReadRecords check that outer frame while each memento loads its own record
 * from the same stream. Reading collects into a fresh list, so a damaged file yields an empty list
 * rather than part of one, and a copy of the damaged file is kept.
 */
#include "objects/SavedProgress.h"

#include <optional>
#include <string>

#include "core/TextCompare.h"
#include "core/TextWords.h"
#include "data/DataFiles.h"
#include "data/DataReport.h"
#include "data/RecordReader.h"
#include "platform/WholeFile.h"

namespace oppelby {
namespace {

// The match is a case-insensitive substring test, so names such as "Square2" or "MyTutorialRoom"
// are left out as well.
bool LeftOutOfSavedProgress(std::string_view name) {
    for (std::string_view part : {"shooter", "square", "cursors", "tutorial"}) {
        if (ContainsIgnoreCase(name, part)) {
            return true;
        }
    }
    return false;
}

std::string ProgramFile(std::string_view fileName) {
    if (!fileName.empty() && (fileName.front() == '\\' || fileName.front() == '/')) {
        return DataPath(fileName);
    }
    return DataPath('\\' + std::string(fileName));
}

// Every record between the outer "begin" and "end"; false at the first damage,
// which is reported.
bool ReadRecords(TextStream& stream, const std::string& path, MementoList& mementos) {
    RecordReader file(stream, path);
    const std::optional<DataLine> first = file.NextLine();
    if (!first || !IsWord(first->text, "begin")) {
        ReportDataProblem(path, 1, "the saved progress does not start with \"begin\"");
        return false;
    }
    while (const std::optional<DataLine> line = file.NextLine()) {
        if (IsWord(line->text, "end")) {
            return true;
        }
        if (!IsWord(line->text, "begin")) {
            ReportDataProblem(path, line->number,
                              "\"" + line->text + "\" is neither \"begin\" nor \"end\"");
            return false;
        }
        // LoadFromFile reads the rest of this record from the shared stream, including its own
        // closing "end", so the next line read here is again an outer "begin" or "end".
        auto memento = std::make_shared<GameObjectMemento>();
        const bool whole = memento->LoadFromFile(stream, path);
        // Remove comes before Add so that a later record of the same name replaces an earlier one.
        // A partly read memento is stored too, but on false the caller drops the whole list.
        mementos.Remove(memento->m_strObjectName);
        mementos.Add(memento->m_strObjectName, memento);
        if (!whole) {
            return false;
        }
    }
    // The stream ran out before the outer "end".
    file.ReportEndsInside(first->number, "the saved progress", "its closing \"end\" is missing");
    return false;
}

}  // namespace

void WriteSavedProgress(std::string_view fileName, const MementoList& mementos) {
    const std::string path = ProgramFile(fileName);
    std::unique_ptr<TextStream> file = OpenTextFile(path, TextFileMode::Write, true);
    // When the file cannot be opened, this function writes nothing and reports nothing itself.
    if (!file) {
        return;
    }
    file->WriteLine("begin");
    for (const auto& entry : mementos) {
        if (!LeftOutOfSavedProgress(entry.value->m_strObjectName)) {
            entry.value->SaveToFile(*file);
        }
    }
    file->WriteLine("end");
    if (!file->Close()) {
        ReportWarning("Could not save the progress to " + ShownDataPath(path) + " (" +
                      file->Failure() + "); the old file is kept");
    }
}

MementoList ReadSavedProgress(std::string_view fileName) {
    const std::string path = ProgramFile(fileName);
    // A missing file means no progress has been saved yet, so it gives an empty list without any
    // report.
    if (!FileExists(path)) {
        return {};
    }
    std::unique_ptr<TextStream> file = OpenTextFile(path, TextFileMode::Read, false);
    if (!file) {
        return {};
    }
    // Read aside first: a damaged file gives a new game, never half of the old one.
    MementoList mementos;
    if (ReadRecords(*file, path, mementos)) {
        return mementos;
    }
    ReportDataProblem(path, 0,
                      "the saved progress is damaged; a new game starts and the file is kept as " +
                          std::string(fileName) + ".bad");
    // The damaged file is kept beside the new game's, so a parent can send it in.
    if (std::string error; !KeepDamagedCopy(path, error)) {
        ReportWarning("Could not keep the damaged saved progress as " + path + ".bad: " + error);
    }
    return {};
}

}  // namespace oppelby
