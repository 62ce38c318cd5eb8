// What the data layer keeps for one engine scope: the settings of the run,
// the event log, the resolver of the data root and the reports made so far.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "core/InstalledState.h"
#include "data/DataReport.h"
#include "data/ProcessSettings.h"
#include "data/TestingObject.h"
#include "platform/FileResolver.h"

namespace oppelby {

struct DataState {
    ProcessSettings settings;
    // Made by the start-up; empty until then, when warnings go to the terminal.
    std::shared_ptr<TestingObject> g_ptrEventLog;
    // Made for the data root on first use and whenever the root changes.
    std::unique_ptr<FileResolver> resolver;
    DataProblemSink problemSink;
    // Each distinct warning reaches the event log once a scope.
    std::set<std::string, std::less<>> reportedProblems;
    // Told of every data path resolved, with the real path: the author's mode
    // learns from it which files the game reads and which it writes itself.
    std::function<void(const std::filesystem::path& realPath, FileAccess access)> pathObserver;
};

inline DataState& DataLayer() {
    return InstalledState<DataState>::Get();
}

// Starts the event log as the start-up does: "general.txt" in the data root,
// emptied, taking the engine's warnings.
void OpenEventLog();

}  // namespace oppelby
