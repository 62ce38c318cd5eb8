/*
 * Shows an AppWindow as a borderless desktop window through SDL, optionally cut to the picture's
 * shape with the X11 shape extension. Create starts only the video subsystem; the SDL window is
 * made lazily on the first show, at the position set by then. Present converts each picture to
 * 32-bit XRGB, recuts the shape from its non-key pixels and blits it to the window surface.
 * HandleEvent filters SDL events by window ID and forwards mouse, close and redraw events to the
 * AppWindow base. The destructor drops the picture and window before quitting the video subsystem
 * it started.
 */
#include "platform/sdl/SdlAppWindow.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

#include <vector>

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

// The picture and window are released before the subsystem quits, and the quit only balances a
// successful init in Open.
SdlAppWindow::~SdlAppWindow() {
    m_ptrPicture.reset();
    m_ptrWindow.reset();
    if (m_bVideoStarted) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

// Only the video subsystem starts here; the window itself waits for MakeWindow on first show.
bool SdlAppWindow::Open(std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        SetError(error, std::string("no video: ") + SDL_GetError());
        return false;
    }
    m_bVideoStarted = true;
    return true;
}

// Made when first shown, where it was put by then: a window manager places a
// new window where it was made, and SDL makes a shaped window off the
// display until it has its shape.
bool SdlAppWindow::MakeWindow() {
    const std::string caption = Style().caption;
    // Created hidden so the shape can be applied before ShowOnDesktop shows it.
    const Uint32 flags = SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN | SDL_WINDOW_SKIP_TASKBAR;
    m_ptrWindow.reset(SDL_CreateWindow(caption.c_str(), Left(), Top(), Width(), Height(), flags));
    if (!m_ptrWindow) {
        SDL_Log("The window %s cannot be made: %s", Name().c_str(), SDL_GetError());
        return false;
    }
    // The window's surface may make the window anew (for a renderer behind
    // it), which would lose its shape: it is made first.
    if (SDL_GetWindowSurface(m_ptrWindow.get()) == nullptr) {
        SDL_Log("The window %s has no surface: %s", Name().c_str(), SDL_GetError());
    }
    // m_bShaped becomes true only on X11 with the shape extension present; otherwise the window
    // stays rectangular and the key colour shows. A style that is not shaped leaves it false.
    if (Style().shaped) {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        int eventBase = 0;
        int errorBase = 0;
        m_bShaped = SDL_GetWindowWMInfo(m_ptrWindow.get(), &info) == SDL_TRUE &&
                    info.subsystem == SDL_SYSWM_X11 &&
                    XShapeQueryExtension(info.info.x11.display, &eventBase, &errorBase) != 0;
    }
    // A picture presented before the window existed gets its shape here.
    ApplyShape();
    return true;
}

void SdlAppWindow::ShowOnDesktop(bool visible) {
    if (visible) {
        // A failed MakeWindow has already logged; the show does nothing, and the next show tries
        // again.
        if (!m_ptrWindow && !MakeWindow()) {
            return;
        }
        SDL_ShowWindow(m_ptrWindow.get());
        SDL_RaiseWindow(m_ptrWindow.get());
        Draw();
    } else if (m_ptrWindow) {
        SDL_HideWindow(m_ptrWindow.get());
    }
}

void SdlAppWindow::MinimizeOnDesktop() {
    if (m_ptrWindow) {
        SDL_MinimizeWindow(m_ptrWindow.get());
    }
}

void SdlAppWindow::RaiseOnDesktop() {
    if (m_ptrWindow) {
        // Restoring first brings a minimized window back before it is raised.
        SDL_RestoreWindow(m_ptrWindow.get());
        SDL_RaiseWindow(m_ptrWindow.get());
    }
}

void SdlAppWindow::MoveOnDesktop(int left, int top) {
    if (m_ptrWindow) {
        // Before the window exists this does nothing; MakeWindow later uses Left() and Top().
        SDL_SetWindowPosition(m_ptrWindow.get(), left, top);
    }
}

void SdlAppWindow::Present(const Surface& picture) {
    const SdlSurfacePtr source = BorrowPixels(picture);
    if (!source) {
        return;
    }
    // XRGB8888 lets ApplyShape read each pixel as one Uint32. A failed conversion leaves a null
    // picture, and then ApplyShape and Draw do nothing.
    m_ptrPicture.reset(SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_XRGB8888, 0));
    ApplyShape();
    Draw();
}

// The shape follows the picture, so an animated character is cut anew each
// time it moves: the window keeps each row's runs of pixels that are not the
// key colour.
void SdlAppWindow::ApplyShape() {
    if (!m_bShaped || !m_ptrWindow || !m_ptrPicture) {
        return;
    }
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(m_ptrWindow.get(), &info) != SDL_TRUE) {
        return;
    }
    SDL_Surface* picture = m_ptrPicture.get();
    const Uint32 key = SDL_MapRGB(picture->format, kTransparentColor.red, kTransparentColor.green,
                                  kTransparentColor.blue);
    std::vector<XRectangle> runs;
    for (int y = 0; y < picture->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture->pixels) +
                                            static_cast<std::ptrdiff_t>(y) * picture->pitch);
        int x = 0;
        while (x < picture->w) {
            // Only the low 24 bits are compared because the top byte of XRGB8888 is unused.
            while (x < picture->w && (row[x] & 0xFFFFFFu) == key) {
                ++x;
            }
            const int start = x;
            while (x < picture->w && (row[x] & 0xFFFFFFu) != key) {
                ++x;
            }
            if (x > start) {
                // Each run becomes a one-pixel-tall rectangle: a row y=3 with ink at x 2 to 5 and
                // x 8 gives (2,3,4,1) and (8,3,1,1).
                runs.push_back({static_cast<short>(start), static_cast<short>(y),
                                static_cast<unsigned short>(x - start), 1});
            }
        }
    }
    // ShapeSet replaces the whole previous shape; an all-key picture gives no rectangles and so no
    // visible part.
    XShapeCombineRectangles(info.info.x11.display, info.info.x11.window, ShapeBounding, 0, 0,
                            runs.data(), static_cast<int>(runs.size()), ShapeSet, Unsorted);
    // Flushes so the new shape goes to the X server now instead of waiting on other traffic.
    XFlush(info.info.x11.display);
}

void SdlAppWindow::Draw() {
    if (!m_ptrWindow || !m_ptrPicture || !IsVisible()) {
        return;
    }
    // The picture is blitted unscaled at the surface's top-left corner.
    SDL_Surface* target = SDL_GetWindowSurface(m_ptrWindow.get());
    if (target == nullptr) {
        return;
    }
    if (SDL_BlitSurface(m_ptrPicture.get(), nullptr, target, nullptr) == 0) {
        SDL_UpdateWindowSurface(m_ptrWindow.get());
    }
}

bool SdlAppWindow::Owns(unsigned windowId) const {
    // False until the window is made, so all events are ignored before the first show.
    return m_ptrWindow && windowId == SDL_GetWindowID(m_ptrWindow.get());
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
                // Only reports the request; the window stays open here.
                DeliverCloseRequested();
            } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                       event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                       event.window.event == SDL_WINDOWEVENT_RESTORED) {
                // RESTORED is included so the picture is drawn again after the window comes back
                // from being minimized.
                Draw();
            }
            break;
        default:
            break;
    }
}

}  // namespace oppelby
