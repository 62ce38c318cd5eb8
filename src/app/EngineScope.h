// Everything one game keeps while it runs: the platform, the random numbers,
// the settings, the event log, the resolver and the reports of the data
// layer, the graphics state, the global scripts and objects, the current play areas, and the object
// types the factory makes. A scope installs fresh instances of all of them
// for its lifetime and puts back what was installed before, so the game, a
// data check and each test own their state and never see another's.
#pragma once

#include <memory>

#include "core/InstalledState.h"
#include "core/RandomService.h"
#include "data/DataState.h"
#include "games/MiniGameState.h"
#include "objects/ObjectTables.h"
#include "platform/Platform.h"
#include "platform/PlatformState.h"
#include "render/GraphicsState.h"
#include "script/ScriptTables.h"

namespace oppelby {

class EngineScope {
public:
    // Every object type is registered with the factory. A headless platform
    // serves when none is given.
    explicit EngineScope(std::shared_ptr<Platform> platform = nullptr);
    // Releases the global objects and closes the trace and the event log
    // while the scope's state is still installed.
    ~EngineScope();
    EngineScope(const EngineScope&) = delete;
    EngineScope& operator=(const EngineScope&) = delete;

private:
    RandomService m_random;
    PlatformState m_platformState;
    DataState m_dataState;
    GraphicsState m_graphicsState;
    ScriptTables m_scriptTables;
    ObjectTables m_objectTables;
    MiniGameState m_miniGameState;
    // Declared after the states, so they are taken out before the states go.
    StateInstallation<RandomService> m_randomInstalled{m_random};
    StateInstallation<PlatformState> m_platformInstalled{m_platformState};
    StateInstallation<DataState> m_dataInstalled{m_dataState};
    StateInstallation<GraphicsState> m_graphicsInstalled{m_graphicsState};
    StateInstallation<ScriptTables> m_scriptsInstalled{m_scriptTables};
    StateInstallation<ObjectTables> m_objectsInstalled{m_objectTables};
    StateInstallation<MiniGameState> m_miniGamesInstalled{m_miniGameState};
};

}  // namespace oppelby
