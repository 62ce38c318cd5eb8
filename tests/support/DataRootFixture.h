// A test with its own empty data root, a fresh headless platform that records
// message boxes, and no event log until the test makes one.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "data/DataFiles.h"
#include "data/DataReport.h"
#include "data/TestingObject.h"
#include "platform/Platform.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/TempDataRoot.h"

namespace oppelby::testing {

class DataRootFixture : public ::testing::Test {
protected:
    void SetUp() override {
        m_ptrPlatform = std::make_shared<HeadlessPlatform>();
        InstallPlatform(m_ptrPlatform);
        SetDataRoot(m_root.Path());
        ResetReportedProblems();
    }
    void TearDown() override {
        g_ptrEventLog.reset();
        ResetReportedProblems();
        InstallPlatform(nullptr);
    }

    // The data path of a root-relative path.
    std::string Data(std::string_view rootRelative) const { return DataPath(rootRelative); }

    // The event log as the start-up makes it, and what it holds so far.
    void OpenEventLog() {
        g_ptrEventLog = std::make_shared<TestingObject>();
        g_ptrEventLog->Initialize("general", "general.txt", kWarningSeverity);
    }
    std::string EventLogText() const { return m_root.ReadFile("general.txt"); }

    TempDataRoot m_root;
    std::shared_ptr<HeadlessPlatform> m_ptrPlatform;
};

}  // namespace oppelby::testing
