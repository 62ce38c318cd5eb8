/*
 * Keeps the window's visibility and position, and traces changes before passing them to the
 * subclass's desktop hooks.
 */
#include "platform/AppWindow.h"

#include "platform/TraceLog.h"

namespace oppelby {

void AppWindow::Show() {
    // Repeated calls neither trace nor reach the desktop again.
    if (m_bVisible) {
        return;
    }
    m_bVisible = true;
    TraceEvent("window", "show " + Name());
    ShowOnDesktop(true);
}

void AppWindow::Hide() {
    if (!m_bVisible) {
        return;
    }
    m_bVisible = false;
    TraceEvent("window", "hide " + Name());
    ShowOnDesktop(false);
}

void AppWindow::Minimize() {
    TraceEvent("window", "minimize " + Name());
    MinimizeOnDesktop();
}

void AppWindow::Raise() {
    TraceEvent("window", "raise " + Name());
    RaiseOnDesktop();
}

void AppWindow::MoveTo(int left, int top) {
    // The corner is stored first, so Left and Top give the requested corner; moves are not traced.
    m_nLeft = left;
    m_nTop = top;
    MoveOnDesktop(left, top);
}

}  // namespace oppelby
