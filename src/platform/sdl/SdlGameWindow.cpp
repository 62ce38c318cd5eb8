#include "platform/sdl/SdlGameWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>

#include "platform/sdl/SdlSurfaces.h"

namespace oppelby {
namespace {

void SetError(std::string* error, std::string text) {
    if (error != nullptr) {
        *error = std::move(text);
    }
}

bool InsideGameArea(int x, int y) {
    return x >= 0 && y >= 0 && x < GameWindow::kWidth && y < GameWindow::kHeight;
}

// Drags that leave the picture (into the letterbox bars or off the window)
// stay on its edge, as a captured mouse would.
int ClampX(int x) {
    return std::clamp(x, 0, GameWindow::kWidth - 1);
}
int ClampY(int y) {
    return std::clamp(y, 0, GameWindow::kHeight - 1);
}

}  // namespace

void SdlGameWindow::Deleter::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}
void SdlGameWindow::Deleter::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}
void SdlGameWindow::Deleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

std::unique_ptr<SdlGameWindow> SdlGameWindow::Create(bool keyed, std::string_view caption,
                                                     std::string* error) {
    auto window = std::make_unique<SdlGameWindow>(Token{});
    if (!window->Open(keyed, caption, error)) {
        return nullptr;
    }
    return window;
}

SdlGameWindow::SdlGameWindow(Token) {}

SdlGameWindow::~SdlGameWindow() {
    m_ptrTexture.reset();
    m_ptrRenderer.reset();
    m_ptrWindow.reset();
    if (m_bVideoStarted) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

bool SdlGameWindow::Open(bool keyed, std::string_view caption, std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        SetError(error, std::string("no video: ") + SDL_GetError());
        return false;
    }
    m_bVideoStarted = true;
    const std::string title(caption);
    // Hidden until it has its final place, so it is never seen at the wrong size.
    m_ptrWindow.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED,
                                       SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                       SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN));
    if (!m_ptrWindow) {
        SetError(error, std::string("cannot open the window: ") + SDL_GetError());
        return false;
    }
    if (keyed) {
        // Before filling the display: making a renderer may make the window anew
        // at the size and place it was created with.
        m_ptrRenderer.reset(SDL_CreateRenderer(m_ptrWindow.get(), -1, 0));
        if (!m_ptrRenderer || SDL_RenderSetLogicalSize(m_ptrRenderer.get(), kWidth, kHeight) != 0) {
            SetError(error, std::string("no renderer: ") + SDL_GetError());
            return false;
        }
        if (!FillDisplay()) {
            SetError(error, std::string("cannot fill the display: ") + SDL_GetError());
            return false;
        }
        m_bFullScreen = true;
    } else if (SDL_GetWindowSurface(m_ptrWindow.get()) == nullptr) {
        SetError(error, std::string("no window surface: ") + SDL_GetError());
        return false;
    }
    SDL_ShowWindow(m_ptrWindow.get());
    if (keyed) {
        // A GL renderer keeps the back buffer of the size it was made at until
        // it presents once; black until the first frame, which then fills the display.
        Redraw();
    }
    SDL_StartTextInput();
    return true;
}

// Full screen on the desktop is only a request to the window manager. With
// none (a kiosk session, a bare X server) the window would keep its size
// while SDL, and so the renderer's letterboxing, took it for the display's;
// the display would show a corner of the picture. So the window is first
// moved and sized over the display itself.
bool SdlGameWindow::FillDisplay() {
    SDL_Window* window = m_ptrWindow.get();
    const int display = SDL_GetWindowDisplayIndex(window);
    SDL_Rect bounds;
    if (display < 0 || SDL_GetDisplayBounds(display, &bounds) != 0) {
        return false;
    }
    SDL_SetWindowPosition(window, bounds.x, bounds.y);
    SDL_SetWindowSize(window, bounds.w, bounds.h);
    return SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
}

