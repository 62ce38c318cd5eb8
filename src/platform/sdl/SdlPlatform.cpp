/*
 * Runs the game on a desktop through SDL. Create starts only SDL's event and timer parts, and the
 * clock counts from the moment the platform is built. Run is the main loop: each pass advances
 * audio by the clock when no device is open, fires due timers, then sleeps until an event arrives,
 * the next timer is due or 100 ms pass, and hands every queued event to the live app windows and
 * then the attached game window. App windows are held weakly, so the platform never keeps one
 * alive. Message boxes, the file chooser and xdg-open each have a fallback when the desktop cannot
 * serve them.
 */
#include "platform/sdl/SdlPlatform.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "platform/ChildProcess.h"

namespace oppelby {
namespace {

// The loop wakes at least this often, so a quit asked from outside an event is seen.
constexpr std::uint64_t kLongestWaitMs = 100;

}  // namespace

std::shared_ptr<SdlPlatform> SdlPlatform::Create(std::string* error) {
    // Video is not started here; DesktopArea checks whether it has been started before asking the
    // display.
    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        if (error) {
            *error = SDL_GetError();
        }
        return nullptr;
    }
    return std::make_shared<SdlPlatform>(Token{});
}

// NowMs subtracts this reading, so the platform's clock starts near zero when it is built.
SdlPlatform::SdlPlatform(Token) : m_nStartTicks(SDL_GetTicks64()) {}

SdlPlatform::~SdlPlatform() {
    // The device's thread mixes from m_audio; it stops before anything goes.
    m_ptrAudioDevice.reset();
    SDL_Quit();
}

bool SdlPlatform::OpenAudio(std::string* error) {
    // A device already open is kept and reported as success; a failed open leaves the pointer
    // empty, so a later call tries again.
    if (!m_ptrAudioDevice) {
        m_ptrAudioDevice = SdlAudioDevice::Open(m_audio, error);
    }
    return m_ptrAudioDevice != nullptr;
}

std::uint64_t SdlPlatform::NowMs() const {
    return SDL_GetTicks64() - m_nStartTicks;
}

MessageBoxAnswer SdlPlatform::PresentMessageBox(std::string_view caption, std::string_view text,
                                                MessageBoxButtons buttons) {
    const std::string captionText(caption);
    const std::string bodyText(text);
    // Each button's id is the MessageBoxAnswer value as an int, so the id SDL reports is cast
    // straight back at the end. Return picks OK or Yes; Escape picks OK or No.
    const SDL_MessageBoxButtonData okButtons[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT,
         static_cast<int>(MessageBoxAnswer::Ok), "OK"}};
    const SDL_MessageBoxButtonData yesNoButtons[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, static_cast<int>(MessageBoxAnswer::Yes), "Yes"},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, static_cast<int>(MessageBoxAnswer::No), "No"}};
    const bool yesNo = buttons == MessageBoxButtons::YesNo;
    SDL_MessageBoxData box{};
    box.flags = SDL_MESSAGEBOX_INFORMATION;
    box.title = captionText.c_str();
    box.message = bodyText.c_str();
    box.numbuttons = yesNo ? 2 : 1;
    box.buttons = yesNo ? yesNoButtons : okButtons;
    int pressed = -1;
    // A box shut without pressing any button leaves the id negative and is treated the same as no
    // box.
    if (SDL_ShowMessageBox(&box, &pressed) != 0 || pressed < 0) {
        // No display to ask on: say it on the terminal and take the default button.
        std::fprintf(stderr, "%s: %s\n", captionText.c_str(), bodyText.c_str());
        return yesNo ? MessageBoxAnswer::Yes : MessageBoxAnswer::Ok;
    }
    return static_cast<MessageBoxAnswer>(pressed);
}

bool SdlPlatform::StartShellOpen(const std::string& address) {
    // Only whether the process could be started is reported, not whether the address was opened.
    return StartDetachedProcess({"xdg-open", address}).has_value();
}

