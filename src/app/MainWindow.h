// Makes the main game window for the platform in use: on a desktop an SDL
// window the platform's loop hands its events to, headless a window that
// keeps what it was shown.
#pragma once

#include <memory>

#include "app/GameSession.h"
#include "platform/Platform.h"

namespace oppelby {

GameSession::WindowFactory MakeMainWindowFactory(const std::shared_ptr<Platform>& platform);

}  // namespace oppelby