void SdlGameWindow::PlaceWindowed() {
    SDL_SetWindowSize(m_ptrWindow.get(), kWidth, kHeight);
    SDL_SetWindowPosition(m_ptrWindow.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void SdlGameWindow::Present(const Surface& frame) {
    const SdlSurfacePtr source = BorrowPixels(frame);
    if (!source) {
        return;
    }
    if (!IsKeyed()) {
        if (!m_ptrPlainFrame || m_ptrPlainFrame->w != frame.Width() ||
            m_ptrPlainFrame->h != frame.Height() ||
            m_ptrPlainFrame->format->format != SdlPixelFormat(frame.Format())) {
            m_ptrPlainFrame.reset(SDL_CreateRGBSurfaceWithFormat(0, frame.Width(), frame.Height(),
                                                                 frame.BytesPerPixel() * 8,
                                                                 SdlPixelFormat(frame.Format())));
        }
        if (m_ptrPlainFrame &&
            SDL_BlitSurface(source.get(), nullptr, m_ptrPlainFrame.get(), nullptr) == 0) {
            DrawPlain();
        }
        return;
    }
    if (!m_ptrTexture || m_nTextureWidth != frame.Width() || m_nTextureHeight != frame.Height() ||
        m_textureFormat != frame.Format()) {
        m_ptrTexture.reset(SDL_CreateTexture(m_ptrRenderer.get(), SdlPixelFormat(frame.Format()),
                                             SDL_TEXTUREACCESS_STREAMING, frame.Width(),
                                             frame.Height()));
        m_nTextureWidth = frame.Width();
        m_nTextureHeight = frame.Height();
        m_textureFormat = frame.Format();
    }
    if (m_ptrTexture) {
        SDL_UpdateTexture(m_ptrTexture.get(), nullptr, frame.Pixels(), frame.Pitch());
    }
    Draw();
    SDL_RenderPresent(m_ptrRenderer.get());
}

void SdlGameWindow::PresentChanged(const Surface& frame, const std::vector<PixelRect>& changed) {
    const bool sameTexture = IsKeyed() && m_ptrTexture && m_nTextureWidth == frame.Width() &&
                             m_nTextureHeight == frame.Height() &&
                             m_textureFormat == frame.Format();
    const bool samePlain = !IsKeyed() && m_ptrPlainFrame && m_ptrPlainFrame->w == frame.Width() &&
                           m_ptrPlainFrame->h == frame.Height() &&
                           m_ptrPlainFrame->format->format == SdlPixelFormat(frame.Format());
    if (!sameTexture && !samePlain) {
        Present(frame);
        return;
    }
    if (changed.empty()) {
        return;
    }
    if (samePlain) {
        const SdlSurfacePtr source = BorrowPixels(frame);
        if (!source) {
            return;
        }
        for (const PixelRect& rect : changed) {
            SDL_Rect area{rect.x, rect.y, rect.width, rect.height};
            SDL_BlitSurface(source.get(), &area, m_ptrPlainFrame.get(), &area);
        }
        DrawPlain();
        return;
    }
    for (const PixelRect& rect : changed) {
        const SDL_Rect area{rect.x, rect.y, rect.width, rect.height};
        const std::uint8_t* first =
            frame.Pixels() +
            static_cast<std::size_t>(rect.y) * static_cast<std::size_t>(frame.Pitch()) +
            static_cast<std::size_t>(rect.x) * static_cast<std::size_t>(frame.BytesPerPixel());
        SDL_UpdateTexture(m_ptrTexture.get(), &area, first, frame.Pitch());
    }
    Draw();
    SDL_RenderPresent(m_ptrRenderer.get());
}

// The window is the frame's size unless something else sized it (a kiosk
// window manager may stretch every window over the display): then the frame
// sits unscaled in the middle of whatever size the window really has.
void SdlGameWindow::DrawPlain() {
    SDL_Surface* target = SDL_GetWindowSurface(m_ptrWindow.get());
    if (target == nullptr || !m_ptrPlainFrame) {
        return;
    }
    m_nFrameLeft = (target->w - m_ptrPlainFrame->w) / 2;
    m_nFrameTop = (target->h - m_ptrPlainFrame->h) / 2;
    if (target->w != m_ptrPlainFrame->w || target->h != m_ptrPlainFrame->h) {
        SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
    }
    SDL_Rect at{m_nFrameLeft, m_nFrameTop, m_ptrPlainFrame->w, m_ptrPlainFrame->h};
    if (SDL_BlitSurface(m_ptrPlainFrame.get(), nullptr, target, &at) == 0) {
        SDL_UpdateWindowSurface(m_ptrWindow.get());
    }
}

void SdlGameWindow::Redraw() {
    if (!IsKeyed()) {
        DrawPlain();
        return;
    }
    Draw();
    SDL_RenderPresent(m_ptrRenderer.get());
}

void SdlGameWindow::Draw() {
    SDL_SetRenderDrawColor(m_ptrRenderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(m_ptrRenderer.get());
    if (m_ptrTexture) {
        SDL_RenderCopy(m_ptrRenderer.get(), m_ptrTexture.get(), nullptr, nullptr);
    }
}

void SdlGameWindow::SetSystemCursorVisible(bool visible) {
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void SdlGameWindow::ToggleFullScreen() {
    // Only the scaled picture can fill a display; the plain window stays as it is.
    if (!IsKeyed()) {
        return;
    }
    if (m_bFullScreen) {
        if (SDL_SetWindowFullscreen(m_ptrWindow.get(), 0) != 0) {
            return;
        }
        m_bFullScreen = false;
        PlaceWindowed();
    } else {
        m_bFullScreen = FillDisplay();
        if (!m_bFullScreen) {
            PlaceWindowed();
        }
    }
    Redraw();
}

void SdlGameWindow::Raise() {
    SDL_RestoreWindow(m_ptrWindow.get());
    SDL_RaiseWindow(m_ptrWindow.get());
}

bool SdlGameWindow::IsFullScreen() const {
    return m_bFullScreen;
}

bool SdlGameWindow::OwnsWindowEvent(unsigned windowId) const {
    return windowId == SDL_GetWindowID(m_ptrWindow.get());
}

void SdlGameWindow::HandleEvent(const SDL_Event& event) {
    const bool closeJustSent = m_bCloseJustSent;
    m_bCloseJustSent = false;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN: {
            // A press on the letterbox bars is outside the game.
            const int x = event.button.x - m_nFrameLeft;
            const int y = event.button.y - m_nFrameTop;
            if (OwnsWindowEvent(event.button.windowID) && InsideGameArea(x, y)) {
                DeliverMousePress(x, y);
            }
            break;
        }
        case SDL_MOUSEMOTION:
            if (OwnsWindowEvent(event.motion.windowID)) {
                DeliverMouseMove(ClampX(event.motion.x - m_nFrameLeft),
                                 ClampY(event.motion.y - m_nFrameTop));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (OwnsWindowEvent(event.button.windowID)) {
                DeliverMouseRelease(ClampX(event.button.x - m_nFrameLeft),
                                    ClampY(event.button.y - m_nFrameTop));
            }
            break;
        case SDL_KEYDOWN:
            if (OwnsWindowEvent(event.key.windowID)) {
                PressKey(event);
            }
            break;
        case SDL_TEXTINPUT:
            if (OwnsWindowEvent(event.text.windowID)) {
                TypeText(event.text.text);
            }
            break;
        case SDL_WINDOWEVENT:
            if (!OwnsWindowEvent(event.window.windowID)) {
                break;
            }
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                DeliverActivation(true);
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                DeliverActivation(false);
            } else if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                m_bCloseJustSent = true;
                DeliverCloseRequested();
            } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                       event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                // The renderer has already fitted its letterboxing to the new size.
                Redraw();
            }
            break;
        case SDL_QUIT:
            if (!closeJustSent) {
                DeliverCloseRequested();
            }
            break;
        default:
            break;
    }
}

void SdlGameWindow::PressKey(const SDL_Event& event) {
    const SDL_Keycode key = event.key.keysym.sym;
    const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
    const bool enter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
    if (key == SDLK_F11 || (alt && enter)) {
        if (event.key.repeat == 0) {
            ToggleFullScreen();
        }
        return;
    }
    // These make no text input, so they come from the key itself.
    if (key == SDLK_ESCAPE) {
        DeliverKey(kEscape);
    } else if (key == SDLK_F2) {
        DeliverKey(kF2);
    } else if (key == SDLK_F3) {
        DeliverKey(kF3);
    } else if (enter) {
        DeliverKey('\r');
    } else if (key == SDLK_BACKSPACE) {
        DeliverKey('\b');
    } else if (key == SDLK_TAB) {
        DeliverKey('\t');
    }
}

// Text arrives as UTF-8; the game's text is single-byte, so only characters
// up to 255 are passed on.
void SdlGameWindow::TypeText(const char* text) {
    const auto* byte = reinterpret_cast<const unsigned char*>(text);
    while (*byte != 0) {
        const unsigned lead = *byte++;
        if (lead < 0x80) {
            DeliverKey(static_cast<int>(lead));
            continue;
        }
        const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        unsigned code = lead & (0x3Fu >> extra);
        bool whole = extra > 0;
        for (int i = 0; i < extra && whole; ++i) {
            whole = (*byte & 0xC0) == 0x80;
            if (whole) {
                code = code << 6 | (*byte++ & 0x3Fu);
            }
        }
        if (whole && code <= 0xFF) {
            DeliverKey(static_cast<int>(code));
        }
    }
}

}  // namespace oppelby
