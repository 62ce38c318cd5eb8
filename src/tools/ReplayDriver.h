// Plays a parsed input script on the headless platform and window: waits move
// the virtual clock (so timers fire as they fall due), input goes to the
// window as the player's would, answers are queued for the next message box
// or file chooser, and screenshots are saved from the last shown frame. Play
// stops as soon as the game asks to quit; a script that runs out first closes
// the window as its last act, as a "quit" line would.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless/HeadlessGameWindow.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tools/ReplayScript.h"

namespace oppelby {

struct ReplayResult {
    int commandsRun = 0;
    // The game asked to quit while the script still ran (also after a "quit" line).
    bool gameEnded = false;
    // The script ran out and the driver closed the window.
    bool closedAtEnd = false;
    // What went wrong on the way without stopping play (a screenshot that could
    // not be saved), each "file:line: message".
    std::vector<std::string> problems;
};

class ReplayDriver {
public:
    ReplayDriver(HeadlessPlatform& platform, HeadlessGameWindow& window)
        : m_platform(platform), m_window(window) {}

    // A script with problems is not played: its problems come back and nothing runs.
    ReplayResult Run(const ReplayScript& script);

private:
    void RunCommand(const ReplayCommand& command, const std::filesystem::path& script,
                    ReplayResult& result);
    void SaveShot(const ReplayCommand& command, const std::filesystem::path& script,
                  ReplayResult& result);

    HeadlessPlatform& m_platform;
    HeadlessGameWindow& m_window;
};

}  // namespace oppelby
