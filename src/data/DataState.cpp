#include "data/DataState.h"

namespace oppelby {

ProcessSettings& Settings() {
    return DataLayer().settings;
}

void OpenEventLog() {
    auto log = std::make_shared<TestingObject>();
    // A log that cannot be written leaves the warnings on the terminal.
    DataLayer().g_ptrEventLog =
        log->Initialize("general", "general.txt", kWarningSeverity) ? log : nullptr;
}

}  // namespace oppelby
