// A window of the start on a real desktop: borderless, without a task-bar
// entry where the desktop allows it, drawn through its own surface. The
// shaped kind is an SDL shaped window cut along the key colour; where the
// display cannot make one it is a plain window and the key colour shows.
#pragma once

#include <memory>
#include <string>

#include "platform/AppWindow.h"
#include "platform/sdl/SdlSurfaces.h"

struct SDL_Window;
union SDL_Event;

namespace oppelby {

class SdlAppWindow : public AppWindow {
    struct Deleter {
        void operator()(SDL_Window* window) const;
    };

public:
    // Nothing, with error set, when no window can be made.
    static std::unique_ptr<SdlAppWindow> Create(const AppWindowStyle& style, std::string* error);
    ~SdlAppWindow() override;

    void Present(const Surface& picture) override;
    bool IsShapedOnDesktop() const override { return m_bShaped; }

    // The main loop passes every SDL event here; events of other windows are ignored.
    void HandleEvent(const SDL_Event& event);

    struct Token {};
    SdlAppWindow(Token, const AppWindowStyle& style);

protected:
    void ShowOnDesktop(bool visible) override;
    void MinimizeOnDesktop() override;
    void RaiseOnDesktop() override;
    void MoveOnDesktop(int left, int top) override;

private:
    bool Open(std::string* error);
    bool MakeWindow();
    void ApplyShape();
    bool Owns(unsigned windowId) const;
    void Draw();

    bool m_bVideoStarted = false;
    bool m_bShaped = false;
    std::unique_ptr<SDL_Window, Deleter> m_ptrWindow;
    SdlSurfacePtr m_ptrPicture;
};

}  // namespace oppelby
