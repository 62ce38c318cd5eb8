#include "platform/Platform.h"

#include "platform/TraceLog.h"
#include "platform/headless/HeadlessPlatform.h"

namespace oppelby {
namespace {

std::shared_ptr<Platform>& InstalledPlatform() {
    static std::shared_ptr<Platform> platform;
    return platform;
}

}  // namespace

TimerId Platform::SetTimer(std::uint32_t intervalMs, TimerCallback callback) {
    return m_timers.SetTimer(intervalMs, NowMs(), std::move(callback));
}

bool Platform::KillTimer(TimerId id) {
    return m_timers.KillTimer(id);
}

MessageBoxAnswer Platform::ShowMessageBox(std::string_view caption, std::string_view text,
                                          MessageBoxButtons buttons) {
    if (TraceLogIsOpen()) {
        std::string shown(caption);
        shown.push_back(':');
        shown.append(text);
        TraceEvent("msgbox", shown);
    }
    return PresentMessageBox(caption, text, buttons);
}

bool Platform::OpenInShell(std::string_view address) {
    TraceEvent("shell", address);
    if (address.empty() || address.front() == '-') {
        return false;
    }
    return StartShellOpen(std::string(address));
}

void InstallPlatform(std::shared_ptr<Platform> platform) {
    InstalledPlatform() = std::move(platform);
}

Platform& CurrentPlatform() {
    return *SharedPlatform();
}

std::shared_ptr<Platform> SharedPlatform() {
    std::shared_ptr<Platform>& platform = InstalledPlatform();
    if (!platform) {
        platform = std::make_shared<HeadlessPlatform>();
    }
    return platform;
}

}  // namespace oppelby
