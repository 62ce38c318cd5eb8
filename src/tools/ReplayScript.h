// The input-script format that --replay plays and --record writes: one
// command a line, '#' starts a comment anywhere, blank lines are ignored,
// words are separated by spaces or tabs and keywords match in any case.
//
//   wait MS                  advance the clock
//   move X Y                 mouse moved to X 0..799, Y 0..599 (in a window of
//                            the start, X 0..1599, Y 0..1199)
//   down X Y [left|right]    a button pressed
//   up X Y                   the button released
//   key esc | f2 | f3 | C    Esc, the author's F2 or F3, or the one character C
//   focus lost | focus gained
//   answer ok|yes|no         the answer to the next message box
//   choose PATH | cancel     the answer to the next file chooser (PATH is the rest of the line)
//   shot FILE                the shown frame as PNG, FILE relative to the script's folder
//   quit                     the window closed as the player would
//   message TEXT             the message TEXT (words joined by "_") handed to
//                            the game logic as if a script had sent it: a
//                            cell game's "subgame_won" where a test cannot
//                            aim at moving cells
//   window NAME              the window the following pointer, key, focus,
//                            quit and shot lines act on (the game window,
//                            Oppelby_Game_Screen, until the first such line)
//
// A script with a window line starts at the windows before play; one
// without starts in the game, as if the start prompt's play had been chosen.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Platform.h"

namespace oppelby {

// The largest window of the start a point may be given in.
inline constexpr int kMaxStartWindowWidth = 1600;
inline constexpr int kMaxStartWindowHeight = 1200;

enum class ReplayCommandKind {
    Wait,
    Move,
    Down,
    Up,
    Key,
    Focus,
    Answer,
    Choose,
    Shot,
    Quit,
    Window,
    Message
};

// Only the fields of the command's kind mean anything.
struct ReplayCommand {
    ReplayCommandKind kind = ReplayCommandKind::Quit;
    std::uint32_t waitMs = 0;
    int x = 0;
    int y = 0;
    bool rightButton = false;  // down
    int character = 0;         // key; Esc is 27
    bool gained = false;       // focus
    MessageBoxAnswer answer = MessageBoxAnswer::Ok;
    // choose: the file, nothing for cancel; shot: the file as written.
    std::optional<std::string> path = std::nullopt;
    std::string window = {};   // window: its name
    std::string message = {};  // message: its text
    int line = 0;              // 1-based line of the script, 0 when not read from one

    static ReplayCommand Wait(std::uint32_t ms);
    static ReplayCommand Move(int x, int y);
    static ReplayCommand Down(int x, int y, bool rightButton = false);
    static ReplayCommand Up(int x, int y);
    static ReplayCommand Key(int character);
    static ReplayCommand Focus(bool gained);
    static ReplayCommand Answer(MessageBoxAnswer answer);
    static ReplayCommand Choose(std::optional<std::string> path);
    static ReplayCommand Shot(std::string file);
    static ReplayCommand Quit();
    static ReplayCommand Window(std::string name);
    static ReplayCommand Message(std::string text);
};

struct ReplayScript {
    // As given; problems name it and screenshots are relative to its folder.
    std::filesystem::path file;
    std::vector<ReplayCommand> commands;
    // Every problem met, each "file:line: message". A script with any is not to be run.
    std::vector<std::string> problems;

    // Whether any line names a window, so play starts before the game.
    bool AddressesWindows() const;
};

// A file that cannot be read is one problem (line 0).
ReplayScript ReadReplayScript(const std::filesystem::path& file);
ReplayScript ParseReplayScript(const std::filesystem::path& file,
                               const std::vector<std::string>& lines);

// The command as one script line, or nothing when the format cannot hold it
// (a key that is blank, '#' or another control character than Esc, a path
// with '#' or a line break or blanks at its ends, a shot file with blanks,
// coordinates outside the game area).
std::optional<std::string> FormatReplayCommand(const ReplayCommand& command);

}  // namespace oppelby
