/*
 * Plays a parsed script command by command against the headless platform. Wait, answer, choose,
 * window and message commands act on the platform or on the driver's own state. Every other
 * command first looks up the current target window by name. If it is not open, a problem is
 * recorded; otherwise the input is injected or a screenshot saved. m_strTarget starts as the game
 * window and changes only on window lines. Problems never stop play; only a quit request does.
 */
#include "tools/ReplayDriver.h"

#include "core/TextCompare.h"
#include "platform/GameWindow.h"
#include "platform/PngWriter.h"

namespace oppelby {

// The closing list starts as the game window alone until SetClosingWindows replaces it.
ReplayDriver::ReplayDriver(HeadlessPlatform& platform)
    : m_platform(platform),
      m_strTarget(kGameWindowName),
      m_cClosing{std::string(kGameWindowName)} {}

ReplayDriver::ReplayDriver(HeadlessPlatform& platform, HeadlessInputTarget& gameWindow)
    : ReplayDriver(platform) {
    m_ptrGameWindow = &gameWindow;
}

std::shared_ptr<HeadlessInputTarget> ReplayDriver::Find(const std::string& name) const {
    // The given game window is matched by name, ignoring case, before the platform is asked, so it
    // is found even when the platform does not list it.
    if (m_ptrGameWindow != nullptr && EqualsIgnoreCase(name, kGameWindowName)) {
        // Not owned here: the caller keeps the window alive while it plays.
        return std::shared_ptr<HeadlessInputTarget>(std::shared_ptr<void>(), m_ptrGameWindow);
    }
    return m_platform.FindInputTarget(name);
}

std::shared_ptr<HeadlessInputTarget> ReplayDriver::Target(const ReplayCommand& command,
                                                          const std::filesystem::path& script,
                                                          ReplayResult& result) const {
    std::shared_ptr<HeadlessInputTarget> target = Find(m_strTarget);
    if (!target) {
        result.problems.push_back(script.string() + ":" + std::to_string(command.line) +
                                  ": no window " + m_strTarget + " is open");
    }
    return target;
}

ReplayResult ReplayDriver::Run(const ReplayScript& script) {
    ReplayResult result;
    if (!script.problems.empty()) {
        result.problems = script.problems;
        return result;
    }
    for (const ReplayCommand& command : script.commands) {
        // Checked before each command, so a quit line or a game ending by itself skips the rest;
        // commandsRun counts only commands that were started.
        if (m_platform.QuitRequested()) {
            break;
        }
        RunCommand(command, script.file, result);
        ++result.commandsRun;
    }
    // The driver closes a window only when play did not end by a quit request. The first name in
    // the closing list that finds an open window gets the close request; later names are not
    // tried.
    result.gameEnded = m_platform.QuitRequested();
    if (!result.gameEnded) {
        for (const std::string& name : m_cClosing) {
            if (std::shared_ptr<HeadlessInputTarget> window = Find(name)) {
                window->InjectCloseRequest();
                result.closedAtEnd = true;
                break;
            }
        }
    }
    return result;
}

void ReplayDriver::RunCommand(const ReplayCommand& command, const std::filesystem::path& script,
                              ReplayResult& result) {
    // This first switch returns for commands that need no window, so a missing target window
    // becomes a problem only for the input and shot commands below.
    switch (command.kind) {
        case ReplayCommandKind::Wait:
            m_platform.AdvanceClock(command.waitMs);
            return;
        case ReplayCommandKind::Answer:
            m_platform.QueueMessageBoxAnswer(command.answer);
            return;
        case ReplayCommandKind::Choose:
            m_platform.QueueFileChooserAnswer(command.path);
            return;
        case ReplayCommandKind::Window:
            m_strTarget = command.window;
            return;
        case ReplayCommandKind::Message:
            // Without a sink, a message line is reported as a problem rather than dropped.
            if (m_messageSink) {
                m_messageSink(command.message);
            } else {
                result.problems.push_back(script.string() + ":" + std::to_string(command.line) +
                                          ": no game is playing to take the message");
            }
            return;
        default:
            break;
    }
    const std::shared_ptr<HeadlessInputTarget> window = Target(command, script, result);
    if (!window) {
        return;
    }
    switch (command.kind) {
        case ReplayCommandKind::Move:
            window->InjectMouseMove(command.x, command.y);
            break;
        case ReplayCommandKind::Down:
            // Either button presses; whether a move then drags is the window's to know.
            window->InjectMousePress(command.x, command.y);
            break;
        case ReplayCommandKind::Up:
            window->InjectMouseRelease(command.x, command.y);
            break;
        case ReplayCommandKind::Key:
            window->InjectKey(command.character);
            break;
        case ReplayCommandKind::Focus:
            window->InjectActivation(command.gained);
            break;
        case ReplayCommandKind::Shot:
            SaveShot(*window, command, script, result);
            break;
        case ReplayCommandKind::Quit:
            window->InjectCloseRequest();
            break;
        default:
            break;
    }
}

void ReplayDriver::SaveShot(const HeadlessInputTarget& window, const ReplayCommand& command,
                            const std::filesystem::path& script, ReplayResult& result) {
    const std::string where = script.string() + ":" + std::to_string(command.line) + ": shot: ";
    std::shared_ptr<Surface> frame = window.LastFrame();
    if (!frame) {
        result.problems.push_back(where + "no frame has been shown yet");
        return;
    }
    // The shot file is taken relative to the script's folder: script "runs/a.txt" with "shot
    // b.png" writes "runs/b.png". An absolute shot path replaces the folder, as std::filesystem's
    // operator/ does.
    const std::filesystem::path file = script.parent_path() / command.path.value_or("");
    std::string error;
    if (!SavePng(*frame, file, &error)) {
        result.problems.push_back(where + "cannot save " + file.string() + ": " + error);
    }
}

}  // namespace oppelby
