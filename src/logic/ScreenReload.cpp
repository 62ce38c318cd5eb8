// The author's live reload of the screen in play: the screen is released as
// the cache would drop it, so its memento is kept, and got again from its
// files, so the memento puts back what the child did where the objects
// still exist. Screens left earlier leave the cache the same way, so they
// too show their files as they are now at the next visit.
#include "core/KeyedList.h"
#include "logic/GameLogicLayer.h"
#include "platform/TraceLog.h"

namespace oppelby {

void GameLogicLayer::ReloadCurrentScreen() {
    if (!m_ptrCurrentScreen || !m_ptrScreenKeeper) {
        return;
    }
    // The changed files may be those of a screen left earlier too.
    m_ptrScreenKeeper->ReleaseLeftScreens();
    const GameObjectPtr old = m_ptrCurrentScreen;
    const std::string name = old->ObjectName();
    old->TurnOff();
    if (m_ptrScreenKeeper->ScreenCache().Contains(name)) {
        m_ptrScreenKeeper->ReleaseScreen(old);
    } else {
        // Sub-games and tutorials start fresh at every visit, and so here.
        m_ptrScreenKeeper->FreeToReleaseScreen(old);
    }
    m_ptrCurrentScreen = m_ptrScreenKeeper->GetScreen(name);
    if (m_ptrCurrentScreen) {
        TraceEvent("screen", m_ptrCurrentScreen->ObjectName());
        m_ptrCurrentScreen->TurnOn();
    }
}

}  // namespace oppelby
