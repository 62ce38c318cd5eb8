/*
 * Checks how a parsed ScriptState runs its commands against the action variable. RecordingTarget
 * stands in for the interpreter and keeps each statement it is handed, so each case can compare
 * exactly which lines ran. Patterns match without regard to case and with the same wildcards
 * MatchesPattern accepts. A condition that names another variable or lacks its = sign never
 * matches.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/EngineScope.h"
#include "script/ScriptLines.h"
#include "script/ScriptState.h"

namespace oppelby {
namespace {

using testing::MakeLines;

class RecordingTarget : public ScriptTarget {
public:
    // Fails the test if any statement is handed over in verify mode.
    void Interpret(const std::string& statement, bool& verifyMode, bool&) override {
        EXPECT_FALSE(verifyMode);
        statements.push_back(statement);
    }
    std::vector<std::string> statements;
};

// Action is the only variable set, so a condition on any other name has nothing to compare.
ScriptVariables Action(const std::string& value) {
    ScriptVariables variables;
    variables.Add("action", variable{"action", "string", value});
    return variables;
}

TEST(ScriptExecute, RunsTheBranchTheActionSelects) {
    const EngineScope scope;
    const std::vector<ScriptLine> ifElse =
        MakeLines({"if action = a", "change first", "else", "change second", "endif"});
    const std::vector<ScriptLine> onlyIf = MakeLines({"if action = a", "change first", "endif"});
    const std::vector<ScriptLine> chain =
        MakeLines({"begin", "change before", "if action = mouseclick*", "change click",
                   "elseif action = *over", "change over", "mtp hovered", "else", "change other",
                   "endif", "change after", "end"});
    const std::vector<ScriptLine> otherVariable =
        MakeLines({"if state = a", "change first", "else", "change second", "endif"});
    const std::vector<ScriptLine> shortCondition =
        MakeLines({"if action a", "change first", "else", "change second", "endif"});
    struct Case {
        const std::vector<ScriptLine>& script;
        const char* action;
        std::vector<std::string> ran;
        const char* result;
    };
    // A script that starts with if answers "true" whichever branch ran, while one wrapped in begin
    // and end answers an empty string.
    const Case cases[] = {
        {ifElse, "a", {"change first"}, "true"},
        {ifElse, "A", {"change first"}, "true"},
        {ifElse, "b", {"change second"}, "true"},
        // An if whose only branch fails is done all the same.
        {onlyIf, "b", {}, "true"},
        {chain, "handmouseclickhead", {"change before", "change other", "change after"}, ""},
        {chain, "mouseclickhead", {"change before", "change click", "change after"}, ""},
        {chain,
         "notmouseover",
         {"change before", "change over", "mtp hovered", "change after"},
         ""},
        // Conditions that cannot be evaluated do not match.
        {otherVariable, "a", {"change second"}, "true"},
        {shortCondition, "a", {"change second"}, "true"},
    };
    for (const Case& c : cases) {
        ScriptState script;
        script.Parse(c.script);
        RecordingTarget target;
        EXPECT_EQ(script.Execute(Action(c.action), target), c.result)
            << c.script.front().text << " / " << c.action;
        EXPECT_EQ(target.statements, c.ran) << c.script.front().text << " / " << c.action;
    }
}

TEST(ScriptExecute, BranchesAnswerWhetherTheyRan) {
    ScriptState script;
    script.Parse(
        MakeLines({"if action = a", "change a", "elseif action = b", "change b", "else", "endif"}));
    // For an if with an elseif and an else, the root holds one child per branch, in script order.
    const auto& branches = script.Root()->m_ptrChildCommands;
    RecordingTarget target;
    // A branch whose condition fails answers "false" and runs none of its lines; the else branch
    // answers "true" even though it holds no lines.
    EXPECT_EQ(branches.at(0)->Execute(Action("b"), target), "false");
    EXPECT_EQ(branches.at(1)->Execute(Action("b"), target), "true");
    EXPECT_EQ(branches.at(2)->Execute(Action("b"), target), "true");
    // Without an action variable the if branch cannot match.
    EXPECT_EQ(branches.at(0)->Execute(ScriptVariables(), target), "false");
    // Across all four calls, only the elseif branch ran anything.
    EXPECT_EQ(target.statements, std::vector<std::string>{"change b"});
}

TEST(ScriptExecute, AScriptWithoutLinesRunsNothing) {
    ScriptState script;
    script.Parse({});
    RecordingTarget target;
    // A script with no lines answers an empty string.
    EXPECT_EQ(script.Execute(Action("a"), target), "");
    EXPECT_TRUE(target.statements.empty());
}

}  // namespace
}  // namespace oppelby
