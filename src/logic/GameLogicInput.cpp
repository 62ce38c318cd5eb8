// The game logic layer's mouse mapping and frame drawing: mouse events become
// user actions of the overlays and the current screen, the cursor objects
// follow the pointer, and each frame is composed and shown.
#include "core/NumberRules.h"
#include "data/ProcessSettings.h"
#include "logic/GameLogicLayer.h"
#include "render/GraphicsMode.h"

namespace oppelby {
namespace {

// Where the cursor pictures sit against the pointer's hot spot.
constexpr std::int32_t kCursorOffsetX = 16;
constexpr std::int32_t kCursorOffsetY = 8;
constexpr std::int32_t kPersonCursorOffsetX = 82;
constexpr std::int32_t kPersonCursorOffsetY = 50;

void PlaceAt(const GameObjectPtr& object, std::int32_t x, std::int32_t y) {
    if (object) {
        object->SetXpos(SaturateInt16(std::int64_t{x}));
        object->SetYpos(SaturateInt16(std::int64_t{y}));
    }
}

}  // namespace

void GameLogicLayer::UserAction(const GameObjectPtr& screen, std::int32_t x, std::int32_t y,
                                const std::string& action) {
    if (!screen) {
        return;
    }
    // Held: the action may change which screen the member points to.
    const GameObjectPtr held = screen;
    held->UpdateGameObject(SaturateInt16(std::int64_t{x}), SaturateInt16(std::int64_t{y}), action);
}

void GameLogicLayer::MoveCursors(std::int32_t x, std::int32_t y, bool withPersonCursor) {
    if (withPersonCursor && Settings().g_bPersonalize) {
        PlaceAt(m_ptrPersonCursor, x - kPersonCursorOffsetX, y - kPersonCursorOffsetY);
    }
    PlaceAt(m_ptrCursor, x - kCursorOffsetX, y - kCursorOffsetY);
}

void GameLogicLayer::MapMouseClick(std::int32_t x, std::int32_t y) {
    if (m_bExiting) {
        return;
    }
    const std::shared_ptr<GameLogicLayer> keepAlive = shared_from_this();
    MoveCursors(x, y, false);
    // The kind is read again at each step: a click on the tool box may change it.
    if (m_bExitOnDemand && m_ptrCursorsScreen) {
        UserAction(m_ptrCursorsScreen, x, y, m_strCursorKind + "mouseclick");
    }
    if (m_strToolsMode == "on") {
        UserAction(m_ptrToolsScreen, x, y, m_strCursorKind + "mouseclick");
    }
    if (!m_bSkipScreenClick) {
        UserAction(m_ptrCurrentScreen, x, y, m_strCursorKind + "mouseclick");
    }
    m_bSkipScreenClick = false;
}

void GameLogicLayer::MapMouseCoords(std::int32_t x, std::int32_t y) {
    MapMouseMove(x, y, "mouseover");
}

void GameLogicLayer::MapMouseDrag(std::int32_t x, std::int32_t y) {
    MapMouseMove(x, y, "mousedrag");
}

void GameLogicLayer::MapMouseMove(std::int32_t x, std::int32_t y, std::string_view screenAction) {
    if (m_bExiting) {
        return;
    }
    const std::shared_ptr<GameLogicLayer> keepAlive = shared_from_this();
    MoveCursors(x, y, true);
    // The exit dialog only ever sees the pointer pass over it.
    if (m_bExitOnDemand && m_ptrCursorsScreen) {
        UserAction(m_ptrCursorsScreen, x, y, m_strCursorKind + "mouseover");
    }
    if (m_strToolsMode == "on") {
        UserAction(m_ptrToolsScreen, x, y, m_strCursorKind + std::string(screenAction));
    }
    UserAction(m_ptrCurrentScreen, x, y, m_strCursorKind + std::string(screenAction));
}

void GameLogicLayer::draw() {
    ++m_nFrameCount;
    if (m_nFrameCount >= kMusicRestartFrames) {
        PlaySound();
        m_nFrameCount = 0;
    }
    DrawFrame(true);
}

void GameLogicLayer::drawDD() {
    DrawFrame(false);
}

// The screens always draw at the frame's time, since drawing moves some
// objects; a window no one watches composes the pixels only when asked.
void GameLogicLayer::DrawFrame(bool onDemand) {
    if (!m_ptrCurrentScreen || !m_ptrBackSurface) {
        return;
    }
    Surface& back = *m_ptrBackSurface;
    const bool keyed = UsesKeyedBackEnd();
    const auto drawScreen = [&back, keyed](const GameObjectPtr& screen) {
        if (!screen) {
            return;
        }
        if (keyed) {
            screen->RefreshDirectXDD(back, 0, 0);
        } else {
            screen->Refresh(back, 0, 0);
        }
    };
    m_frameComposer.Record(back, [&] {
        drawScreen(m_ptrCurrentScreen);
        if (m_strToolsMode == "on") {
            drawScreen(m_ptrToolsScreen);
        }
        drawScreen(m_ptrCursorsScreen);
    });
    // The overlay sees and may keep the finished frame, so it comes after the
    // composition, and the frame after it is composed whole.
    if (m_frameOverlay) {
        m_frameComposer.Compose(back);
        m_frameOverlay(back);
        if (m_ptrWindow) {
            m_ptrWindow->Present(back);
        }
        return;
    }
    if (onDemand && m_ptrWindow) {
        const std::weak_ptr<GameLogicLayer> weak = weak_from_this();
        m_ptrWindow->PresentOnDemand([weak] {
            if (const auto layer = weak.lock()) {
                layer->ShowComposedFrame();
            }
        });
    } else {
        ShowComposedFrame();
    }
}

void GameLogicLayer::ShowComposedFrame() {
    if (!m_ptrBackSurface) {
        return;
    }
    const std::vector<PixelRect> changed = m_frameComposer.Compose(*m_ptrBackSurface);
    if (m_ptrWindow) {
        m_ptrWindow->PresentChanged(*m_ptrBackSurface, changed);
    }
}

}  // namespace oppelby
