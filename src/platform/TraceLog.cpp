/*
 * Writes the trace through an append stream kept in the installed engine scope's PlatformState, so
 * TraceEvent finds it without any global of its own, and each scope keeps its own open trace.
 */
#include "platform/TraceLog.h"

#include <memory>

#include "platform/Platform.h"
#include "platform/PlatformState.h"
#include "platform/TextStream.h"

namespace oppelby {
namespace {

std::unique_ptr<TextStream>& OpenTrace() {
    return CurrentPlatformState().trace;
}

void AppendEscaped(std::string& line, std::string_view text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '\r' || c == '\n') {
            line.append("\\n");
            // Example: "a\r\nb\rc" becomes a\nb\nc, each \n being the two characters; CR LF counts
            // as one break.
            if (c == '\r' && at + 1 < text.size() && text[at + 1] == '\n') {
                ++at;
            }
        } else {
            line.push_back(c);
        }
    }
}

}  // namespace

bool OpenTraceLog(const std::filesystem::path& path, std::string* error) {
    CloseTraceLog();
    // Emptied first through a whole-file write, since an append stream keeps
    // what a former run left; appending then writes each line through at once.
    if (!WriteTextLines(path, {})) {
        if (error != nullptr) {
            *error = "cannot write " + path.string();
        }
        return false;
    }
    // If opening fails here, the slot stays empty as CloseTraceLog left it, and later events are
    // dropped.
    OpenTrace() = TextStream::Open(path, TextFileMode::Append, true, error);
    return OpenTrace() != nullptr;
}

void CloseTraceLog() {
    if (OpenTrace()) {
        OpenTrace()->Close();
        OpenTrace().reset();
    }
}

bool TraceLogIsOpen() {
    return OpenTrace() != nullptr;
}

void TraceEvent(std::string_view kind, std::string_view text) {
    std::unique_ptr<TextStream>& trace = OpenTrace();
    if (!trace) {
        return;
    }
    std::string line = std::to_string(CurrentPlatform().NowMs());
    // Room for the two spaces beside the clock, kind and text.
    line.reserve(line.size() + kind.size() + text.size() + 2);
    line.push_back(' ');
    line.append(kind);
    if (!text.empty()) {
        line.push_back(' ');
        AppendEscaped(line, text);
    }
    trace->WriteLine(line);
}

}  // namespace oppelby
