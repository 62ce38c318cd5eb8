/*
 * Checks the names in a script's action lines against the loaded title. Both entry points walk a
 * script's command tree with ForEachAction, which visits each "action" command before its
 * children, and split each action line into words. CheckScriptMessages hands every "mtp" line's
 * message to a MessageCheck. MessageCheck skips the routing words and checks the verb's name
 * against the screens the ScreenKeeper knows and the global objects, and against the doctor's
 * states for messages routed to him. CheckScriptNamesOfObject checks "change", "runstate" and
 * "runsound" names against the object's own states and sound states.
 */
#include "tools/DataCheckScripts.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/SplitMessage.h"
#include "core/TextCompare.h"
#include "core/TextWords.h"
#include "data/DataReport.h"
#include "logic/ScreenKeeper.h"
#include "objects/GameObject.h"
#include "objects/ObjectTables.h"
#include "script/Command.h"
#include "script/ScriptState.h"

namespace oppelby {
namespace {

// The screens "valuescreen" chooses among.
constexpr std::array<std::string_view, 3> kReminderScreens = {"reminderscreen1", "reminderscreen2",
                                                              "reminderscreen3"};

using ActionVisitor = std::function<void(const Command& action)>;

// The parser bounds the nesting, so the walk stays shallow.
void ForEachAction(const Command& command, const ActionVisitor& visit) {
    if (command.m_strKind == "action") {
        visit(command);
    }
    for (const auto& child : command.m_ptrChildCommands) {
        ForEachAction(*child, visit);
    }
}

void ForEachAction(const ScriptState& script, const ActionVisitor& visit) {
    if (script.Root()) {
        ForEachAction(*script.Root(), visit);
    }
}

// A name with '<' holds a token filled in only when the line runs, so every check below passes it
// over.
bool HoldsToken(std::string_view name) {
    return name.find('<') != std::string_view::npos;
}

std::string Quoted(std::string_view text) {
    return '"' + std::string(text) + '"';
}

void Report(const Command& line, const std::string& message) {
    ReportDataProblem(line.m_strFile, line.m_nLine, message);
}

// Checks one message sent up by "mtp" for what it names.
class MessageCheck {
public:
    // The check keeps a reference to the action command, so it must not outlive it;
    // CheckScriptMessages builds and runs it in one expression.
    MessageCheck(const Command& line, std::string message, const ScreenKeeper& keeper)
        : m_line(line), m_strMessage(std::move(message)), m_keeper(keeper) {}

    void Run() {
        // A message holding "valuescreen" anywhere, in any case, needs all three reminder screens,
        // as any of them may be chosen.
        if (ContainsIgnoreCase(m_strMessage, "valuescreen")) {
            for (std::string_view screen : kReminderScreens) {
                RequireScreen(screen, "may change to the screen");
            }
        }
        const std::vector<std::string> words = SplitMessage(m_strMessage);
        std::size_t first = 0;
        // Routing words hand the rest on, to a child or a screen, which passes
        // what it does not know up again.
        while (first + 1 < words.size()) {
            if (EqualsIgnoreCase(words[first], "toscreen")) {
                RequireToScreenTarget(words[first + 1]);
            } else if (!EqualsIgnoreCase(words[first], "toobj") &&
                       !EqualsIgnoreCase(words[first], "totype")) {
                break;
            }
            // Each routing word takes its target with it, so the walk moves two words at a time:
            // "toobj doctor runstate infoa" stops with first at 2, on "runstate". A routing word
            // with nothing after it is left as the verb.
            first += 2;
        }
        // A message of routing words only, such as "toobj doctor", has no verb to check.
        if (first >= words.size()) {
            return;
        }
        // A verb with no word after it gets an empty name, which RequireScreen and
        // RequireGlobalObject report as naming nothing.
        const std::string name = first + 1 < words.size() ? words[first + 1] : std::string();
        CheckVerb(words[first], name);
        // The doctor is one global object, so the states his messages name are known.
        if (first == 2 && EqualsIgnoreCase(words[0], "toobj") &&
            EqualsIgnoreCase(words[1], "doctor")) {
            CheckDoctorState(words[first], name);
        }
    }

private:
    void CheckDoctorState(const std::string& verb, const std::string& state) {
        // Only these three verbs name a state; the check is skipped when no doctor is loaded or
        // the name is empty.
        const bool namesState = EqualsIgnoreCase(verb, "runstate") ||
                                EqualsIgnoreCase(verb, "changestate") ||
                                EqualsIgnoreCase(verb, "processstate");
        const GameObjectPtr doctor = FindGlobalObject("doctor");
        if (namesState && doctor && !state.empty() && !HoldsToken(state) &&
            !doctor->ObjStates().Contains(state)) {
            Report(m_line, Quoted(m_strMessage) + " names the state " + Quoted(state) +
                               ", which the doctor does not have");
        }
    }

