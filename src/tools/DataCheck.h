// The data checker (--check-data): reads everything a title can reach with the
// engine's own readers, from the global lists and "\Info\screens.txt" down,
// on a headless platform and without starting the game, and gathers every
// problem they report, together with the checks the loaders do not make.
// Nothing is written into the data folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless/HeadlessPlatform.h"
#include "tools/DataCheckCollector.h"

namespace oppelby {

struct DataCheckResult {
    std::vector<DataProblem> problems;  // sorted by file and line, each once

    int ExitStatus() const { return problems.empty() ? 0 : 1; }
};

// Runs in a fresh engine scope of its own whose platform is the headless one
// given (app/DataCheckRun.h makes both), and changes that scope's settings:
// the data root, the graphics mode and where reports go.
DataCheckResult CheckTitleData(const std::filesystem::path& root, HeadlessPlatform& platform);

// "file:line: message" for each problem, then a one-line summary; every line
// ends in a line feed.
std::string FormatDataCheckReport(const DataCheckResult& result);

}  // namespace oppelby
