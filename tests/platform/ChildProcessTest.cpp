#include "platform/ChildProcess.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <thread>

#include <signal.h>

#include "support/TempDataRoot.h"

namespace oppelby {
namespace {

// Polls, since the child runs and ends on its own time.
template <typename Condition>
bool Eventually(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// The argument reaches the program as one word, with nothing a shell would
// act on acted on; and once the program ends it leaves no zombie (a zombie
// still answers kill 0).
TEST(DetachedProcess, PassesArgumentsAsTheyAreAndReapsTheChild) {
    testing::TempDataRoot root;
    const std::filesystem::path made = root.Path() / "a b; touch c $(touch d) 'e'";
    std::string error;
    const std::optional<int> child = StartDetachedProcess({"touch", made.string()}, &error);
    ASSERT_TRUE(child) << error;
    EXPECT_TRUE(Eventually([&made] { return std::filesystem::exists(made); }));
    EXPECT_TRUE(Eventually([&child] { return ::kill(*child, 0) != 0 && errno == ESRCH; }));
    EXPECT_FALSE(std::filesystem::exists(root.Path() / "c"));
    EXPECT_FALSE(std::filesystem::exists("d"));
}

TEST(DetachedProcess, AProgramThatCannotStartIsAFailure) {
    std::string error;
    EXPECT_FALSE(StartDetachedProcess({"marrowick-no-such-program"}, &error));
    EXPECT_NE(error.find("marrowick-no-such-program"), std::string::npos) << error;
    EXPECT_FALSE(StartDetachedProcess({}, &error));
}

TEST(ChildProcess, RunningAProgramGivesItsExitStatus) {
    std::string error;
    EXPECT_EQ(RunProcess({"sh", "-c", "exit 3"}, &error), 3);
    EXPECT_EQ(RunProcess({"true"}, &error), 0);
    EXPECT_FALSE(RunProcess({"marrowick-no-such-program"}, &error));
    EXPECT_NE(error.find("cannot start"), std::string::npos) << error;
    EXPECT_FALSE(RunProcess({"sh", "-c", "kill -9 $$"}, &error));
    EXPECT_NE(error.find("signal"), std::string::npos) << error;
}

}  // namespace
}  // namespace oppelby
