/*
 * Reads and writes the line format of input scripts. ParseReplayScript strips comments and blanks
 * and matches the first word, ignoring case, against the keyword table. It then hands the
 * remaining words to a LineReader, which ReadArguments drives per command kind. Good lines become
 * commands; bad ones become "file:line: keyword: message" problems, so one pass reports every bad
 * line. FormatReplayCommand goes the other way and returns nothing for a command whose arguments
 * would not read back. A window line changes the bounds checked for the points on later lines.
 */
#include "tools/ReplayScript.h"

#include <algorithm>
#include <array>
#include <limits>

#include "core/NumberRules.h"
#include "core/TextCompare.h"
#include "core/TextWords.h"
#include "platform/GameWindow.h"
#include "platform/TextStream.h"

namespace oppelby {
namespace {

constexpr int kEscape = GameWindow::kEscape;

struct Keyword {
    std::string_view word;
    ReplayCommandKind kind;
};

// Used both ways: parsing finds the kind for a word and formatting finds the word for a kind, so
// each kind must appear once.
constexpr std::array<Keyword, 12> kKeywords = {{
    {"wait", ReplayCommandKind::Wait},
    {"move", ReplayCommandKind::Move},
    {"down", ReplayCommandKind::Down},
    {"up", ReplayCommandKind::Up},
    {"key", ReplayCommandKind::Key},
    {"focus", ReplayCommandKind::Focus},
    {"answer", ReplayCommandKind::Answer},
    {"choose", ReplayCommandKind::Choose},
    {"shot", ReplayCommandKind::Shot},
    {"quit", ReplayCommandKind::Quit},
    {"window", ReplayCommandKind::Window},
    {"message", ReplayCommandKind::Message},
}};

std::string_view KeywordOf(ReplayCommandKind kind) {
    for (const Keyword& keyword : kKeywords) {
        if (keyword.kind == kind) {
            return keyword.word;
        }
    }
    // An empty keyword for a kind missing from the table.
    return {};
}

std::string Quoted(std::string_view text) {
    return '"' + std::string(text) + '"';
}

// A key the format can name as itself: one printable, non-blank byte that
// does not start a comment.
bool IsWritableCharacter(int character) {
    // Space and control bytes, '#' and 127 are refused because the reader splits on blanks and
    // cuts lines at '#', so such a key would not read back. Values past 255 are not single bytes.
    return character > ' ' && character != '#' && character != 127 && character <= 255;
}

// The words and problems of one line's arguments; the first problem wins,
// since after it the rest of the line means little.
class LineReader {
public:
    // rest views the caller's line text, so the reader must not outlive that line.
    LineReader(std::vector<std::string> words, std::string_view rest)
        : m_cWords(std::move(words)), m_strRest(rest) {}

    bool Failed() const { return !m_strProblem.empty(); }
    const std::string& Problem() const { return m_strProblem; }
    std::string_view Rest() const { return m_strRest; }

    void Fail(std::string message) {
        if (!Failed()) {
            m_strProblem = std::move(message);
        }
    }

    std::optional<std::string> Word() {
        // Running out of words gives nothing rather than a failure, so optional arguments such as
        // Down's button can be tested for.
        if (m_nNext >= m_cWords.size()) {
            return std::nullopt;
        }
        return m_cWords[m_nNext++];
    }

    // A whole number in lowest..highest; what names it goes into the messages.
    std::int64_t Number(std::string_view what, std::int64_t lowest, std::int64_t highest) {
        // Once failed, every later read returns 0 without a message, so fields read after the
        // first problem stay 0.
        if (Failed()) {
            return 0;
        }
        std::optional<std::string> word = Word();
        if (!word) {
            Fail("missing " + std::string(what));
            return 0;
        }
        const ParsedNumber parsed = ParseLeadingNumber(*word);
        // "12.5" fails because its round-down, 12, differs from it, and "3px" fails for its
        // trailing text; both give "bad x ...: not a whole number".
        if (!parsed.hasDigits || parsed.hasTrailingText ||
            RoundDown(parsed.value) != parsed.value) {
            Fail("bad " + std::string(what) + " " + Quoted(*word) + ": not a whole number");
            return 0;
        }
        // Compared as doubles before the cast, so a value far past highest is refused before it
        // could overflow the integer.
        if (parsed.value < static_cast<double>(lowest) ||
            parsed.value > static_cast<double>(highest)) {
            Fail(std::string(what) + " " + *word + " is out of range " + std::to_string(lowest) +
                 ".." + std::to_string(highest));
            return 0;
        }
        return static_cast<std::int64_t>(parsed.value);
    }

