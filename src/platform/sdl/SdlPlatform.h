// The platform on a real desktop through SDL: the wall clock, a main loop
// that sleeps until the next event or due timer, native message boxes, and
// web addresses handed to xdg-open.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/sdl/SdlAppWindow.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/sdl/SdlGameWindow.h"

namespace oppelby {

class SdlPlatform : public Platform {
public:
    // Nothing, with error set, when SDL cannot start.
    static std::shared_ptr<SdlPlatform> Create(std::string* error);
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    bool IsHeadless() const override { return false; }
    std::uint64_t NowMs() const override;
    bool OpenAudio(std::string* error) override;
    void Run() override;
    // Events go to the attached window, which reports closing to the game;
    // without one, closing ends the loop. Not owned: detach before it goes.
    void AttachGameWindow(SdlGameWindow* window) { m_ptrGameWindow = window; }
    // The loop hands each of them its events while it lives.
    std::shared_ptr<AppWindow> CreateAppWindow(const AppWindowStyle& style,
                                               std::string* error) override;
    PixelRect DesktopArea() const override;

    // The constructor is public for make_shared; use Create.
    struct Token {};
    explicit SdlPlatform(Token);

protected:
    MessageBoxAnswer PresentMessageBox(std::string_view caption, std::string_view text,
                                       MessageBoxButtons buttons) override;
    bool StartShellOpen(const std::string& address) override;
    // The desktop's chooser, zenity or else kdialog; unavailable when neither
    // can be started.
    ChooserAnswer PresentFileChooser(const FileChooserRequest& request) override;

private:
    std::uint64_t m_nStartTicks = 0;
    std::unique_ptr<SdlAudioDevice> m_ptrAudioDevice;
    SdlGameWindow* m_ptrGameWindow = nullptr;
    std::vector<std::weak_ptr<SdlAppWindow>> m_cAppWindows;
};

}  // namespace oppelby
