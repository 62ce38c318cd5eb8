// The game window on a real desktop. The keyed back-end scales the frame to
// the display through a renderer (F11 and Alt+Enter switch to a window and
// back); the plain back-end copies it unscaled onto the window's own surface.
// Both fit the frame to the size the window really has, whoever gave it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/GameWindow.h"
#include "platform/sdl/SdlSurfaces.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace oppelby {

class SdlGameWindow : public GameWindow {
    struct Deleter {
        void operator()(SDL_Window* window) const;
        void operator()(SDL_Renderer* renderer) const;
        void operator()(SDL_Texture* texture) const;
    };

public:
    // keyed: the scaled full-screen window with a renderer; otherwise the plain
    // 800 x 600 window drawn through its own surface. Nothing, with error set,
    // when the window (or, keyed, its renderer) cannot be made; the caller then
    // falls back.
    static std::unique_ptr<SdlGameWindow> Create(bool keyed, std::string_view caption,
                                                 std::string* error);
    ~SdlGameWindow() override;
    SdlGameWindow(const SdlGameWindow&) = delete;
    SdlGameWindow& operator=(const SdlGameWindow&) = delete;

    void Present(const Surface& frame) override;
    // Uploads only the changed parts; nothing changed, nothing is shown again.
    void PresentChanged(const Surface& frame, const std::vector<PixelRect>& changed) override;
    void SetSystemCursorVisible(bool visible) override;
    void ToggleFullScreen() override;
    bool IsFullScreen() const override;
    void Raise() override;

    bool IsKeyed() const { return m_ptrRenderer != nullptr; }
    // The main loop passes every SDL event here; events of other windows are ignored.
    void HandleEvent(const SDL_Event& event);

    struct Token {};
    explicit SdlGameWindow(Token);

private:
    bool Open(bool keyed, std::string_view caption, std::string* error);
    bool FillDisplay();
    void PlaceWindowed();
    bool OwnsWindowEvent(unsigned windowId) const;
    // Shows the last frame again, fitted to the window's present size.
    void Redraw();
    void Draw();
    void DrawPlain();
    void PressKey(const SDL_Event& event);
    void TypeText(const char* text);

    bool m_bVideoStarted = false;
    bool m_bFullScreen = false;
    // A window close is followed at once by SDL's quit event; only one close is reported.
    bool m_bCloseJustSent = false;
    std::unique_ptr<SDL_Window, Deleter> m_ptrWindow;
    std::unique_ptr<SDL_Renderer, Deleter> m_ptrRenderer;
    std::unique_ptr<SDL_Texture, Deleter> m_ptrTexture;
    int m_nTextureWidth = 0;
    int m_nTextureHeight = 0;
    PixelFormat m_textureFormat = PixelFormat::Xrgb8888;
    // The plain back-end's copy of the last frame, and where it sits in the
    // window; the renderer keeps its own in the texture and maps the mouse itself.
    SdlSurfacePtr m_ptrPlainFrame;
    int m_nFrameLeft = 0;
    int m_nFrameTop = 0;
};

}  // namespace oppelby
