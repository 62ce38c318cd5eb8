// How the engine tells a title author or a parent that something in the data,
// a saved file or a setting is wrong: a warning in the event log (on the
// terminal before the log exists), each distinct report once per run.
#pragma once

#include <string>
#include <string_view>

namespace oppelby {

// The severity of warnings in the event log; lower severities are traces.
inline constexpr short kWarningSeverity = 10;

void ReportWarning(std::string_view message);
// "file:line: message"; a line of 0 leaves the line out.
void ReportDataProblem(std::string_view file, int line, std::string_view message);

// Forgets which reports were made, so they are made again (a new run, a test).
void ResetReportedProblems();

}  // namespace oppelby
