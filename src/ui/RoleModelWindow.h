// The role-model window ("RoleModel"): a narrow side window beside the start
// prompt showing the title's animated hero, built by the object factory from
// "\Info\rolemodel\patientobj.txt". It is shaped along the key colour where
// the desktop can, a key-coloured square where it cannot, and repaints the
// hero every 100 ms until it is turned off. A hero that cannot be made is
// reported and the window shows an empty square of the usual size.
#pragma once

#include <memory>
#include <string_view>

#include "objects/GameObject.h"
#include "platform/Platform.h"

namespace oppelby {

class RoleModelWindow {
public:
    static constexpr std::string_view kName = "RoleModel";
    static constexpr std::uint32_t kRepaintMs = 100;

    // Builds the hero and sizes the window to it; nothing when no window
    // can be made at all.
    static std::unique_ptr<RoleModelWindow> Create(Platform& platform);
    RoleModelWindow(std::shared_ptr<AppWindow> window, GameObjectPtr hero);
    ~RoleModelWindow();
    RoleModelWindow(const RoleModelWindow&) = delete;
    RoleModelWindow& operator=(const RoleModelWindow&) = delete;

    // Turns the hero on, starts the repaint timer and shows the window.
    void TurnOn();
    // Stops the timer, turns the hero off and releases it for good, and
    // hides the window. Once; later calls do nothing.
    void TurnOff();

    AppWindow& Window() { return *m_ptrWindow; }
    const GameObjectPtr& Hero() const { return m_ptrHero; }
    bool IsOn() const { return m_nTimer != 0; }

private:
    void Repaint();

    std::shared_ptr<AppWindow> m_ptrWindow;
    GameObjectPtr m_ptrHero;
    TimerId m_nTimer = 0;
    bool m_bTurnedOff = false;
};

}  // namespace oppelby
