/*
 * Runs object scripts and interprets single script statements. Interpret splits a statement into
 * words and replaces placeholders in the second word with this object's values. It then acts on
 * the verb: mtp sends the result to the parent, change and runstate move the object to a state,
 * runsound plays a sound, and showtype goes to HandleMessage. In verify mode, the state and sound
 * verbs only check that the named entry exists and set isValid. RunStateScript and RunScriptByName
 * both look up a ScriptState by name and execute it with an action variable.
 */
#include <memory>
#include <vector>

#include "core/StringFunctions.h"
#include "core/TextCompare.h"
#include "core/TextWords.h"
#include "objects/GameObject.h"

namespace oppelby {
namespace {

bool Holds(std::string_view text, std::string_view token) {
    return ContainsIgnoreCase(text, token);
}

// Returns the first entry whose Name equals name, ignoring case, or null when there is none.
std::shared_ptr<ScriptState> FindScriptByName(KeyedList<std::shared_ptr<ScriptState>>& scripts,
                                              std::string_view name) {
    for (const auto& entry : scripts) {
        if (EqualsIgnoreCase(entry.value->Name, name)) {
            return entry.value;
        }
    }
    return nullptr;
}

void RunNamedScript(GameObject& object, std::string_view name, std::string_view action) {
    // The script may release the object, or drop its own script state, while
    // it runs; both stay alive until the run is over.
    const GameObjectPtr keepAlive = object.weak_from_this().lock();
    const std::shared_ptr<ScriptState> script = FindScriptByName(object.ScriptStates(), name);
    if (!script) {
        return;
    }
    ScriptVariables variables;
    // The only variable the script receives; RunScriptByName passes "nothing".
    variables.Add("action", variable{"action", "string", std::string(action)});
    script->Execute(variables, object);
}

}  // namespace

void GameObject::Interpret(const std::string& statement, bool& verifyMode, bool& isValid) {
    const std::vector<std::string> words = SplitWords(statement);
    if (words.empty()) {
        return;
    }
    const std::string& verb = words[0];
    std::string argument;
    if (words.size() >= 2) {
        argument = words[1];
        // Only one of the three name placeholders is replaced, tested in this order. An argument
        // that holds both <rootobjectname> and <objectname> keeps the second as text.
        if (Holds(argument, "<rootobjectname>")) {
            argument = SF_replace(argument, "<rootobjectname>", RootObjectName());
        } else if (Holds(argument, "<objectname>")) {
            argument = SF_replace(argument, "<objectname>", ObjectName());
        } else if (Holds(argument, "<parentobjectname>")) {
            const auto parent = std::dynamic_pointer_cast<GameObject>(Parent());
            // When the parent is missing, is not a GameObject or is the game logic layer, the
            // placeholder stays in the text.
            if (parent && !parent->IsGameLogicLayer()) {
                argument = SF_replace(argument, "<parentobjectname>", parent->ObjectName());
            }
        }
        argument = SF_replace(argument, "<curractionstate>", CurrActionState());
        argument = SF_replace(argument, "<objecttype>", ObjectType());
        argument = SF_replace(argument, "<currentregion>", CurrentRegion());
        // Likewise, only one of the two state placeholders is replaced, and <currentstate> takes
        // precedence.
        if (Holds(argument, "<currentstate>")) {
            argument = SF_replace(argument, "<currentstate>", CurrentState());
        } else {
            argument = SF_replace(argument, "<currentrootstate>", GetCurrentRootState());
        }
        // Only looked up when asked for: a state that breaks the series is reported.
        if (Holds(argument, "<incrementstate>")) {
            argument =
                SF_replace(argument, "<incrementstate>", GetIncrementedState(CurrentState()));
        }
    }
    // change and runstate share the verify check and differ only when run.
    const bool stateVerb = EqualsIgnoreCase(verb, "change") || EqualsIgnoreCase(verb, "runstate");
    const bool argumentVerb =
        stateVerb || EqualsIgnoreCase(verb, "mtp") || EqualsIgnoreCase(verb, "runsound");
    if (argumentVerb && words.size() < 2) {
        // Reported when the script was read.
        return;
    }
    // mtp is sent even in verify mode, and the flags are passed through.
    if (EqualsIgnoreCase(verb, "mtp")) {
        NotifyParent(argument, verifyMode, isValid);
    } else if (verifyMode && stateVerb) {
        // In verify mode the statement is checked, not run: isValid says whether the object has
        // the named state.
        isValid = ObjStates().Contains(argument);
    } else if (verifyMode && EqualsIgnoreCase(verb, "runsound")) {
        isValid = SoundStates().Contains(argument);
    } else if (EqualsIgnoreCase(verb, "change")) {
        ProcessState(argument);
    } else if (EqualsIgnoreCase(verb, "runstate")) {
        RunTemporaryState(argument);
    } else if (EqualsIgnoreCase(verb, "runsound")) {
        // A puzzle piece's sound would come from the question entries of its
        // puzzle state; nothing fills them, so nothing plays.
        if (!Holds(argument, "<puzzlestate>")) {
            RunSoundState(argument);
        }
    } else if (Holds(verb, "showtype")) {
        // showtype runs with verify off even while the statement is being verified. The whole
        // statement goes to HandleMessage, which shares isValid.
        bool verify = false;
        GameObject::HandleMessage(statement, nullptr, verify, isValid);
    }
}

void GameObject::RunStateScript(std::string_view action) {
    // Nothing runs when there is no current state or when its script name counts as nothing.
    if (!m_ptrCurrObjState || IsNothing(m_ptrCurrObjState->ScriptState)) {
        return;
    }
    const std::string name = m_ptrCurrObjState->ScriptState;
    RunNamedScript(*this, name, action);
}

void GameObject::RunScriptByName(std::string_view name) {
    if (IsNothing(name)) {
        return;
    }
    RunNamedScript(*this, name, "nothing");
}

}  // namespace oppelby
