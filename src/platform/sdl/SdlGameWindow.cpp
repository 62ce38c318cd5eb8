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

// SDL writes whatever it likes into the unused byte; our pixels keep it zero.
void ClearUnusedByte(Surface& surface) {
    for (int y = 0; y < surface.Height(); ++y) {
        for (int x = 0; x < surface.Width(); ++x) {
            surface.SetPixel(x, y, surface.GetPixel(x, y) & 0x00FFFFFFu);
        }
    }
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
    std::uint32_t flags = SDL_WINDOW_BORDERLESS;
    if (keyed) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    m_ptrWindow.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED,
                                       SDL_WINDOWPOS_CENTERED, kWidth, kHeight, flags));
    if (!m_ptrWindow) {
        SetError(error, std::string("cannot open the window: ") + SDL_GetError());
        return false;
    }
    if (keyed) {
        m_ptrRenderer.reset(SDL_CreateRenderer(m_ptrWindow.get(), -1, 0));
        if (!m_ptrRenderer || SDL_RenderSetLogicalSize(m_ptrRenderer.get(), kWidth, kHeight) != 0) {
            SetError(error, std::string("no renderer: ") + SDL_GetError());
            return false;
        }
        m_bFullScreen = true;
    } else if (SDL_GetWindowSurface(m_ptrWindow.get()) == nullptr) {
        SetError(error, std::string("no window surface: ") + SDL_GetError());
        return false;
    }
    SDL_StartTextInput();
    return true;
}

void SdlGameWindow::Present(const Surface& frame) {
    const SdlSurfacePtr source = BorrowPixels(frame);
    if (!source) {
        return;
    }
    if (!IsKeyed()) {
        SDL_Surface* target = SDL_GetWindowSurface(m_ptrWindow.get());
        if (target != nullptr && SDL_BlitSurface(source.get(), nullptr, target, nullptr) == 0) {
            SDL_UpdateWindowSurface(m_ptrWindow.get());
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
    const bool wanted = !m_bFullScreen;
    if (SDL_SetWindowFullscreen(m_ptrWindow.get(), wanted ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) !=
        0) {
        return;
    }
    m_bFullScreen = wanted;
    if (!wanted) {
        SDL_SetWindowSize(m_ptrWindow.get(), kWidth, kHeight);
        SDL_SetWindowPosition(m_ptrWindow.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    if (m_ptrTexture) {
        Draw();
        SDL_RenderPresent(m_ptrRenderer.get());
    }
}

bool SdlGameWindow::IsFullScreen() const {
    return m_bFullScreen;
}

std::shared_ptr<Surface> SdlGameWindow::ReadBack() {
    int width = 0;
    int height = 0;
    if (IsKeyed()) {
        if (!m_ptrTexture || SDL_GetRendererOutputSize(m_ptrRenderer.get(), &width, &height) != 0) {
            return nullptr;
        }
        auto shown = Surface::Create(width, height, PixelFormat::Xrgb8888);
        if (!shown) {
            return nullptr;
        }
        // The back buffer is undefined after a present, so draw the frame again first.
        Draw();
        const SDL_Rect whole{0, 0, width, height};
        if (SDL_RenderReadPixels(m_ptrRenderer.get(), &whole, SDL_PIXELFORMAT_XRGB8888,
                                 shown->Pixels(), shown->Pitch()) != 0) {
            return nullptr;
        }
        ClearUnusedByte(*shown);
        return shown;
    }
    SDL_Surface* target = SDL_GetWindowSurface(m_ptrWindow.get());
    if (target == nullptr) {
        return nullptr;
    }
    auto shown = Surface::Create(target->w, target->h, PixelFormat::Xrgb8888);
    if (!shown || SDL_ConvertPixels(target->w, target->h, target->format->format, target->pixels,
                                    target->pitch, SDL_PIXELFORMAT_XRGB8888, shown->Pixels(),
                                    shown->Pitch()) != 0) {
        return nullptr;
    }
    ClearUnusedByte(*shown);
    return shown;
}

bool SdlGameWindow::OwnsWindowEvent(unsigned windowId) const {
    return windowId == SDL_GetWindowID(m_ptrWindow.get());
}

void SdlGameWindow::HandleEvent(const SDL_Event& event) {
    const bool closeJustSent = m_bCloseJustSent;
    m_bCloseJustSent = false;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            // A press on the letterbox bars is outside the game.
            if (OwnsWindowEvent(event.button.windowID) &&
                InsideGameArea(event.button.x, event.button.y)) {
                DeliverMousePress(event.button.x, event.button.y);
            }
            break;
        case SDL_MOUSEMOTION:
            if (OwnsWindowEvent(event.motion.windowID)) {
                DeliverMouseMove(ClampX(event.motion.x), ClampY(event.motion.y));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (OwnsWindowEvent(event.button.windowID)) {
                DeliverMouseRelease(ClampX(event.button.x), ClampY(event.button.y));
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
            } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
                if (IsKeyed() && m_ptrTexture) {
                    Draw();
                    SDL_RenderPresent(m_ptrRenderer.get());
                } else if (!IsKeyed()) {
                    SDL_UpdateWindowSurface(m_ptrWindow.get());
                }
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
