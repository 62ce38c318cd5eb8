// What the engine needs from the operating system beyond files: the clock and
// its timers, the main loop, message boxes and the desktop's handler for web
// addresses. Two implementations: SDL for real play, headless for tests and
// replays. Both trace the boxes they show and the addresses they open.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/AppWindow.h"
#include "platform/AudioMixer.h"
#include "platform/FileChooser.h"
#include "platform/FileWatcher.h"
#include "platform/TimerQueue.h"

namespace oppelby {

enum class MessageBoxButtons { Ok, YesNo };
enum class MessageBoxAnswer { Ok, Yes, No };

class Platform {
public:
    virtual ~Platform() = default;

    virtual bool IsHeadless() const = 0;
    // Milliseconds since the platform started.
    virtual std::uint64_t NowMs() const = 0;

    TimerId SetTimer(std::uint32_t intervalMs, TimerCallback callback);
    bool KillTimer(TimerId id);
    TimerQueue& Timers() { return m_timers; }

    // The mixer every sound plays through. OpenAudio starts the sound device;
    // when it cannot, the game runs silent and sounds still end on time.
    AudioMixer& Audio() { return m_audio; }
    virtual bool OpenAudio(std::string* error) = 0;
    // The system beep, traced as "beep".
    void Beep();
    // How many system beeps sounded since the platform started.
    std::uint64_t BeepsSounded() const { return m_nBeeps; }

    MessageBoxAnswer ShowMessageBox(std::string_view caption, std::string_view text,
                                    MessageBoxButtons buttons);
    // Asks for a file to open with the desktop's chooser and waits for the
    // answer. Traced as "chooser TITLE" and "chosen", "cancelled" or
    // "unavailable", never with the path.
    ChooserAnswer ChooseFile(const FileChooserRequest& request);

    // Opens a web address with the desktop's handler and returns at once. False
    // when the handler could not be started (never for the headless platform);
    // an empty address or one that the handler would take for an option
    // (a leading '-') is refused without starting anything.
    bool OpenInShell(std::string_view address);

    // A window of the start (role model, prompt, dialogs, loading window),
    // hidden until shown. Nothing, with error set, when the desktop cannot
    // make it.
    virtual std::shared_ptr<AppWindow> CreateAppWindow(const AppWindowStyle& style,
                                                       std::string* error) = 0;
    // The part of the desktop windows may take, for placing them.
    virtual PixelRect DesktopArea() const = 0;

    // A watcher of file changes for the author's live reload: the system's
    // notifications; on the headless platform, the one fake its tests feed.
    virtual std::shared_ptr<FileWatcher> CreateFileWatcher();

    // Dispatches events and timers until RequestQuit.
    virtual void Run() = 0;
    void RequestQuit() { m_bQuitRequested = true; }
    bool QuitRequested() const { return m_bQuitRequested; }

protected:
    virtual MessageBoxAnswer PresentMessageBox(std::string_view caption, std::string_view text,
                                               MessageBoxButtons buttons) = 0;
    virtual bool StartShellOpen(const std::string& address) = 0;
    virtual ChooserAnswer PresentFileChooser(const FileChooserRequest& request) = 0;

    AudioMixer m_audio;
    TimerQueue m_timers;
    bool m_bQuitRequested = false;
    std::uint64_t m_nBeeps = 0;
};

// The platform of the installed engine scope.
Platform& CurrentPlatform();
// For holders that must keep the platform alive as long as they are (sound players).
std::shared_ptr<Platform> SharedPlatform();

}  // namespace oppelby
