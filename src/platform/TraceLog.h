// The deterministic trace of a run for golden end-to-end tests: one line per
// event, "T KIND TEXT" ("T KIND" when there is no text), T the platform
// clock's milliseconds (the virtual clock when headless, so a replay traces
// the same every time). Each line reaches the file as it is written, so a
// crash keeps every line before it.
// Used from the one UI thread only.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace oppelby {

// Starts an empty trace at a real path (not a data path), ending any trace
// already open. False, with error (when given) set, when it cannot be written.
bool OpenTraceLog(const std::filesystem::path& path, std::string* error = nullptr);
void CloseTraceLog();
// For callers that would build an expensive text only to have it dropped.
bool TraceLogIsOpen();

// Writes one line when a trace is open; otherwise does nothing. A line break
// in text (CR LF, LF or CR) is written as the two characters \n, so one event
// stays one line.
void TraceEvent(std::string_view kind, std::string_view text);

}  // namespace oppelby
