#include "platform/Platform.h"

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
