// A test with its own empty data root and its own engine scope on a fresh
// headless platform that records message boxes; no event log until the test
// makes one.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "app/EngineScope.h"
#include "data/DataFiles.h"
#include "data/DataReport.h"
#include "data/DataState.h"
#include "data/ProcessSettings.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/TempDataRoot.h"

namespace oppelby::testing {

class DataRootFixture : public ::testing::Test {
protected:
    DataRootFixture() { SetDataRoot(m_root.Path()); }

    // The data path of a root-relative path.
    std::string Data(std::string_view rootRelative) const { return DataPath(rootRelative); }

    // A data path as reports name it: from the data root, with backslashes.
    static std::string Reported(std::string_view dataPath) {
        return ReportText(dataPath, Settings().g_strAppPath);
    }

    // What the event log holds so far (OpenEventLog starts it as the start-up does).
    std::string EventLogText() const { return m_root.ReadFile("general.txt"); }

    // The root outlives the scope, whose end may still write into it.
    TempDataRoot m_root;
    std::shared_ptr<HeadlessPlatform> m_ptrPlatform = std::make_shared<HeadlessPlatform>();
    EngineScope m_scope{m_ptrPlatform};
};

}  // namespace oppelby::testing
