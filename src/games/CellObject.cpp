/*
 * Adapts TypedGameObject to the cells of the play areas. Loading resolves the data file through
 * DataPath, messages and statements from a play area go through Tell and Say with throwaway verify
 * flags, and a state number is kept beside the named states "default" and "bad".
 */
#include "games/CellObject.h"

#include "core/TextCompare.h"
#include "data/DataFiles.h"

namespace oppelby {

void CellObject::LoadObject(const ObjectLoadArguments& arguments, std::int16_t& width,
                            std::int16_t& height) {
    // A copy, so the caller's arguments keep their own file name and preferences.
    ObjectLoadArguments own = arguments;
    own.dataFileName = DataPath(arguments.dataFileName);
    own.preferences = "unused";
    TypedGameObject::LoadObject(own, width, height);
}

void CellObject::HandleMessage(const Message& message, const GameObjectPtr& child, bool& verifyMode,
                               bool& isValid) {
    // Matched without regard to case; "reset" stops here and never reaches the base handler.
    if (EqualsIgnoreCase(message.Text(), "reset")) {
        ProcessState("default");
        return;
    }
    TypedGameObject::HandleMessage(message, child, verifyMode, isValid);
}

void CellObject::Interpret(const std::string& statement, bool& /*verifyMode*/, bool& /*isValid*/) {
    // Fresh flags, so the caller's values are neither read nor changed.
    bool verifyMode = false;
    bool isValid = false;
    TypedGameObject::Interpret(statement, verifyMode, isValid);
}

void CellObject::TurnOn(std::int16_t xMax, std::int16_t yMax) {
    m_nMaxX = xMax;
    m_nMaxY = yMax;
    TypedGameObject::TurnOn();
    // Zeroed after the base turn-on, so each turn-on starts the number at 0 and clears
    // HitRecently.
    CurrentStateNumber = 0;
    HitRecently = 0;
}

void CellObject::UpdateValidMoveArea(std::int16_t width, std::int16_t height) {
    m_nMaxX = width;
    m_nMaxY = height;
}

void CellObject::SetGoal(std::int16_t x, std::int16_t y) {
    XGoal = x;
    YGoal = y;
}

void CellObject::SwitchState() {
    if (CurrentStateNumber == 1) {
        CurrentStateNumber = 0;
        ProcessState("default");
    } else {
        CurrentStateNumber = 1;
        ProcessState("bad");
    }
}

void CellObject::Say(const std::string& statement) {
    bool verifyMode = false;
    bool isValid = false;
    Interpret(statement, verifyMode, isValid);
}

void CellObject::Tell(const std::string& message) {
    bool verifyMode = false;
    bool isValid = false;
    HandleMessage(message, nullptr, verifyMode, isValid);
}

}  // namespace oppelby
