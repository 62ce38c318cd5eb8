#include "app/EngineScope.h"

#include <utility>

#include "app/ObjectTypes.h"
#include "objects/GlobalReferences.h"
#include "platform/TraceLog.h"
#include "platform/headless/HeadlessPlatform.h"

namespace oppelby {

EngineScope::EngineScope(std::shared_ptr<Platform> platform) {
    m_platformState.platform =
        platform ? std::move(platform) : std::make_shared<HeadlessPlatform>();
    RegisterAllObjectTypes();
}

EngineScope::~EngineScope() {
    // Objects reach the installed tables as they go, so they go first.
    ReleaseGlobalReferences();
    m_objectTables.g_colAnimatedObjects.Clear();
    CloseTraceLog();
    m_dataState.g_ptrEventLog.reset();
}

}  // namespace oppelby
