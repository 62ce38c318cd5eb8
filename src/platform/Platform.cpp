/*
 * Supplies the shared half of Platform: timers and beeps kept in its own members, and tracing
 * around the message box, chooser and shell calls that each implementation provides. It also looks
 * up the platform installed in the current engine scope.
 */
#include "platform/Platform.h"

#include <cstdio>
#include <cstdlib>

#include "platform/PlatformState.h"
#include "platform/TraceLog.h"

namespace oppelby {

TimerId Platform::SetTimer(std::uint32_t intervalMs, TimerCallback callback) {
    // NowMs is passed as the start, so the first interval counts from this call.
    return m_timers.SetTimer(intervalMs, NowMs(), std::move(callback));
}

bool Platform::KillTimer(TimerId id) {
    return m_timers.KillTimer(id);
}

void Platform::Beep() {
    TraceEvent("beep", "");
    ++m_nBeeps;
    m_audio.Beep();
}

MessageBoxAnswer Platform::ShowMessageBox(std::string_view caption, std::string_view text,
                                          MessageBoxButtons buttons) {
    // The caption and text are joined only when a trace will record them.
    if (TraceLogIsOpen()) {
        std::string shown(caption);
        shown.push_back(':');
        shown.append(text);
        TraceEvent("msgbox", shown);
    }
    return PresentMessageBox(caption, text, buttons);
}

std::shared_ptr<FileWatcher> Platform::CreateFileWatcher() {
    return CreateSystemFileWatcher();
}

ChooserAnswer Platform::ChooseFile(const FileChooserRequest& request) {
    TraceEvent("chooser", request.title);
    ChooserAnswer answer = PresentFileChooser(request);
    TraceEvent("chooser", answer.outcome == ChooserOutcome::Chosen      ? "chosen"
                          : answer.outcome == ChooserOutcome::Cancelled ? "cancelled"
                                                                        : "unavailable");
    return answer;
}

bool Platform::OpenInShell(std::string_view address) {
    // Traced before the check, so refused addresses also show in the trace.
    TraceEvent("shell", address);
    if (address.empty() || address.front() == '-') {
        return false;
    }
    return StartShellOpen(std::string(address));
}

namespace {

const std::shared_ptr<Platform>& InstalledPlatform() {
    const std::shared_ptr<Platform>& platform = CurrentPlatformState().platform;
    // Callers dereference the result, so a missing platform stops the process with a message
    // instead.
    if (!platform) {
        std::fputs("internal error: the engine scope has no platform\n", stderr);
        std::abort();
    }
    return platform;
}

}  // namespace

Platform& CurrentPlatform() {
    return *InstalledPlatform();
}

std::shared_ptr<Platform> SharedPlatform() {
    // Returns a copy of the shared pointer, so the holder shares ownership.
    return InstalledPlatform();
}

}  // namespace oppelby
