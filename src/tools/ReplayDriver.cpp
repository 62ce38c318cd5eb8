#include "tools/ReplayDriver.h"

#include "platform/PngWriter.h"

namespace oppelby {

ReplayResult ReplayDriver::Run(const ReplayScript& script) {
    ReplayResult result;
    if (!script.problems.empty()) {
        result.problems = script.problems;
        return result;
    }
    for (const ReplayCommand& command : script.commands) {
        if (m_platform.QuitRequested()) {
            break;
        }
        RunCommand(command, script.file, result);
        ++result.commandsRun;
    }
    result.gameEnded = m_platform.QuitRequested();
    if (!result.gameEnded) {
        m_window.InjectCloseRequest();
        result.closedAtEnd = true;
    }
    return result;
}

void ReplayDriver::RunCommand(const ReplayCommand& command, const std::filesystem::path& script,
                              ReplayResult& result) {
    switch (command.kind) {
        case ReplayCommandKind::Wait:
            m_platform.AdvanceClock(command.waitMs);
            break;
        case ReplayCommandKind::Move:
            m_window.InjectMouseMove(command.x, command.y);
            break;
        case ReplayCommandKind::Down:
            // Either button presses; whether a move then drags is the window's to know.
            m_window.InjectMousePress(command.x, command.y);
            break;
        case ReplayCommandKind::Up:
            m_window.InjectMouseRelease(command.x, command.y);
            break;
        case ReplayCommandKind::Key:
            m_window.InjectKey(command.character);
            break;
        case ReplayCommandKind::Focus:
            m_window.InjectActivation(command.gained);
            break;
        case ReplayCommandKind::Answer:
            m_platform.QueueMessageBoxAnswer(command.answer);
            break;
        case ReplayCommandKind::Choose:
            m_platform.QueueFileChooserAnswer(command.path);
            break;
        case ReplayCommandKind::Shot:
            SaveShot(command, script, result);
            break;
        case ReplayCommandKind::Quit:
            m_window.InjectCloseRequest();
            break;
    }
}

void ReplayDriver::SaveShot(const ReplayCommand& command, const std::filesystem::path& script,
                            ReplayResult& result) {
    const std::string where = script.string() + ":" + std::to_string(command.line) + ": shot: ";
    std::shared_ptr<Surface> frame = m_window.LastFrame();
    if (!frame) {
        result.problems.push_back(where + "no frame has been shown yet");
        return;
    }
    const std::filesystem::path file = script.parent_path() / command.path.value_or("");
    std::string error;
    if (!SavePng(*frame, file, &error)) {
        result.problems.push_back(where + "cannot save " + file.string() + ": " + error);
    }
}

}  // namespace oppelby
