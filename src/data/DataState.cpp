#include "data/DataState.h"

namespace oppelby {

ProcessSettings& Settings() {
    return DataLayer().settings;
}

void OpenEventLog() {
    DataLayer().g_ptrEventLog = std::make_shared<TestingObject>();
    DataLayer().g_ptrEventLog->Initialize("general", "general.txt", kWarningSeverity);
}

}  // namespace oppelby
