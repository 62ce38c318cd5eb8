/*
 * Checks that an EngineScope holds all of the engine's global state: settings, data root and event
 * log, reported problems, object and script tables, graphics state, the random sequence, the trace
 * log and the current platform. MarkEveryLayer changes each of these and ExpectFresh checks their
 * starting values, so a test can mark one scope and inspect another. Scopes run one after another
 * must each start fresh, an inner scope must hand back the outer state unchanged when it ends, and
 * ending a scope must free the global objects.
 */
#include "app/EngineScope.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/RandomService.h"
#include "data/DataFiles.h"
#include "data/DataReport.h"
#include "objects/GlobalReferences.h"
#include "objects/ObjectFactory.h"
#include "platform/TraceLog.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/TempDataRoot.h"

namespace oppelby {
namespace {

// Leaves a mark in every layer's state: settings, data root, reports, the
// global tables, the graphics state, the random sequence and the trace.
void MarkEveryLayer(const testing::TempDataRoot& root) {
    // The data root is set first so that OpenEventLog opens general.txt inside this root.
    SetDataRoot(root.Path());
    Settings().g_strDifficulty = "Hard";
    Settings().g_bPersonalize = true;
    OpenEventLog();
    ReportWarning("marked");
    auto doctor = std::make_shared<GameObject>();
    doctor->SetObjectName("doctor");
    Tables().g_cGlobalObjects.Add("doctor", doctor);
    Tables().g_nCoordX = 17;
    Graphics().g_nColorKey = 1;
    Scripts().g_cGlobalScripts.Add("marked", std::make_shared<ScriptState>());
    Random().FixSeed(5);
    // An ASSERT in a void helper returns only from the helper; the calling test carries on.
    ASSERT_TRUE(OpenTraceLog(root.Path() / "trace.txt"));
}

// What a fresh scope holds.
void ExpectFresh() {
    EXPECT_EQ(Settings().g_strDifficulty, "normal");
    EXPECT_FALSE(Settings().g_bPersonalize);
    EXPECT_TRUE(Settings().g_strAppPath.empty());
    EXPECT_FALSE(DataLayer().g_ptrEventLog);
    EXPECT_TRUE(DataLayer().reportedProblems.empty());
    EXPECT_TRUE(Tables().g_cGlobalObjects.Empty());
    EXPECT_EQ(Tables().g_nCoordX, 0);
    EXPECT_EQ(Graphics().g_nColorKey, 0x00C8C8C8u);
    EXPECT_TRUE(Scripts().g_cGlobalScripts.Empty());
    EXPECT_FALSE(Random().IsFixed());
    EXPECT_FALSE(TraceLogIsOpen());
    // Every object type can be made.
    EXPECT_TRUE(Tables().objectTypes.Contains("hall"));
    EXPECT_TRUE(Tables().objectTypes.Contains("button"));
}

TEST(EngineScope, ScopesOneAfterTheOtherShareNothing) {
    const testing::TempDataRoot root;
    {
        const EngineScope first;
        ExpectFresh();
        MarkEveryLayer(root);
    }
    const EngineScope second;
    ExpectFresh();
    // The report the first scope made is made again.
    SetDataRoot(root.Path());
    OpenEventLog();
    ReportWarning("marked");
    EXPECT_EQ(root.ReadFile("general.txt"), "marked\r\n");
}

TEST(EngineScope, AnInnerScopeLeavesTheOuterAsItWas) {
    const testing::TempDataRoot outerRoot;
    const testing::TempDataRoot innerRoot;
    auto outerPlatform = std::make_shared<HeadlessPlatform>();
    const EngineScope outer(outerPlatform);
    MarkEveryLayer(outerRoot);
    {
        auto innerPlatform = std::make_shared<HeadlessPlatform>();
        const EngineScope inner(innerPlatform);
        ExpectFresh();
        EXPECT_EQ(&CurrentPlatform(), innerPlatform.get());
        MarkEveryLayer(innerRoot);
        Settings().g_strDifficulty = "Easy";
        // Releasing the inner globals before the inner scope ends must not reach the outer tables,
        // which still hold the doctor below.
        ReleaseGlobalReferences();
    }
    EXPECT_EQ(&CurrentPlatform(), outerPlatform.get());
    // The outer scope still holds the path that SetDataRoot stored for the outer root.
    EXPECT_EQ(Settings().g_strAppPath, outerRoot.Path().string());
    EXPECT_EQ(Settings().g_strDifficulty, "Hard");
    EXPECT_TRUE(Tables().g_cGlobalObjects.Contains("doctor"));
    EXPECT_EQ(Tables().g_nCoordX, 17);
    EXPECT_EQ(Graphics().g_nColorKey, 1u);
    EXPECT_TRUE(Scripts().g_cGlobalScripts.Contains("marked"));
    EXPECT_TRUE(Random().IsFixed());
    EXPECT_TRUE(TraceLogIsOpen());
    // The outer scope's event log still takes its warnings, each once.
    ReportWarning("marked");
    ReportWarning("outer");
    EXPECT_EQ(outerRoot.ReadFile("general.txt"), "marked\r\nouter\r\n");
    // The inner log kept just its own warning and got nothing after its scope ended.
    EXPECT_EQ(innerRoot.ReadFile("general.txt"), "marked\r\n");
}

TEST(EngineScope, ItsEndReleasesTheGlobalObjects) {
    std::weak_ptr<GameObject> watched;
    {
        const EngineScope scope;
        auto doctor = std::make_shared<GameObject>();
        doctor->SetObjectName("doctor");
        auto child = std::make_shared<GameObject>();
        child->SetObjectName("hat");
        doctor->AddChildObject(child);
        Tables().g_cGlobalObjects.Add("doctor", doctor);
        // A weak pointer does not keep the doctor alive, so its expiry shows the scope let go of
        // the table's hold, even with a child attached.
        watched = doctor;
    }
    EXPECT_TRUE(watched.expired());
}

TEST(EngineScopeDeathTest, ThePlatformWithoutAScopeIsAProgrammingError) {
    // The threadsafe style starts the test binary afresh for the dying child instead of forking
    // the running process; the message is matched against its standard error as a regular
    // expression.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(CurrentPlatform(), "no engine scope installed");
}

}  // namespace
}  // namespace oppelby
