/*
 * Tests how GameObject carries out script statements. Interpret expands tokens such as
 * <objectname> or <currentstate> in the second word and then dispatches the verb. Messages from
 * "mtp" reach the fixture's top parent m_ptrTop, or an object parent when there is one.
 * RecordingObject overrides ProcessState and HandleMessage to prove that verbs reach the most
 * derived object. Further tests run state scripts against an action string, and read a script list
 * file that mixes the object's own scripts with global ones, checking what is reported to the
 * event log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/TestingObject.h"
#include "objects/GameObject.h"
#include "script/ScriptTables.h"
#include "support/ObjectFixture.h"

namespace oppelby {
namespace {

// A type that overrides what scripts reach, to see that they reach the most
// derived object and what they send it.
class RecordingObject : public GameObject {
public:
    // Records the state, then still calls the base so the object really changes state.
    std::string ProcessState(std::string_view state) override {
        changes.emplace_back(state);
        return GameObject::ProcessState(state);
    }
    // Keeps only the message text and forwards nothing. A message a child sends to this object
    // therefore stops here and never reaches m_ptrTop.
    void HandleMessage(const Message& message, const GameObjectPtr&, bool&, bool&) override {
        messages.push_back(message.Text());
    }
    std::vector<std::string> changes;
    std::vector<std::string> messages;
};

// Each test starts with an open event log, so Reports() can read the file and line reports written
// while loading.
class GameObjectScripts : public testing::ObjectFixture {
protected:
    void SetUp() override {
        ObjectFixture::SetUp();
        OpenEventLog();
    }

    // An object in directory whose data file names only a script list, with
    // the states given (state, script).
    template <typename Type = GameObject>
    std::shared_ptr<Type> Make(const std::string& name, const std::string& type,
                               const std::string& directory,
                               std::initializer_list<testing::StateOf> states,
                               const std::string& scriptList = "nothing",
                               std::shared_ptr<ObjectParent> parent = nullptr) {
        // When no parent is given, the "mtp" messages in these tests land in m_ptrTop->messages.
        return MakeObject<Type>(name, type, directory, states, scriptList, parent);
    }

    // Interpret takes both flags by reference. Each run gets fresh values (not verifying, valid),
    // and whatever it writes back is ignored.
    static void Run(GameObject& object, const std::string& statement) {
        bool verifyMode = false;
        bool isValid = true;
        object.Interpret(statement, verifyMode, isValid);
    }

    // Splits the event log text into one string per line, so each report can be counted on its
    // own.
    std::vector<std::string> Reports() const {
        std::vector<std::string> reports;
        std::istringstream log(EventLogText());
        for (std::string line; std::getline(log, line);) {
            reports.push_back(line);
        }
        return reports;
    }
};

// The verb is matched in any letter case, and each token is replaced only at its first appearance.
// For example, "MTP <ObjectName>_<objectname>" sends "shelf_<objectname>". In "open-highlight",
// <currentrootstate> gives "open", and in "better1", <incrementstate> gives "better2". An object
// with no region turns <currentregion> into nothing, so "at<currentregion>" sends "at".
TEST_F(GameObjectScripts, InterpretReplacesTheTokensOfTheArgument) {
    auto shelf =
        Make("shelf", "cupboard", "Info/Shelf",
             {{"default", "nothing"}, {"open-highlight", "nothing"}, {"better1", "nothing"}});
    auto tool = Make("toolshelf", "tool", "Info/Tool", {{"default", "nothing"}});
    struct Case {
        GameObjectPtr object;
        const char* state;
        const char* statement;
        const char* sent;
    };
    const Case cases[] = {
        {shelf, "default", "mtp toobj_<objectname>_hideobj_lamp", "toobj_shelf_hideobj_lamp"},
        {shelf, "default", "MTP <ObjectName>_<objectname>", "shelf_<objectname>"},
        // Only the first of the three name tokens present is replaced.
        {tool, "default", "mtp <rootobjectname>_<objectname>", "shelf_<objectname>"},
        // The parent is the game logic layer: the token stays.
        {shelf, "default", "mtp toobj_<parentobjectname>_open", "toobj_<parentobjectname>_open"},
        {shelf, "open-highlight", "mtp <objecttype>_<currentstate>", "cupboard_open-highlight"},
        {shelf, "open-highlight", "mtp <currentrootstate>", "open"},
        {shelf, "open-highlight", "mtp <currentstate>_<currentrootstate>",
         "open-highlight_<currentrootstate>"},
        {shelf, "better1", "mtp go_<incrementstate>", "go_better2"},
        {shelf, "default", "mtp at<currentregion>", "at"},
        // The argument is the second word; the rest of the line is not read.
        {shelf, "default", "  mtp   cs_hall2   and more", "cs_hall2"},
    };
    for (const Case& c : cases) {
        // Puts the object into the case's state before the statement runs, since the state tokens
        // read the current state.
        c.object->ProcessState(c.state);
        // Clearing first means the check sees only this statement's message: exactly one, equal to
        // the expected text.
        m_ptrTop->messages.clear();
        Run(*c.object, c.statement);
        EXPECT_EQ(m_ptrTop->messages, std::vector<std::string>{c.sent}) << c.statement;
    }
}

TEST_F(GameObjectScripts, InterpretCarriesOutEachVerbOnTheMostDerivedObject) {
    auto shelf = Make<RecordingObject>(
        "shelf", "cupboard", "Info/Shelf",
        {{"default", "nothing"}, {"better1", "nothing"}, {"open", "nothing"}, {"wave", "nothing"}});
    // The lamp's parent is the shelf, so its messages go to RecordingObject::HandleMessage instead
    // of m_ptrTop.
    auto lamp = Make("lamp", "lamp", "Info/Shelf/Lamp", {{"default", "nothing"}}, "nothing", shelf);
    // The lamp starts hidden, so the showtype step at the end can show that it was made visible.
    lamp->SetVisible(false);
    shelf->Children().Add("lamp", lamp);
    // Clears the state changes recorded while the shelf was being made.
    shelf->changes.clear();

    // From "default", <incrementstate> expands to "better1".
    Run(*shelf, "change <incrementstate>");
    EXPECT_EQ(shelf->CurrentState(), "better1");
    Run(*shelf, "CHANGE open");
    // Both changes went through RecordingObject::ProcessState, so the verb reached the overriding
    // type.
    EXPECT_EQ(shelf->changes, (std::vector<std::string>{"better1", "open"}));

    Run(*shelf, "runstate wave");
    EXPECT_EQ(shelf->CurrentState(), "wave");
    // runstate keeps the state it left, "open", so the object can return there when the temporary
    // state ends.
    EXPECT_EQ(shelf->ReturnState(), std::vector<std::string>{"open"});

    // With the <puzzlestate> token in its argument, this statement leaves the last sound state
    // empty. The plain name that follows sets it.
    Run(*shelf, "runsound q_<puzzlestate>");
    EXPECT_EQ(shelf->LastSoundState(), "");
    Run(*shelf, "runsound hello");
    EXPECT_EQ(shelf->LastSoundState(), "hello");

    // A lone verb that needs its argument, or a verb not known, does nothing.
    shelf->changes.clear();
    for (const char* statement : {"change", "runstate", "runsound", "mtp", "dance open", ""}) {
        Run(*shelf, statement);
    }
    EXPECT_TRUE(shelf->changes.empty());
    EXPECT_EQ(shelf->CurrentState(), "wave");
    EXPECT_EQ(shelf->LastSoundState(), "hello");
    // None of the ignored statements sent anything to the top parent either.
    EXPECT_TRUE(m_ptrTop->messages.empty());

    // A child's message goes to its object parent, whose name fills the token.
    Run(*lamp, "mtp toobj_<parentobjectname>_open");
    EXPECT_EQ(shelf->messages, std::vector<std::string>{"toobj_shelf_open"});

    // A showtype verb hands the whole statement to the object's own message verbs.
    Run(*shelf, "showtype_lamp");
    EXPECT_TRUE(lamp->Visible());
}

// Each state names a script: "Clicker", "nothing" or "lost". The script is stored under "clicker",
// so the lookup from a state ignores letter case.
TEST_F(GameObjectScripts, StatesRunTheirScriptWithTheAction) {
    auto door = Make("door", "button", "Info/Door",
                     {{"default", "Clicker"}, {"open", "nothing"}, {"shut", "lost"}});
    auto script = std::make_shared<ScriptState>();
    script->Name = "clicker";
    // Parse takes each line's text with its file and line number. The condition's trailing "*"
    // lets the action "handmouseclickhead" match "handmouseclick".
    script->Parse({{"if action = handmouseclick*", "door.txt", 1},
                   {"mtp clicked", "door.txt", 2},
                   {"change open", "door.txt", 3},
                   {"mtp now_<currentstate>", "door.txt", 4},
                   {"else", "door.txt", 5},
                   {"mtp other", "door.txt", 6},
                   {"endif", "door.txt", 7}});
    door->ScriptStates().Add("clicker", script);

    door->RunStateScript("handmouseclickhead");
    // The second message shows that tokens are expanded when each statement runs, after the
    // "change open" before it.
    EXPECT_EQ(m_ptrTop->messages, (std::vector<std::string>{"clicked", "now_open"}));
    // The state's script is "nothing" now: nothing runs.
    door->RunStateScript("handmouseclickhead");
    // A script run by name gets the action "nothing".
    door->RunScriptByName("CLICKER");
    // The one "other" below comes from the by-name run of "CLICKER", whose action "nothing" takes
    // the else branch. "nothing" runs no script.
    door->RunScriptByName("nothing");
    door->ProcessState("shut");
    // The "shut" state names "lost", a script that was never added, so this run sends nothing.
    door->RunStateScript("handmouseclickhead");
    EXPECT_EQ(m_ptrTop->messages, (std::vector<std::string>{"clicked", "now_open", "other"}));
}

TEST_F(GameObjectScripts, ScriptListFileNamesOwnAndGlobalScripts) {
    auto common = std::make_shared<ScriptState>();
    common->Name = "common";
    common->Parse({{"mtp from_common", "common.txt", 1}});
    Scripts().g_cGlobalScripts.Add("common", common);
    m_root.WriteFile("Screens/Hall/doorscripts.txt",
                     "<objectname>script\r\n<CurrentDirectory>\\scripts\\<objectname>.txt\r\n-\r\n"
                     "globalscript_Common\r\n-\r\n-\r\n"
                     "<objecttype>_<objectname>\r\n<CurrentDirectory>\\scripts\\door.txt\r\n-\r\n"
                     "globalscript_missing\r\n-\r\n-\r\n"
                     "DoorScript\r\n<CurrentDirectory>\\other.txt\r\n-\r\n"
                     "\r\n"
                     "cutoff\r\n");
    // "subscript" pulls in the named file's lines at that point, so running it sends
    // "from_subscript" before "own_door".
    m_root.WriteFile("Screens/Hall/scripts/door.txt",
                     "begin\r\nsubscript <CurrentDirectory>\\parts\\first.txt\r\n"
                     "mtp own_<objectname>\r\nend\r\n");
    m_root.WriteFile("Screens/Hall/parts/first.txt", "mtp from_subscript\r\n");
    auto door = Make("door", "button", "Screens/Hall", {{"default", "nothing"}},
                     "<CurrentDirectory>\\doorscripts.txt");

    std::vector<std::string> keys;
    for (const auto& entry : door->ScriptStates()) {
        keys.push_back(entry.key + "=" + entry.value->Name);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"doorscript=doorscript", "Common=common",
                                              "button_door=button_door"}));
    // Find ignores letter case, and the entry holds the very global object, not a copy.
    EXPECT_EQ(*door->ScriptStates().Find("common"), common);

    door->RunScriptByName("doorscript");
    door->RunScriptByName("common");
    EXPECT_EQ(m_ptrTop->messages,
              (std::vector<std::string>{"from_subscript", "own_door", "from_common"}));

    const std::vector<std::string> reports = Reports();
    const std::string list = "doorscripts.txt:";
    const char* expected[] = {"10: there is no global script \"missing\"",
                              "13: a second script is named \"DoorScript\"",
                              "17: the file ends inside the script \"cutoff\"; it is left out"};
    // Exactly three reports in all, and each expected text must appear exactly once. A repeated
    // report would fail.
    EXPECT_EQ(reports.size(), std::size(expected));
    for (const char* text : expected) {
        EXPECT_EQ(std::count_if(reports.begin(), reports.end(),
                                [&](const std::string& report) {
                                    // Each report must carry the list file's name followed by the
                                    // line number, as in "doorscripts.txt:10: ...".
                                    return report.find(list + text) != std::string::npos;
                                }),
                  1)
            << text;
    }
}

}  // namespace
}  // namespace oppelby