    void ExpectEnd() {
        if (!Failed() && m_nNext < m_cWords.size()) {
            std::string trailing;
            for (std::size_t at = m_nNext; at < m_cWords.size(); ++at) {
                // Leftover words are joined with single spaces: "move 1 2 3 4" fails with trailing
                // words "3 4".
                trailing += (at == m_nNext ? "" : " ") + m_cWords[at];
            }
            Fail("trailing words " + Quoted(trailing));
        }
    }

private:
    std::vector<std::string> m_cWords;
    std::string_view m_strRest;
    std::size_t m_nNext = 0;
    std::string m_strProblem;
};

// The pixels a point may name in the window the line acts on.
struct PointBounds {
    // The game area by default; ParseReplayScript switches to the start-window maximums after a
    // window line naming another window.
    int width = GameWindow::kWidth;
    int height = GameWindow::kHeight;
};

void ReadPoint(LineReader& reader, ReplayCommand& command, PointBounds bounds) {
    // y is still read after a bad x, but it adds no second message.
    command.x = static_cast<int>(reader.Number("x", 0, bounds.width - 1));
    command.y = static_cast<int>(reader.Number("y", 0, bounds.height - 1));
}

void ReadArguments(LineReader& reader, ReplayCommand& command, PointBounds bounds) {
    switch (command.kind) {
        case ReplayCommandKind::Wait:
            // Capped at the signed 32-bit maximum, the same limit the formatter checks and the
            // recorder splits waits at, so the cast keeps the value.
            command.waitMs = static_cast<std::uint32_t>(
                reader.Number("milliseconds", 0, std::numeric_limits<std::int32_t>::max()));
            break;
        case ReplayCommandKind::Move:
        case ReplayCommandKind::Up:
            ReadPoint(reader, command, bounds);
            break;
        case ReplayCommandKind::Down:
            ReadPoint(reader, command, bounds);
            // The button is optional: without a word rightButton keeps its default. The word is
            // looked at only if the point was read without a problem.
            if (std::optional<std::string> button = reader.Word(); button && !reader.Failed()) {
                command.rightButton = EqualsIgnoreCase(*button, "right");
                if (!command.rightButton && !EqualsIgnoreCase(*button, "left")) {
                    reader.Fail("bad button " + Quoted(*button) + ": left or right");
                }
            }
            break;
        case ReplayCommandKind::Key:
            // Named keys are tried before single characters, so "f2" is the key while "f" alone is
            // the character.
            if (std::optional<std::string> key = reader.Word(); !key) {
                reader.Fail("missing key: esc, f2, f3 or one character");
            } else if (EqualsIgnoreCase(*key, "esc")) {
                command.character = kEscape;
            } else if (EqualsIgnoreCase(*key, "f2")) {
                command.character = GameWindow::kF2;
            } else if (EqualsIgnoreCase(*key, "f3")) {
                command.character = GameWindow::kF3;
            } else if (key->size() == 1) {
                // Through unsigned char, so a byte past 127 gives 128..255 rather than a negative
                // value.
                command.character = static_cast<unsigned char>(key->front());
            } else {
                reader.Fail("bad key " + Quoted(*key) + ": esc, f2, f3 or one character");
            }
            break;
        case ReplayCommandKind::Focus:
            if (std::optional<std::string> change = reader.Word(); !change) {
                reader.Fail("missing focus change: lost or gained");
            } else if (EqualsIgnoreCase(*change, "gained") || EqualsIgnoreCase(*change, "lost")) {
                command.gained = EqualsIgnoreCase(*change, "gained");
            } else {
                reader.Fail("bad focus change " + Quoted(*change) + ": lost or gained");
            }
            break;
        case ReplayCommandKind::Answer:
            if (std::optional<std::string> answer = reader.Word(); !answer) {
                reader.Fail("missing answer: ok, yes or no");
            } else if (EqualsIgnoreCase(*answer, "ok")) {
                command.answer = MessageBoxAnswer::Ok;
            } else if (EqualsIgnoreCase(*answer, "yes")) {
                command.answer = MessageBoxAnswer::Yes;
            } else if (EqualsIgnoreCase(*answer, "no")) {
                command.answer = MessageBoxAnswer::No;
            } else {
                reader.Fail("bad answer " + Quoted(*answer) + ": ok, yes or no");
            }
            break;
        // Choose takes the untouched text after the keyword, tabs included, and returns before
        // ExpectEnd. "cancel" in any case leaves path unset, which the formatter writes back as
        // "cancel".
        case ReplayCommandKind::Choose:
            // The rest of the line, so a path may hold blanks.
            if (reader.Rest().empty()) {
                reader.Fail("missing path: a file or cancel");
            } else if (!EqualsIgnoreCase(reader.Rest(), "cancel")) {
                command.path = std::string(reader.Rest());
            }
            return;
        case ReplayCommandKind::Shot:
            // Only one word is taken, so a file name with blanks fails at ExpectEnd with trailing
            // words.
            if (std::optional<std::string> file = reader.Word()) {
                command.path = std::move(file);
            } else {
                reader.Fail("missing file for the screenshot");
            }
            break;
        case ReplayCommandKind::Quit:
            break;
        case ReplayCommandKind::Window:
            if (std::optional<std::string> name = reader.Word()) {
                command.window = std::move(*name);
            } else {
                reader.Fail("missing window name");
            }
            break;
        case ReplayCommandKind::Message:
            // A message is a single word; more words fail at ExpectEnd.
            if (std::optional<std::string> text = reader.Word()) {
                command.message = std::move(*text);
            } else {
                reader.Fail("missing message");
            }
            break;
    }
    // Reached for every kind but Choose, so a quit line with any word after it is a problem.
    reader.ExpectEnd();
}

std::string Problem(const std::filesystem::path& file, int line, std::string_view message) {
    return file.string() + ":" + std::to_string(line) + ": " + std::string(message);
}

}  // namespace

// Each factory sets the kind and its own fields by designated initializer; every other field, line
// included, keeps its member default.
ReplayCommand ReplayCommand::Wait(std::uint32_t ms) {
    return {.kind = ReplayCommandKind::Wait, .waitMs = ms};
}

ReplayCommand ReplayCommand::Move(int x, int y) {
    return {.kind = ReplayCommandKind::Move, .x = x, .y = y};
}

ReplayCommand ReplayCommand::Down(int x, int y, bool rightButton) {
    return {.kind = ReplayCommandKind::Down, .x = x, .y = y, .rightButton = rightButton};
}

ReplayCommand ReplayCommand::Up(int x, int y) {
    return {.kind = ReplayCommandKind::Up, .x = x, .y = y};
}

ReplayCommand ReplayCommand::Key(int character) {
    return {.kind = ReplayCommandKind::Key, .character = character};
}

ReplayCommand ReplayCommand::Focus(bool gained) {
    return {.kind = ReplayCommandKind::Focus, .gained = gained};
}

ReplayCommand ReplayCommand::Message(std::string text) {
    return {.kind = ReplayCommandKind::Message, .message = std::move(text)};
}

ReplayCommand ReplayCommand::Answer(MessageBoxAnswer answer) {
    return {.kind = ReplayCommandKind::Answer, .answer = answer};
}

// An unset path stands for cancelling the chooser, matching the parser and formatter.
ReplayCommand ReplayCommand::Choose(std::optional<std::string> path) {
    return {.kind = ReplayCommandKind::Choose, .path = std::move(path)};
}

ReplayCommand ReplayCommand::Shot(std::string file) {
    return {.kind = ReplayCommandKind::Shot, .path = std::move(file)};
}

ReplayCommand ReplayCommand::Quit() {
    return {.kind = ReplayCommandKind::Quit};
}

ReplayCommand ReplayCommand::Window(std::string name) {
    return {.kind = ReplayCommandKind::Window, .window = std::move(name)};
}

bool ReplayScript::AddressesWindows() const {
    return std::any_of(commands.begin(), commands.end(), [](const ReplayCommand& command) {
        return command.kind == ReplayCommandKind::Window;
    });
}

ReplayScript ReadReplayScript(const std::filesystem::path& file) {
    std::optional<std::vector<std::string>> lines = ReadTextLines(file);
    if (!lines) {
        ReplayScript script;
        script.file = file;
        script.problems.push_back(Problem(file, 0, "cannot read the script"));
        return script;
    }
    return ParseReplayScript(file, *lines);
}

ReplayScript ParseReplayScript(const std::filesystem::path& file,
                               const std::vector<std::string>& lines) {
    ReplayScript script;
    script.file = file;
    PointBounds bounds;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        // Problems count lines from 1, blank and comment lines included.
        const int lineNumber = static_cast<int>(index) + 1;
        std::string_view text = lines[index];
        // Everything from the first '#' is a comment, even inside a path, which is why the
        // formatter refuses paths holding '#'.
        text = TrimSpaces(text.substr(0, text.find('#')));
        if (text.empty()) {
            continue;
        }
        // With no blank, find_first_of gives npos and min takes the whole text: "quit" gives
        // keyword "quit" and an empty rest.
        const std::size_t keywordEnd = std::min(text.size(), text.find_first_of(" \t"));
        const std::string_view keyword = text.substr(0, keywordEnd);
        const auto known =
            std::find_if(kKeywords.begin(), kKeywords.end(), [keyword](const Keyword& candidate) {
                return EqualsIgnoreCase(candidate.word, keyword);
            });
        if (known == kKeywords.end()) {
            script.problems.push_back(
                Problem(file, lineNumber, "unknown command " + Quoted(keyword)));
            continue;
        }
        const std::string_view rest = TrimSpaces(text.substr(keywordEnd));
        // Tabs are turned into spaces only for the word split; the reader's Rest still views the
        // original text.
        std::string blanksAsSpaces(rest);
        std::replace(blanksAsSpaces.begin(), blanksAsSpaces.end(), '\t', ' ');
        LineReader reader(SplitWords(blanksAsSpaces), rest);
        ReplayCommand command;
        command.kind = known->kind;
        command.line = lineNumber;
        ReadArguments(reader, command, bounds);
        if (reader.Failed()) {
            script.problems.push_back(
                Problem(file, lineNumber, std::string(known->word) + ": " + reader.Problem()));
        } else {
            if (command.kind == ReplayCommandKind::Window) {
                // Takes effect from the next line, and only for window lines without problems.
                // Naming the game window, in any case, brings back the game-area bounds; any other
                // name allows points up to the start-window maximums.
                bounds = EqualsIgnoreCase(command.window, kGameWindowName)
                             ? PointBounds{}
                             : PointBounds{kMaxStartWindowWidth, kMaxStartWindowHeight};
            }
            script.commands.push_back(std::move(command));
        }
    }
    return script;
}

