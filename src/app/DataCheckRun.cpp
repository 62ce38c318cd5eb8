/*
 * Runs the title's data check inside a fresh engine scope on a headless platform of its own,
 * discarding that state afterwards.
 */
#include "app/DataCheckRun.h"

#include <memory>

#include "app/EngineScope.h"
#include "platform/headless/HeadlessPlatform.h"

namespace oppelby {

DataCheckResult RunDataCheck(const std::filesystem::path& root) {
    const auto platform = std::make_shared<HeadlessPlatform>();
    const EngineScope scope(platform);
    return CheckTitleData(root, *platform);
}

}  // namespace oppelby
