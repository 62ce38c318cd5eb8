#include "ui/RoleModelWindow.h"

#include "data/DataFiles.h"
#include "data/DataReport.h"
#include "objects/ObjectFactory.h"
#include "render/GraphicsState.h"

namespace oppelby {
namespace {

constexpr std::string_view kHeroHeader = "\\Info\\rolemodel\\patientobj.txt";
// The size of the window when the hero cannot be made.
constexpr int kUsualWidth = 150;
constexpr int kUsualHeight = 240;

}  // namespace

std::unique_ptr<RoleModelWindow> RoleModelWindow::Create(Platform& platform) {
    const std::string header = DataPath(kHeroHeader);
    // The hero draws into the window's own picture, in the window's format.
    std::shared_ptr<Surface> drawing =
        Surface::Create(kUsualWidth, kUsualHeight, Graphics().g_backSurfaceFormat);
    GameObjectPtr hero;
    if (FileExists(header)) {
        hero = CreateGameObject(header, drawing, nullptr);
    }
    int width = kUsualWidth;
    int height = kUsualHeight;
    if (hero && hero->width() > 0 && hero->height() > 0) {
        width = hero->width();
        height = hero->height();
    } else {
        ReportDataProblem(header, 0, "the role model cannot be made; its window stays empty");
        if (hero) {
            hero->Release(true);
        }
        hero.reset();
    }
    std::string error;
    std::shared_ptr<AppWindow> window =
        platform.CreateAppWindow({std::string(kName), "Role Model", width, height, true}, &error);
    if (!window) {
        ReportWarning("The role-model window cannot be made: " + error);
        if (hero) {
            hero->Release(true);
        }
        return nullptr;
    }
    return std::make_unique<RoleModelWindow>(std::move(window), std::move(hero));
}

RoleModelWindow::RoleModelWindow(std::shared_ptr<AppWindow> window, GameObjectPtr hero)
    : m_ptrWindow(std::move(window)), m_ptrHero(std::move(hero)) {}

RoleModelWindow::~RoleModelWindow() {
    TurnOff();
}

void RoleModelWindow::TurnOn() {
    if (m_bTurnedOff || m_nTimer != 0) {
        return;
    }
    if (m_ptrHero) {
        m_ptrHero->TurnOn();
    }
    m_nTimer = CurrentPlatform().SetTimer(kRepaintMs, [this](TimerId) { Repaint(); });
    Repaint();
    m_ptrWindow->Show();
}

void RoleModelWindow::TurnOff() {
    if (m_bTurnedOff) {
        return;
    }
    m_bTurnedOff = true;
    if (m_nTimer != 0) {
        CurrentPlatform().KillTimer(m_nTimer);
        m_nTimer = 0;
    }
    if (m_ptrHero) {
        m_ptrHero->TurnOff();
        m_ptrHero->Release(true);
        m_ptrHero.reset();
    }
    m_ptrWindow->Hide();
}

// The hero on the key colour, which the shaped window leaves out. Each frame
// is drawn with its own key colour left out too, so a face drawn over the
// body does not cut a hole through it.
void RoleModelWindow::Repaint() {
    std::shared_ptr<Surface> picture = Surface::Create(m_ptrWindow->Width(), m_ptrWindow->Height(),
                                                       Graphics().g_backSurfaceFormat);
    if (!picture) {
        return;
    }
    picture->Fill(picture->MapRgb(kTransparentColor));
    if (m_ptrHero) {
        m_ptrHero->RefreshDirectXDD(*picture, 0, 0);
    }
    m_ptrWindow->Present(*picture);
}

}  // namespace oppelby
