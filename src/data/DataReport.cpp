/*
 * Turns raw report text into one printable line and sends it either to an installed problem sink
 * or, once per distinct text, to the event log or stderr. ReportText strips the data root from
 * paths and caps the length. ReportWarning drops repeats through the scope's reportedProblems set,
 * and ReportDataProblem puts the file and line in front. All of this state lives in DataLayer(),
 * so SetDataProblemSink and ResetReportedProblems change every later report in the scope.
 */
#include "data/DataReport.h"

#include <cstdio>
#include <set>
#include <utility>

#include "data/DataFiles.h"
#include "data/DataState.h"
#include "data/ProcessSettings.h"
#include "data/TestingObject.h"

namespace oppelby {
namespace {

std::set<std::string, std::less<>>& ReportedProblems() {
    return DataLayer().reportedProblems;
}

DataProblemSink& Sink() {
    return DataLayer().problemSink;
}

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

// Where a path written in a report ends.
bool EndsPath(char c) {
    return c == ' ' || c == '"' || c == '\'' || c == ':' || c == ',' || c == ';' || c == '(' ||
           c == ')';
}

// Paths below the root written from it, with backslashes.
std::string WithoutRoot(std::string_view text, std::string_view root) {
    // An empty or one-character root is not stripped; a lone separator would match inside any
    // path.
    if (root.size() <= 1) {
        return std::string(text);
    }
    std::string result;
    std::size_t at = 0;
    // With root "C:\g", the text "open C:\g/Info/a.txt: bad" becomes "open \Info\a.txt: bad": the
    // root is dropped and the path up to the colon gets backslashes.
    for (std::size_t found = text.find(root); found != std::string_view::npos;
         found = text.find(root, at)) {
        const std::size_t after = found + root.size();
        // Only where a path goes on below the root: "<root>x" names no data file.
        if (after >= text.size() || !IsSeparator(text[after])) {
            result.append(text.substr(at, after - at));
            at = after;
            continue;
        }
        result.append(text.substr(at, found - at));
        at = after;
        // A space ends the path, so any part of a path after a space keeps its forward slashes.
        for (; at < text.size() && !EndsPath(text[at]); ++at) {
            result.push_back(text[at] == '/' ? '\\' : text[at]);
        }
    }
    result.append(text.substr(at));
    return result;
}

void AppendPrintable(std::string& out, std::string_view text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Line breaks and tabs become spaces so the report stays one line; other control bytes and
        // DEL are dropped, and bytes from 0x80 up pass through.
        if (c == '\r' || c == '\n' || c == '\t') {
            out.push_back(' ');
        } else if (byte >= 0x20 && byte != 0x7f) {
            out.push_back(c);
        }
    }
}

}  // namespace

std::string ReportText(std::string_view message, std::string_view root) {
    const std::string plain = WithoutRoot(message, root);
    std::string text;
    if (plain.size() <= kMaxReportLength) {
        AppendPrintable(text, plain);
        return text;
    }
    // Half the limit is kept from the start and a quarter from the end: a 1000-byte text keeps 300
    // and 150 bytes, and 550 are counted as left out.
    const std::size_t head = kMaxReportLength / 2;
    const std::size_t tail = kMaxReportLength / 4;
    const std::string_view whole = plain;
    AppendPrintable(text, whole.substr(0, head));
    text += " [... " + std::to_string(plain.size() - head - tail) + " bytes left out ...] ";
    AppendPrintable(text, whole.substr(plain.size() - tail));
    return text;
}

void ReportWarning(std::string_view rawMessage) {
    const std::string message = ReportText(rawMessage, Settings().g_strAppPath);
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

void ReportDataProblem(std::string_view file, int line, std::string_view rawMessage) {
    // The sink gets the file as given and the bare message, without the file:line prefix.
    if (Sink()) {
        Sink()(file, line, ReportText(rawMessage, Settings().g_strAppPath));
        return;
    }
    // The assembled line goes through ReportWarning, so root stripping and the once-only rule
    // apply to the whole "file:line: message" text.
    std::string text = ShownDataPath(file);
    if (line > 0) {
        text += ':' + std::to_string(line);
    }
    text += ": ";
    text += rawMessage;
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
