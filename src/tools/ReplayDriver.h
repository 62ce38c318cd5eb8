// Plays a parsed input script on the headless platform and its windows:
// waits move the virtual clock (so timers fire as they fall due), input goes
// to the window the script names (the game window until it names another)
// as the player's would, answers are queued for the next message box or file
// chooser, and screenshots are saved from the window's last picture. Play
// stops as soon as the game asks to quit; a script that runs out first
// closes the first open window of the closing list (the game window, unless
// told otherwise) as its last act, as a "quit" line would.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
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
    // Windows are found by their names on the platform.
    explicit ReplayDriver(HeadlessPlatform& platform);
    // The game window given, whether the platform knows it or not.
    ReplayDriver(HeadlessPlatform& platform, HeadlessInputTarget& gameWindow);

    // The windows whose close ends the program, tried in order at the end.
    void SetClosingWindows(std::vector<std::string> names) { m_cClosing = std::move(names); }

    // Where "message" lines go: the game logic of the game being played.
    using MessageSink = std::function<void(const std::string& text)>;
    void SetMessageSink(MessageSink sink) { m_messageSink = std::move(sink); }

    // A script with problems is not played: its problems come back and nothing runs.
    ReplayResult Run(const ReplayScript& script);

private:
    void RunCommand(const ReplayCommand& command, const std::filesystem::path& script,
                    ReplayResult& result);
    void SaveShot(const HeadlessInputTarget& window, const ReplayCommand& command,
                  const std::filesystem::path& script, ReplayResult& result);

    // The window named, or nothing when none of that name is open.
    std::shared_ptr<HeadlessInputTarget> Find(const std::string& name) const;
    std::shared_ptr<HeadlessInputTarget> Target(const ReplayCommand& command,
                                                const std::filesystem::path& script,
                                                ReplayResult& result) const;

    HeadlessPlatform& m_platform;
    HeadlessInputTarget* m_ptrGameWindow = nullptr;
    std::string m_strTarget;
    std::vector<std::string> m_cClosing;
    MessageSink m_messageSink;
};

}  // namespace oppelby
