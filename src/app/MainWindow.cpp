/*
 * Chooses the window factory by the kind of platform: headless gets a factory that makes a
 * headless window and registers it as an input target under the game window's name, ignoring keyed
 * and error; SDL gets one that creates an SDL window, attaches it to the platform's loop, and
 * returns it with a deleter that detaches it first. The static casts depend on IsHeadless matching
 * the concrete type.
 */
#include "app/MainWindow.h"

#include "data/ProcessSettings.h"
#include "platform/headless/HeadlessGameWindow.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/sdl/SdlPlatform.h"

namespace oppelby {

GameSession::WindowFactory MakeMainWindowFactory(const std::shared_ptr<Platform>& platform) {
    if (platform->IsHeadless()) {
        std::shared_ptr<HeadlessPlatform> headless =
            std::static_pointer_cast<HeadlessPlatform>(platform);
        return [headless](bool, std::string*) -> std::shared_ptr<GameWindow> {
            auto window = std::make_shared<HeadlessGameWindow>();
            headless->RegisterInputTarget(std::string(kGameWindowName), window);
            return window;
        };
    }
    std::shared_ptr<SdlPlatform> sdl = std::static_pointer_cast<SdlPlatform>(platform);
    return [sdl](bool keyed, std::string* error) -> std::shared_ptr<GameWindow> {
        std::unique_ptr<SdlGameWindow> made = SdlGameWindow::Create(keyed, kProductCaption, error);
        if (!made) {
            return nullptr;
        }
        // Released, so the shared_ptr below with the detaching deleter becomes its only owner.
        SdlGameWindow* window = made.release();
        sdl->AttachGameWindow(window);
        // The loop must stop handing events to the window before it goes.
        return std::shared_ptr<GameWindow>(window, [sdl](GameWindow* gone) {
            sdl->AttachGameWindow(nullptr);
            std::default_delete<GameWindow>()(gone);
        });
    };
}

}  // namespace oppelby