    void CheckVerb(const std::string& verb, const std::string& name) {
        const auto is = [&verb](std::string_view word) { return EqualsIgnoreCase(verb, word); };
        if (is("cs")) {
            RequireScreen(name, "changes to the screen");
        } else if (is("subgame") && !EqualsIgnoreCase(name, "won") &&
                   !EqualsIgnoreCase(name, "lost")) {
            RequireScreen(name, "starts the sub-game screen");
        } else if (is("cursor")) {
            // A cursor is a global object named after its kind: "cursor hand" needs "handcursor".
            // An empty name is kept empty so it is reported as naming nothing.
            RequireGlobalObject(name.empty() ? name : name + "cursor");
        } else if (is("addglobalobj")) {
            RequireGlobalObject(name);
        } else if (ContainsIgnoreCase(verb, "addchild") && !ContainsIgnoreCase(verb, "addchild?")) {
            // A screen hands every message holding "tool" to the game logic,
            // which has no use for an "addchild".
            if (ContainsIgnoreCase(name, "tool")) {
                Report(m_line, Quoted(m_strMessage) + " is passed up by every screen, as " +
                                   Quoted(name) +
                                   " holds \"tool\"; a tool joins the tool box with addglobalobj");
            } else {
                RequireGlobalObject(name);
            }
        }
    }

    void RequireToScreenTarget(const std::string& name) {
        // "tools", "cursors" and "currentscreen", in any case, are accepted as targets without a
        // screen of that name.
        for (std::string_view overlay : {"tools", "cursors", "currentscreen"}) {
            if (EqualsIgnoreCase(name, overlay)) {
                return;
            }
        }
        RequireScreen(name, "is sent to the screen");
    }

    void RequireScreen(std::string_view name, std::string_view what) {
        if (HoldsToken(name)) {
            return;
        }
        if (name.empty()) {
            Report(m_line, Quoted(m_strMessage) + " names no screen");
        } else if (!m_keeper.DoesScreenExist(name)) {
            Report(m_line, Quoted(m_strMessage) + " " + std::string(what) + " " + Quoted(name) +
                               ", which the screens file does not name");
        }
    }

    void RequireGlobalObject(const std::string& name) {
        if (HoldsToken(name)) {
            return;
        }
        if (name.empty()) {
            Report(m_line, Quoted(m_strMessage) + " names no global object");
        } else if (!FindGlobalObject(name)) {
            Report(m_line, Quoted(m_strMessage) + " asks for the global object " + Quoted(name) +
                               ", which the global object lists do not name");
        }
    }

    const Command& m_line;
    std::string m_strMessage;
    const ScreenKeeper& m_keeper;
};

}  // namespace

void CheckScriptMessages(const ScriptState& script, const ScreenKeeper& keeper) {
    ForEachAction(script, [&keeper](const Command& action) {
        // The second word is taken as the whole message, which SplitMessage then splits into its
        // own words; lines with fewer than two words are skipped.
        const std::vector<std::string> words = SplitWords(action.m_strLine);
        if (words.size() >= 2 && EqualsIgnoreCase(words[0], "mtp")) {
            MessageCheck(action, words[1], keeper).Run();
        }
    });
}

void CheckScriptNamesOfObject(GameObject& object) {
    const auto check = [&object](const Command& action) {
        const std::vector<std::string> words = SplitWords(action.m_strLine);
        // Lines of one word, or whose name holds a token, are passed over.
        if (words.size() < 2 || HoldsToken(words[1])) {
            return;
        }
        const std::string& verb = words[0];
        const std::string& name = words[1];
        const std::string line = Quoted(verb + " " + name);
        // The names are looked up on this object alone: "change" and "runstate" among its states,
        // "runsound" among its sound states.
        if ((EqualsIgnoreCase(verb, "change") || EqualsIgnoreCase(verb, "runstate")) &&
            !object.ObjStates().Contains(name)) {
            Report(action, line + " names the state " + Quoted(name) + ", which " +
                               object.ObjectName() + " does not have");
        } else if (EqualsIgnoreCase(verb, "runsound") && !object.SoundStates().Contains(name)) {
            Report(action, line + " names the sound state " + Quoted(name) + ", which " +
                               object.ObjectName() + " does not have");
        }
    };
    // Every script the object holds is walked, each problem reported at its action's own file and
    // line.
    for (const auto& entry : object.ScriptStates()) {
        ForEachAction(*entry.value, check);
    }
}

}  // namespace oppelby
