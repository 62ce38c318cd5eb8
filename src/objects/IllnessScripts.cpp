/*
 * Copies, for each illness script stem in turn, the version for the chosen difficulty over the
 * plain script. PutIllnessScriptsInPlace picks the suffix and hands each stem to PutInPlace.
 * PutInPlace resolves the source for reading and the target for writing, reads the source whole
 * and replaces the target with those bytes. A failure is reported, ends that stem's copy, and the
 * next stem is still tried.
 */
#include "objects/IllnessScripts.h"

#include <optional>
#include <string>

#include "data/DataFiles.h"
#include "data/DataReport.h"
#include "platform/WholeFile.h"

namespace oppelby {
namespace {

void PutInPlace(std::string_view stem, std::string_view suffix) {
    // For example, stem "CowShirtBobblerpatientillnessstate" with suffix "safemode.txt" reads
    // CowShirtBobblerpatientillnessstatesafemode.txt and writes
    // CowShirtBobblerpatientillnessstate.txt in the scripts folder.
    const std::string stemPath = std::string(kIllnessScriptFolder) + std::string(stem);
    const std::string sourcePath = DataPath(stemPath + std::string(suffix));
    const std::string targetPath = DataPath(stemPath + ".txt");
    const Resolution source = ResolveDataPath(sourcePath, FileAccess::Read);
    if (!source.Ok()) {
        ReportDataProblem(sourcePath, 0,
                          "the file does not exist, so " + targetPath + " is left as it is");
        return;
    }
    std::string error;
    const std::optional<std::string> bytes = ReadWholeFile(source.path, &error);
    // Writing resolves to a plain script in another letter case where there is one.
    const Resolution target = ResolveDataPath(targetPath, FileAccess::Write);
    // A failed read has already filled error, so the target's problem is only put into words when
    // the bytes were read; the report then names the first thing that went wrong.
    if (bytes && !target.Ok()) {
        error = target.problem == ResolveProblem::Link ? "a link stands there"
                                                       : "its folder cannot be written";
    }
    if (!bytes || !target.Ok() || !ReplaceWholeFile(target.path, *bytes, &error, target.within)) {
        ReportDataProblem(targetPath, 0, "cannot be replaced by " + sourcePath + ": " + error);
        return;
    }
    // Reached only after a successful replace, so the resolver is told of the target only when it
    // now holds the copied bytes.
    DataFileResolver().NoteCreated(target.path);
}

}  // namespace

void PutIllnessScriptsInPlace(bool easy) {
    const std::string_view suffix = easy ? "safemode.txt" : "normalmode.txt";
    for (std::string_view stem : kIllnessScriptStems) {
        PutInPlace(stem, suffix);
    }
}

}  // namespace oppelby