std::optional<std::string> FormatReplayCommand(const ReplayCommand& command) {
    std::string line(KeywordOf(command.kind));
    // Always checks the game area, whatever window line came before.
    const auto point = [&command, &line]() {
        if (command.x < 0 || command.x >= GameWindow::kWidth || command.y < 0 ||
            command.y >= GameWindow::kHeight) {
            return false;
        }
        line += ' ' + std::to_string(command.x) + ' ' + std::to_string(command.y);
        return true;
    };
    switch (command.kind) {
        case ReplayCommandKind::Wait:
            // Same limit as the reader's, so any wait written here parses back.
            if (command.waitMs >
                static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max())) {
                return std::nullopt;
            }
            line += ' ' + std::to_string(command.waitMs);
            break;
        case ReplayCommandKind::Move:
        case ReplayCommandKind::Up:
            if (!point()) {
                return std::nullopt;
            }
            break;
        case ReplayCommandKind::Down:
            if (!point()) {
                return std::nullopt;
            }
            // The button word is always written, though the reader would take it as optional.
            line += command.rightButton ? " right" : " left";
            break;
        case ReplayCommandKind::Key:
            if (command.character == kEscape) {
                line += " esc";
            } else if (command.character == GameWindow::kF2) {
                line += " f2";
            } else if (command.character == GameWindow::kF3) {
                line += " f3";
            } else if (IsWritableCharacter(command.character)) {
                line += " ";
                line.push_back(static_cast<char>(command.character));
            } else {
                return std::nullopt;
            }
            break;
        case ReplayCommandKind::Focus:
            line += command.gained ? " gained" : " lost";
            break;
        case ReplayCommandKind::Answer:
            // Any answer other than Ok or Yes is written as "no".
            line += command.answer == MessageBoxAnswer::Ok    ? " ok"
                    : command.answer == MessageBoxAnswer::Yes ? " yes"
                                                              : " no";
            break;
        case ReplayCommandKind::Choose:
            if (!command.path) {
                line += " cancel";
            } else if (command.path->empty() ||
                       command.path->find_first_of("#\r\n") != std::string::npos ||
                       TrimSpaces(*command.path) != *command.path ||
                       EqualsIgnoreCase(*command.path, "cancel")) {
                // Reached for a path that is empty, holds '#' or a line break, has blanks at
                // either end (which the reader trims), or reads "cancel"; each would parse back
                // differently, so nothing is returned.
                return std::nullopt;
            } else {
                line += " " + *command.path;
            }
            break;
        case ReplayCommandKind::Shot:
            // Shot, window and message arguments are read back as one word, so any blank is
            // refused along with '#' and line breaks.
            if (!command.path || command.path->empty() ||
                command.path->find_first_of("# \t\r\n") != std::string::npos) {
                return std::nullopt;
            }
            line += " " + *command.path;
            break;
        case ReplayCommandKind::Quit:
            break;
        case ReplayCommandKind::Window:
            if (command.window.empty() ||
                command.window.find_first_of("# \t\r\n") != std::string::npos) {
                return std::nullopt;
            }
            line += " " + command.window;
            break;
        case ReplayCommandKind::Message:
            if (command.message.empty() ||
                command.message.find_first_of("# \t\r\n") != std::string::npos) {
                return std::nullopt;
            }
            line += " " + command.message;
            break;
    }
    return line;
}

}  // namespace oppelby