ChooserAnswer SdlPlatform::PresentFileChooser(const FileChooserRequest& request) {
    // Zenity is tried first; kdialog is asked only when zenity cannot be run or exits with neither
    // 0 nor 1.
    for (const DesktopChooser chooser : {DesktopChooser::Zenity, DesktopChooser::KDialog}) {
        std::string output;
        const std::optional<int> status =
            RunProcessForOutput(ChooserCommand(chooser, request), output);
        if (!status) {
            continue;  // not installed
        }
        // Both end with 0 for a file chosen and 1 for cancel; anything else is
        // a chooser that could not show itself.
        if (*status == 0) {
            // An exit of 0 with no path in the output is taken as a cancel.
            if (std::optional<std::string> path = ChosenPathFrom(output)) {
                return {ChooserOutcome::Chosen, std::move(*path)};
            }
            return {ChooserOutcome::Cancelled, {}};
        }
        if (*status == 1) {
            return {ChooserOutcome::Cancelled, {}};
        }
    }
    return {ChooserOutcome::Unavailable, {}};
}

std::shared_ptr<AppWindow> SdlPlatform::CreateAppWindow(const AppWindowStyle& style,
                                                        std::string* error) {
    std::shared_ptr<SdlAppWindow> window = SdlAppWindow::Create(style, error);
    if (window) {
        // Expired entries are dropped here, so the list does not grow with windows already gone.
        std::erase_if(m_cAppWindows, [](const auto& held) { return held.expired(); });
        m_cAppWindows.push_back(window);
    }
    return window;
}

PixelRect SdlPlatform::DesktopArea() const {
    // Without video, the fallback is a 1024 x 768 area at the origin.
    SDL_Rect bounds{0, 0, 1024, 768};
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        SDL_GetDisplayUsableBounds(0, &bounds);
    }
    return {bounds.x, bounds.y, bounds.w, bounds.h};
}

void SdlPlatform::Run() {
    while (!m_bQuitRequested) {
        std::uint64_t now = NowMs();
        // With a device open, its own thread advances the mix; without one, the loop advances it
        // by the clock each pass, so sound timing still follows NowMs.
        if (!m_ptrAudioDevice) {
            m_audio.AdvanceTo(now);
        }
        m_timers.DispatchDue(now);
        // A timer may have asked to quit; the loop leaves before sleeping.
        if (m_bQuitRequested) {
            break;
        }
        std::uint64_t wait = kLongestWaitMs;
        if (auto due = m_timers.NextDue()) {
            now = NowMs();
            // The clock is read again because timers ran since the first reading. Example: now
            // 1000, next timer due 1030, wait 30 ms; due 1500, wait 100 ms; due 990, wait 0, so
            // the wait only polls.
            wait = *due > now ? std::min(*due - now, kLongestWaitMs) : 0;
        }
        SDL_Event event;
        // After one event arrives, SDL_PollEvent drains the rest of the queue before timers run
        // again.
        if (SDL_WaitEventTimeout(&event, static_cast<int>(wait)) != 0) {
            do {
                // A handler may make or drop windows: the ones alive now each
                // see the event.
                std::vector<std::shared_ptr<SdlAppWindow>> appWindows;
                for (const auto& held : m_cAppWindows) {
                    if (auto window = held.lock()) {
                        appWindows.push_back(std::move(window));
                    }
                }
                for (const auto& window : appWindows) {
                    window->HandleEvent(event);
                }
                // With a game window attached, SDL's quit event goes to it and the loop keeps
                // running; only without one does quit end the loop here.
                if (m_ptrGameWindow != nullptr) {
                    m_ptrGameWindow->HandleEvent(event);
                } else if (event.type == SDL_QUIT) {
                    RequestQuit();
                }
            } while (SDL_PollEvent(&event) != 0);
        }
    }
}

}  // namespace oppelby
