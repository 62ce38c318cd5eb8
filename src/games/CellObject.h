// What every moving piece of the cell play areas shares: it loads from a
// root-relative data file without preferences, answers "reset" by going back
// to its state "default", keeps running once turned on until it is released,
// and moves one step at each tick of its play area.
#pragma once

#include <cstdint>
#include <string>

#include "objects/TypedGameObject.h"

namespace oppelby {

class CellObject : public TypedGameObject {
public:
    static constexpr std::int16_t kFieldWidth = 800;
    static constexpr std::int16_t kFieldHeight = 600;

    // The data file name is root-relative; the preferences are never used.
    void LoadObject(const ObjectLoadArguments& arguments, std::int16_t& width,
                    std::int16_t& height) override;
    void HandleMessage(const Message& message, const GameObjectPtr& child, bool& verifyMode,
                       bool& isValid) override;
    // A cell's own statements ("runsound hit") never run in verify mode.
    void Interpret(const std::string& statement, bool& verifyMode, bool& isValid) override;
    // A cell stays on (its animation keeps running) until it is released.
    void TurnOff() override {}
    void AddChildObject(const GameObjectPtr& /*newObject*/) override {}

    using TypedGameObject::TurnOn;
    // The bounds are kept but no motion uses them.
    virtual void TurnOn(std::int16_t xMax, std::int16_t yMax);
    void UpdateValidMoveArea(std::int16_t width, std::int16_t height);
    virtual void SetGoal(std::int16_t x, std::int16_t y);
    void SetGoodCell(bool NewVal) { m_bGoodCell = NewVal; }
    bool IsGoodCell() const { return m_bGoodCell; }
    // Toggles between the states "bad" (1) and "default" (0).
    void SwitchState();
    // One step of motion.
    virtual void Update() = 0;

    // Stops the animation of a cell that leaves its game, whose TurnOff does nothing.
    void StopAnimation() { KillAnimationTimer(); }
    // A statement of the cell's own, as the play areas give them.
    void Say(const std::string& statement);
    // A message from the play area, without a child and out of verify mode.
    void Tell(const std::string& message);

    std::int16_t XGoal = 0;
    std::int16_t YGoal = 0;
    std::int16_t HitRecently = 0;
    // The cell's own number for its look, 1 with "bad"; the state name is separate.
    std::int16_t CurrentStateNumber = 0;

protected:
    std::int16_t m_nMaxX = kFieldWidth;
    std::int16_t m_nMaxY = kFieldHeight;
    bool m_bGoodCell = false;
};

}  // namespace oppelby
