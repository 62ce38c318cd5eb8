/*
 * Moves game objects between states and derives state names. ProcessState switches to a named
 * state and starts its sound and animation. RunTemporaryState records on m_ptrReturnState the
 * state to come back to, and OnStateDone pops it and returns there, with a detour for a patient in
 * an "-owww" state. RunSoundState stops the sound of the state being left before it plays a new
 * one.
 */
#include <charconv>

#include "core/StringFunctions.h"
#include "core/TextCompare.h"
#include "core/TextWords.h"
#include "data/DataReport.h"
#include "data/ProcessSettings.h"
#include "objects/GameObject.h"

namespace oppelby {
std::string GameObject::ProcessState(std::string_view state) {
    // An unknown state changes nothing. The function returns "nothing" in every case.
    std::shared_ptr<ObjState>* found = m_ptrObjStates.Find(state);
    if (!found) {
        return "nothing";
    }
    if (m_ptrCurrObjState) {
        // Remembered so RunSoundState can stop the sound of the state being left.
        m_strPrevSoundState = m_ptrCurrObjState->SoundState;
    }
    m_ptrCurrObjState = *found;
    // Held here: the state's sound or animation may lead to another state change.
    const std::shared_ptr<ObjState> entered = m_ptrCurrObjState;
    // An object that is off enters the state with no sound or animation. Only the doctor still
    // plays sounds then, and only those whose name lacks "subgame".
    if (m_bObjectOn) {
        RunSoundState(entered->SoundState);
        RunAnimationState(entered->AnimationState);
    } else if (EqualsIgnoreCase(m_strObjectName, "doctor") &&
               !ContainsIgnoreCase(entered->SoundState, "subgame")) {
        // The doctor speaks even from a screen that is not shown (help and reactions).
        RunSoundState(entered->SoundState);
    }
    return "nothing";
}

void GameObject::RunSoundState(std::string_view name) {
    if (EqualsIgnoreCase(name, "unchanged")) {
        return;
    }
    // The previous state's sound stops even when the new name is nothing, so a silent state
    // silences the old one.
    if (std::shared_ptr<SoundState>* previous = m_ptrSoundStates.Find(m_strPrevSoundState)) {
        (*previous)->StopSound();
    }
    if (IsNothing(name)) {
        return;
    }
    // A name the object lacks was reported when the object was loaded.
    if (std::shared_ptr<SoundState>* sound = m_ptrSoundStates.Find(name)) {
        (*sound)->PlaySound();
    }
    // Recorded even when the object has no sound of that name.
    m_strLastSoundState = name;
}

void GameObject::OnStateDone() {
    if (m_ptrReturnState.empty()) {
        return;
    }
    const std::string returnState = m_ptrReturnState.back();
    m_ptrReturnState.pop_back();
    // A patient leaving an "-owww" state does not simply return. Unless the difficulty is Easy, it
    // goes to default, the doctor is sent runstate startover, titles 3, 4, 5 and 10 also reset
    // inventions, and the return state is dropped. On Easy, the doctor runs tryagain and the
    // return goes ahead.
    if (EqualsIgnoreCase(m_strObjectType, "patient") &&
        ContainsIgnoreCase(CurrentState(), "-owww")) {
        bool verifyMode = false;
        bool isValid = false;
        if (!EqualsIgnoreCase(Settings().g_strDifficulty, "Easy")) {
            ProcessState("default");
            NotifyParent("toobj_doctor_runstate_startover", verifyMode, isValid);
            if (Settings().g_nTitleId == 3 || Settings().g_nTitleId == 4 ||
                Settings().g_nTitleId == 5 || Settings().g_nTitleId == 10) {
                NotifyParent("totype_invention_changestate_default", verifyMode, isValid);
            }
            return;
        }
        NotifyParent("toobj_doctor_runstate_tryagain", verifyMode, isValid);
    }
    ProcessState(returnState);
}

void GameObject::RunTemporaryState(std::string_view name) {
    // Asking for the current state again is ignored, except for the doctor, who can repeat one.
    if (EqualsIgnoreCase(name, CurrentState()) && !EqualsIgnoreCase(m_strObjectName, "doctor")) {
        return;
    }
    // Only the first return state is kept, so nested temporary states all return to the state
    // before the first.
    if (m_ptrReturnState.empty()) {
        m_ptrReturnState.push_back(CurrentState());
    }
    // Called on the most derived object, so a type's own ProcessState applies.
    Derived()->ProcessState(name);
}

// Examples: default gives better1, better3 gives better4, idle is returned unchanged. "betterx" is
// warned about and gives better1.
std::string GameObject::GetIncrementedState(std::string_view current) {
    if (EqualsIgnoreCase(current, "default")) {
        return "better1";
    }
    if (!ContainsIgnoreCase(current, "better")) {
        return std::string(current);
    }
    const std::string rest = SF_remove(current, "better");
    int number = 0;
    const auto [end, failure] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    if (failure != std::errc() || end != rest.data() + rest.size()) {
        ReportWarning("The state \"" + std::string(current) +
                      "\" has no number after \"better\"; the series goes on from 0");
        number = 0;
    }
    return "better" + std::to_string(number + 1);
}

std::string GameObject::GetCurrentRootState() const {
    // "-highlight" is stripped before "highlight", so "open-highlight" becomes "open" rather than
    // "open-".
    return SF_remove(SF_remove(CurrentState(), "-highlight"), "highlight");
}

}  // namespace oppelby
