/*
 * Checks how lines of a script become a tree of commands. The first two tests parse in-memory
 * lines built by MakeLines and compare the tree, flattened to text by Shape, with the expected
 * shape. They also check where parsing leaves the line position, the context string and the text
 * each node keeps. The fixture tests read scripts from a copied fixture folder through
 * ReadScriptFile, parse them with ScriptState, and count the problem reports written to the event
 * log file general.txt. The last test checks that a subscript line is replaced by the lines of the
 * file it names.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/EngineScope.h"
#include "data/TestingObject.h"
#include "script/ScriptFile.h"
#include "script/ScriptLines.h"
#include "script/ScriptState.h"
#include "support/DataRootFixture.h"

namespace oppelby {
namespace {

using testing::MakeLines;
using testing::Shape;

// Shared by the first two tests: a block holding one conditional, with two action lines in its if
// branch and one each in its elseif and else branches, ten lines in all.
const std::vector<ScriptLine> kExampleScript = MakeLines({
    "begin",
    "if action = mouseclick*",
    "change open",
    "mtp toobj_doctor_runstate_tryagain",
    "elseif action = mouseover*",
    "runsound hover",
    "else",
    "change default",
    "endif",
    "end",
});

TEST(ScriptParse, BuildsTheTreeTheContextRulesGive) {
    // Kept alive for the whole loop, so every case is parsed inside the same engine scope.
    const EngineScope scope;
    struct Case {
        std::vector<ScriptLine> lines;
        const char* shape;
        // One-based, matching the line numbers MakeLines gives.
        int lastLine;  // where the statement leaves the position
    };
    // Each case pairs lines with the tree they must give. In the "weekend" case, "begin" opens a
    // block and "change a" is its first statement. "change weekend" then holds "end" and closes
    // the block, so "change b" and the real "end" are never read and the position stops at 3.
    const Case cases[] = {
        {kExampleScript, "begin(if(boolif1(action,action),boolelseif1(action),boolelse1(action)))",
         10},
        {MakeLines({"if action = a", "change a", "elseif action = b", "change b",
                    "elseif action = c", "change c", "else", "change d", "endif"}),
         "if(boolif1(action),boolelseif1(action),boolelseif1(action),boolelse1(action))", 9},
        {MakeLines({"if action = a", "begin", "if action = b", "change b", "endif", "change a",
                    "end", "else", "begin", "change x", "end", "endif"}),
         "if(boolif1(begin(if(boolif1(action)),action)),boolelse1(begin(action)))", 12},
        // One statement from the first line: the rest is not read.
        {MakeLines({"change open", "change shut"}), "action", 1},
        // Only "if" in small letters opens a conditional.
        {MakeLines({"If action = a", "change a", "endif"}), "action", 1},
        {MakeLines({"IF action = a"}), "action", 1},
        {MakeLines({"BEGIN", "change a", "END"}), "begin(action)", 3},
        // The containment tests: a line holding "else" ends a branch and is
        // taken for an else branch; one holding "end" closes the block.
        {MakeLines({"if action = a", "mtp toobj_elsewhere", "endif"}), "if(boolif1,boolelse1)", 3},
        {MakeLines({"begin", "change a", "change weekend", "change b", "end"}), "begin(action)", 3},
        // The line after "begin" is a statement even when it ends blocks.
        {MakeLines({"begin", "end", "end"}), "begin(action)", 3},
        {MakeLines({"if action = elsewhere", "change a", "endif"}), "if(boolelse1(action))", 3},
        {MakeLines({""}), "action", 1},
    };
    for (const Case& c : cases) {
        Command root;
        int position = 1;
        // Passed in empty; every case expects it to come back empty once the statement is
        // complete.
        std::string context;
        root.Parse(c.lines, position, context);
        // The first line's text labels a failure, since several cases share one shape.
        EXPECT_EQ(Shape(root), c.shape) << c.lines.front().text;
        EXPECT_EQ(position, c.lastLine) << c.lines.front().text;
        EXPECT_EQ(context, "") << c.lines.front().text;
    }
}

// Beyond shape, the tree keeps text: action lines hold their whole line, and a branch holds its
// condition with the leading keyword cut, leaving the space. The conditional node and the else
// branch hold an empty line.
TEST(ScriptParse, KeepsActionLinesWholeAndBranchConditionsWithoutTheirKeyword) {
    ScriptState script;
    script.Parse(kExampleScript);
    const Command& conditional = *script.Root()->m_ptrChildCommands.at(0);
    const auto& branches = conditional.m_ptrChildCommands;
    EXPECT_EQ(conditional.m_strLine, "");
    EXPECT_EQ(branches.at(0)->m_strLine, " action = mouseclick*");
    // Child 1 of the first branch is its second action, the mtp line, kept whole with its
    // argument.
    EXPECT_EQ(branches.at(0)->m_ptrChildCommands.at(1)->m_strLine,
              "mtp toobj_doctor_runstate_tryagain");
    EXPECT_EQ(branches.at(1)->m_strLine, " action = mouseover*");
    EXPECT_EQ(branches.at(2)->m_strLine, "");
    // A condition naming "elsewhere" fixes how the keyword is cut: the conditional keeps its line
    // with the "else" inside that word taken out, alongside the one-branch shape seen in the first
    // test.
    ScriptState gotcha;
    gotcha.Parse(MakeLines({"if action = elsewhere", "change a", "endif"}));
    EXPECT_EQ(gotcha.Root()->m_ptrChildCommands.at(0)->m_strLine, "if action = where");
}

// Each test gets a data root holding a copy of the fixture folder "script" and an open event log,
// so problem reports land in general.txt.
class ScriptFromFile : public testing::DataRootFixture {
protected:
    void SetUp() override {
        DataRootFixture::SetUp();
        m_root.CopyFixtureTree("script");
        OpenEventLog();
    }
    // Reports are the log's non-empty lines, so blank lines do not count against the expected
    // number.
    std::vector<std::string> Reports() const {
        std::vector<std::string> reports;
        std::istringstream log(m_root.ReadFile("general.txt"));
        for (std::string line; std::getline(log, line);) {
            if (!line.empty()) {
                reports.push_back(line);
            }
        }
        return reports;
    }
    // Reads a fixture script by its data path; the resolver given passes subscript paths through
    // unchanged.
    std::vector<ScriptLine> Read(const std::string& name) const {
        return ReadScriptFile("\\Scripts\\" + name,
                              [](std::string_view path) { return std::string(path); });
    }
};

TEST_F(ScriptFromFile, MalformedIsReportedOnceWhereItGoesWrongAndParsedAsFarAsItsLinesGo) {
    struct Case {
        const char* file;
        const char* shape;
        std::vector<const char*> reported;  // "file:line: start of the message"
    };
    const Case cases[] = {
        {"unclosedblock.txt",
         "begin(action,action)",
         {"unclosedblock.txt:1: the script ends before the block"}},
        {"unclosedif.txt",
         "begin(if(boolif1(action)))",
         {"unclosedif.txt:2: the script ends before the conditional"}},
        {"lastbegin.txt", "begin", {"lastbegin.txt:1: the script ends before the block"}},
        {"lastif.txt", "if(boolif1)", {"lastif.txt:1: the script ends before the conditional"}},
        {"emptyblock.txt",
         "begin(action)",
         {"emptyblock.txt:2: a block cannot be empty",
          "emptyblock.txt:1: the script ends before the block"}},
        {"emptyblockclosed.txt",
         "begin(action,action)",
         {"emptyblockclosed.txt:2: a block cannot be empty"}},
        {"strayelse.txt",
         "begin(action,action)",
         {"strayelse.txt:2: \"else\" stands outside a conditional"}},
        {"shortcondition.txt",
         "if(boolif1(action),boolelse1(action))",
         {"shortcondition.txt:1: the condition needs a variable"}},
        {"noargument.txt",
         "begin(action,action,action,action)",
         {"noargument.txt:2: \"mtp\" needs an argument", "noargument.txt:3: \"change\" needs",
          "noargument.txt:4: \"runstate\" needs", "noargument.txt:5: \"runsound\" needs"}},
        {"capitalif.txt",
         "begin(action,action)",
         {"capitalif.txt:2: a conditional is written \"if\""}},
        {"endinaction.txt",
         "begin(action)",
         {"endinaction.txt:3: this line holds \"end\", so it closes the block begun at line 1"}},
        {"trailing.txt", "action", {"trailing.txt:2: this line and those after it follow"}},
    };
    for (const Case& c : cases) {
        // Clearing the reported problems and the log before each file keeps each case's count to
        // itself.
        ResetReportedProblems();
        m_root.WriteFile("general.txt", "");
        ScriptState script;
        script.Parse(Read(c.file));
        // ASSERT ends the case when there is no root, since Shape would otherwise dereference it.
        ASSERT_TRUE(script.Root()) << c.file;
        EXPECT_EQ(Shape(*script.Root()), c.shape) << c.file;
        const std::vector<std::string> reports = Reports();
        EXPECT_EQ(reports.size(), c.reported.size()) << c.file;
        for (const char* expected : c.reported) {
            // A substring search, so an entry need only be the start of the message after its
            // "file:line:" prefix. Requiring a count of 1 fails both a missing report and a
            // repeated one.
            EXPECT_EQ(std::count_if(reports.begin(), reports.end(),
                                    [expected](const std::string& report) {
                                        return report.find(expected) != std::string::npos;
                                    }),
                      1)
                << expected;
        }
    }
}

// 100000 lines that all open a block or a conditional would nest far past the limit. Walking down
// first children, counting the root, must find at most 101 levels, and the log must hold exactly
// one report about nesting more than 100 deep.
TEST_F(ScriptFromFile, DeepNestingIsCutOffWithOneReport) {
    for (const char* opener : {"begin", "if action = a"}) {
        ResetReportedProblems();
        m_root.WriteFile("general.txt", "");
        // Every line is the same opener; the loop below numbers them 1 to 100000, as a file would.
        std::vector<ScriptLine> lines(100000, ScriptLine{opener, "deep.txt", 0});
        for (std::size_t i = 0; i < lines.size(); ++i) {
            lines[i].line = static_cast<int>(i) + 1;
        }
        ScriptState script;
        script.Parse(lines);
        int depth = 0;
        for (const Command* node = script.Root().get(); node && !node->m_ptrChildCommands.empty();
             node = node->m_ptrChildCommands.front().get()) {
            ++depth;
        }
        EXPECT_LE(depth, 101) << opener;
        const std::vector<std::string> reports = Reports();
        ASSERT_EQ(reports.size(), 1u) << opener;
        EXPECT_NE(reports[0].find("nested more than 100 deep"), std::string::npos);
    }
}

// The second line of main.txt names common.txt through the "<here>" prefix, and common.txt names
// main.txt in turn. The expected list shows common.txt's lines spliced in with their own numbers
// ("change a@1"). Its subscript line back to main.txt stays in as plain text.
TEST_F(ScriptFromFile, SubscriptLinesAreReplacedByTheirFilesLines) {
    m_root.WriteFile("Scripts/main.txt",
                     "begin\r\nSubScript <here>\\common.txt trailing words\r\nchange b\r\nend\r\n");
    m_root.WriteFile("Scripts/common.txt", "change a\r\nsubscript \\Scripts\\main.txt\r\n");
    const std::vector<ScriptLine> lines =
        ReadScriptFile("\\Scripts\\main.txt", [](std::string_view path) {
            std::string resolved(path);
            // Replaces the first six characters, so "<here>\common.txt" becomes
            // "\Scripts\common.txt".
            return resolved.replace(0, 6, "\\Scripts");
        });
    std::vector<std::string> texts;
    for (const ScriptLine& line : lines) {
        texts.push_back(line.text + "@" + std::to_string(line.line));
    }
    EXPECT_EQ(texts,
              (std::vector<std::string>{"begin@1", "change a@1", "subscript \\Scripts\\main.txt@2",
                                        "change b@3", "end@4"}));
    // Each line keeps the file it came from: the second from common.txt, the fourth from main.txt
    // again.
    EXPECT_NE(lines[1].file.find("common.txt"), std::string::npos);
    EXPECT_NE(lines[3].file.find("main.txt"), std::string::npos);
}

}  // namespace
}  // namespace oppelby
