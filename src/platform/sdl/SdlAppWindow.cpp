#include "platform/sdl/SdlAppWindow.h"

#include <SDL.h>
#include <SDL_shape.h>

namespace oppelby {
namespace {

void SetError(std::string* error, std::string text) {
    if (error != nullptr) {
        *error = std::move(text);
    }
}

}  // namespace

void SdlAppWindow::Deleter::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

std::unique_ptr<SdlAppWindow> SdlAppWindow::Create(const AppWindowStyle& style,
                                                   std::string* error) {
    auto window = std::make_unique<SdlAppWindow>(Token{}, style);
    if (!window->Open(error)) {
        return nullptr;
    }
    return window;
}

SdlAppWindow::SdlAppWindow(Token, const AppWindowStyle& style) : AppWindow(style) {}

SdlAppWindow::~SdlAppWindow() {
    m_ptrPicture.reset();
    m_ptrWindow.reset();
    if (m_bVideoStarted) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

bool SdlAppWindow::Open(std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        SetError(error, std::string("no video: ") + SDL_GetError());
        return false;
    }
    m_bVideoStarted = true;
    const std::string caption = Style().caption;
    const Uint32 flags = SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN | SDL_WINDOW_SKIP_TASKBAR;
    if (Style().shaped) {
        m_ptrWindow.reset(SDL_CreateShapedWindow(caption.c_str(), 0, 0,
                                                 static_cast<unsigned>(Width()),
                                                 static_cast<unsigned>(Height()), flags));
        m_bShaped = m_ptrWindow != nullptr;
    }
    if (!m_ptrWindow) {
        m_ptrWindow.reset(SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED,
                                           SDL_WINDOWPOS_CENTERED, Width(), Height(), flags));
    }
    if (!m_ptrWindow) {
        SetError(error, std::string("cannot open the window: ") + SDL_GetError());
        return false;
    }
    return true;
}

void SdlAppWindow::ShowOnDesktop(bool visible) {
    if (visible) {
        SDL_ShowWindow(m_ptrWindow.get());
        SDL_RaiseWindow(m_ptrWindow.get());
        Draw();
    } else {
        SDL_HideWindow(m_ptrWindow.get());
    }
}

void SdlAppWindow::MinimizeOnDesktop() {
    SDL_MinimizeWindow(m_ptrWindow.get());
}

void SdlAppWindow::MoveOnDesktop(int left, int top) {
    SDL_SetWindowPosition(m_ptrWindow.get(), left, top);
}

void SdlAppWindow::Present(const Surface& picture) {
    const SdlSurfacePtr source = BorrowPixels(picture);
    if (!source) {
        return;
    }
    m_ptrPicture.reset(SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_XRGB8888, 0));
    if (m_ptrPicture && m_bShaped) {
        // The shape follows the picture, so an animated character is cut anew
        // each time it moves.
        SDL_WindowShapeMode mode;
        mode.mode = ShapeModeColorKey;
        mode.parameters.colorKey =
            SDL_Color{kTransparentColor.red, kTransparentColor.green, kTransparentColor.blue, 255};
        if (SDL_SetWindowShape(m_ptrWindow.get(), m_ptrPicture.get(), &mode) != 0) {
            m_bShaped = false;
        }
    }
    Draw();
}

void SdlAppWindow::Draw() {
    if (!m_ptrPicture || !IsVisible()) {
        return;
    }
    SDL_Surface* target = SDL_GetWindowSurface(m_ptrWindow.get());
    if (target == nullptr) {
        return;
    }
    if (SDL_BlitSurface(m_ptrPicture.get(), nullptr, target, nullptr) == 0) {
        SDL_UpdateWindowSurface(m_ptrWindow.get());
    }
}

bool SdlAppWindow::Owns(unsigned windowId) const {
    return windowId == SDL_GetWindowID(m_ptrWindow.get());
}

void SdlAppWindow::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (Owns(event.button.windowID)) {
                DeliverMousePress(event.button.x, event.button.y);
            }
            break;
        case SDL_MOUSEMOTION:
            if (Owns(event.motion.windowID)) {
                DeliverMouseMove(event.motion.x, event.motion.y);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (Owns(event.button.windowID)) {
                DeliverMouseRelease(event.button.x, event.button.y);
            }
            break;
        case SDL_WINDOWEVENT:
            if (!Owns(event.window.windowID)) {
                break;
            }
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                DeliverCloseRequested();
            } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                       event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                       event.window.event == SDL_WINDOWEVENT_RESTORED) {
                Draw();
            }
            break;
        default:
            break;
    }
}

}  // namespace oppelby
