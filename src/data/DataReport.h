// How the engine tells a title author or a parent that something in the data,
// a saved file or a setting is wrong: a warning in the event log (on the
// terminal before the log exists), each distinct report once per run.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace oppelby {

// The severity of warnings in the event log; lower severities are traces.
inline constexpr short kWarningSeverity = 10;

// Every report stays one readable line whatever the data quoted in it holds:
// control bytes become spaces or are left out, a report longer than
// kMaxReportLength keeps its start and its end, and paths in the data folder
// are written from the data root with backslashes, as data files write them.
inline constexpr std::size_t kMaxReportLength = 600;

void ReportWarning(std::string_view message);
// "file:line: message"; a line of 0 leaves the line out.
void ReportDataProblem(std::string_view file, int line, std::string_view message);

// The text as a report shows it (the rules above; root is the data root).
std::string ReportText(std::string_view message, std::string_view root);

// The data checker takes every report for itself: the file (empty for a
// warning that names none), the line (0 for none) and the message. While a
// sink is set nothing reaches the event log or is remembered, and a data
// error that would end the program is reported and loading goes on.
using DataProblemSink =
    std::function<void(std::string_view file, int line, std::string_view message)>;
// An empty sink gives the reports back to the event log.
void SetDataProblemSink(DataProblemSink sink);
bool DataProblemsGoToSink();

// Forgets which reports were made, so they are made again (a new run, a test).
void ResetReportedProblems();

}  // namespace oppelby
