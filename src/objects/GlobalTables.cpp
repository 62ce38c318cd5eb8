#include "objects/GlobalTables.h"

#include "data/ProcessSettings.h"
#include "objects/ObjectTables.h"

namespace oppelby {

bool IsGlobalObjectName(std::string_view name) {
    // No reference is taken: an object asks this from its own destructor.
    return !Settings().g_bReleasing && Tables().g_cGlobalObjects.Contains(name);
}

}  // namespace oppelby
