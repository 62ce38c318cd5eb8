// Whether an object is one of those shared by every screen (the doctor, the
// pointers), which live in objects/ObjectTables.h and are released only at
// shutdown.
#pragma once

#include <string_view>

namespace oppelby {

// Always false while g_bReleasing is set, so the shutdown can release global
// objects for good.
bool IsGlobalObjectName(std::string_view name);

}  // namespace oppelby
