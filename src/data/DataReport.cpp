#include "data/DataReport.h"

#include <cstdio>
#include <set>
#include <utility>

#include "data/DataFiles.h"
#include "data/DataState.h"
#include "data/TestingObject.h"

namespace oppelby {
namespace {

std::set<std::string, std::less<>>& ReportedProblems() {
    return DataLayer().reportedProblems;
}

DataProblemSink& Sink() {
    return DataLayer().problemSink;
}

}  // namespace

void ReportWarning(std::string_view message) {
    if (Sink()) {
        Sink()({}, 0, message);
        return;
    }
    // A file read in a loop must not fill the log with the same line.
    if (!ReportedProblems().emplace(message).second) {
        return;
    }
    if (const std::shared_ptr<TestingObject>& log = DataLayer().g_ptrEventLog) {
        log->LogEvent(message, kWarningSeverity, kGeneralEventClass);
    } else {
        std::fprintf(stderr, "warning: %.*s\n", static_cast<int>(message.size()), message.data());
    }
}

void ReportDataProblem(std::string_view file, int line, std::string_view message) {
    if (Sink()) {
        Sink()(file, line, message);
        return;
    }
    std::string text = ShownDataPath(file);
    if (line > 0) {
        text += ':' + std::to_string(line);
    }
    text += ": ";
    text += message;
    ReportWarning(text);
}

void SetDataProblemSink(DataProblemSink sink) {
    Sink() = std::move(sink);
}

bool DataProblemsGoToSink() {
    return static_cast<bool>(Sink());
}

void ResetReportedProblems() {
    ReportedProblems().clear();
}

}  // namespace oppelby
