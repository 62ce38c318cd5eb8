/*
 * Tests GameObject's own data handling, using objects made by ObjectFixture with the given states
 * and optional preferences. It covers path tokens, blank lines between state and sound blocks, and
 * preference strings that set state, place and visibility. It also covers the return state kept
 * around temporary states, how a patient's pain ends by difficulty setting, names derived from a
 * state, and child objects kept by name.
 */
#include <gtest/gtest.h>

#include "data/ProcessSettings.h"
#include "objects/GameObject.h"
#include "objects/SoundFile.h"
#include "objects/StateFile.h"
#include "support/ObjectFixture.h"

namespace oppelby {
namespace {

class ObjectStates : public testing::ObjectFixture {
protected:
    // The preferences string is applied when the object is made. For example, "state_open
    // runstate_wave" leaves a new object in "wave".
    GameObjectPtr Make(const std::string& name, const std::string& type,
                       const std::string& directory, std::initializer_list<testing::StateOf> states,
                       const std::string& preferences = "") {
        return MakeObject(name, type, directory, states, "nothing", nullptr, preferences);
    }
};

// Tokens match in any letter case, but each is replaced only once: the second <ObjectName> stays
// as written. <PreviousDirectory> is one folder above the object's, and <GlobalDirectory> is
// \Info\GlobalReferences. The root name of "toolcursorthermometer" is "thermometer", and that of
// "objectbox" is "box".
TEST_F(ObjectStates, ResolvesItsPathTokens) {
    GameObjectPtr door = Make("Door3", "button", "Screens/Hall", {});
    GameObjectPtr deep = Make("lamp", "button", "Screens/Hall/Door", {});
    GameObjectPtr tool = Make("toolcursorthermometer", "tool", "Info", {});
    struct Case {
        GameObjectPtr object;
        const char* path;
        const char* expected;
    };
    const Case cases[] = {
        {door, "<CurrentDirectory>\\<ObjectName>.txt", "\\Screens\\Hall\\Door3.txt"},
        {door, "<CurrentDirectory>\\<ObjectName><ObjectName>.txt",
         "\\Screens\\Hall\\Door3<ObjectName>.txt"},
        {deep, "<PreviousDirectory>\\x.txt", "\\Screens\\Hall\\x.txt"},
        {door, "<GlobalDirectory>\\Pictures\\a.bmp", "\\Info\\GlobalReferences\\Pictures\\a.bmp"},
        {door, "<currentdirectory>\\<objecttype>s.txt", "\\Screens\\Hall\\buttons.txt"},
        {tool, "<CurrentDirectory>\\<RootObjectName>\\pic.bmp", "\\Info\\thermometer\\pic.bmp"},
        {door, "\\plain\\path.txt", "\\plain\\path.txt"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.object->LoadCurrentDirectory(c.path), c.expected) << c.path;
    }
    EXPECT_EQ(Make("objectbox", "button", "Info", {})->RootObjectName(), "box");
}

// Lines of spaces or tabs between blocks are skipped, not read as the name of a new block. Both
// files therefore yield exactly two entries and log nothing about a block being cut off.
TEST_F(ObjectStates, LinesOfBlanksAroundStateAndSoundBlocksNameNothing) {
    OpenEventLog();
    m_root.WriteFile("Info/blanks/states.txt",
                     "  \r\ndefault\r\nnothing\r\nnothing\r\nnothing\r\n-\r\n-\r\n \t\r\n"
                     "open\r\nnothing\r\nnothing\r\nnothing\r\n-\r\n-\r\n  \r\n");
    m_root.WriteFile("Info/blanks/sounds.txt",
                     "hello\r\nhello.wav\r\n-\r\n-\r\n   \r\nbye\r\nbye.wav\r\n-\r\n-\r\n \r\n");
    GameObjectPtr object = Make("thing", "button", "Info/blanks", {});
    ReadStateFile(*object, "\\Info\\blanks\\states.txt");
    ReadSoundFile(*object, "\\Info\\blanks\\sounds.txt");
    ASSERT_EQ(object->ObjStates().Count(), 2u);
    EXPECT_EQ(object->ObjStates().At(1).key, "open");
    ASSERT_EQ(object->SoundStates().Count(), 2u);
    EXPECT_EQ(object->SoundStates().At(1).key, "bye");
    const std::string log = m_root.ReadFile("general.txt");
    EXPECT_EQ(log.find("cut off"), std::string::npos) << log;
}

// Keys match in any letter case, and keys not known here, such as depth and colour, are ignored.
// Later words win: "state_open state_default" ends in "default". A visibility word other than on
// or off leaves a hidden object hidden. "xpos_12.5 ypos_13.5" gives 12 and 14, as in rounding
// halves to the even number. "xpos_99999" is capped at 32767.
TEST_F(ObjectStates, PreferencesSetStatePlaceAndVisibility) {
    struct Case {
        const char* preferences;
        bool visibleBefore;
        const char* state;
        int x;
        int y;
        bool visible;
    };
    const Case cases[] = {
        {"", false, "default", 0, 0, true},
        {"state_open", true, "open", 0, 0, true},
        {"State_Open xpos_120 YPOS_40 depth_3 colour_red", true, "open", 120, 40, true},
        {"visible_off state_open state_default", true, "default", 0, 0, false},
        {"visible_maybe", false, "default", 0, 0, false},
        {"visible_on", false, "default", 0, 0, true},
        {"state_missing", true, "default", 0, 0, true},  // an unknown state changes nothing
        {"xpos_12.5 ypos_13.5", true, "default", 12, 14, true},
        {"xpos_99999", true, "default", 32767, 0, true},
    };
    for (const auto& c : cases) {
        // Objects the case wants hidden are made with "visible_off", so the preferences start from
        // that visibility.
        GameObjectPtr object = Make("thing", "button", "Info", {"default", "open"},
                                    c.visibleBefore ? "" : "visible_off");
        object->ApplyPreferences(c.preferences);
        EXPECT_EQ(object->CurrentState(), c.state) << c.preferences;
        EXPECT_EQ(object->xpos(), c.x) << c.preferences;
        EXPECT_EQ(object->ypos(), c.y) << c.preferences;
        EXPECT_EQ(object->Visible(), c.visible) << c.preferences;
    }
    // Without a "default" state an object starts in none.
    EXPECT_EQ(Make("bare", "button", "Info", {"open"})->CurrentState(), "");
}

// The return state holds only the state left before the first temporary state. Going from "wave"
// to "spin" still returns to "open". A request for the current state, in any letter case, is
// ignored.
TEST_F(ObjectStates, RunStatesReturnToTheStateBeforeTheFirst) {
    GameObjectPtr door = Make("door", "button", "Info", {"default", "open", "wave", "spin"},
                              "state_open runstate_wave");
    EXPECT_EQ(door->CurrentState(), "wave");
    EXPECT_EQ(door->ReturnState(), std::vector<std::string>{"open"});
    door->RunTemporaryState("spin");
    EXPECT_EQ(door->ReturnState(), std::vector<std::string>{"open"});
    door->RunTemporaryState("SPIN");  // the current state: nothing happens
    EXPECT_EQ(door->CurrentState(), "spin");
    door->OnStateDone();
    EXPECT_EQ(door->CurrentState(), "open");
    EXPECT_TRUE(door->ReturnState().empty());
    door->OnStateDone();  // nothing to return to
    EXPECT_EQ(door->CurrentState(), "open");

    GameObjectPtr doctor = Make("doctor", "doctor", "Info", {"default"});
    doctor->RunTemporaryState("default");  // the doctor re-enters its own state
    EXPECT_EQ(doctor->ReturnState(), std::vector<std::string>{"default"});

    door->RunTemporaryState("wave");
    door->TurnOff();  // turning off returns at once
    EXPECT_EQ(door->CurrentState(), "open");
    EXPECT_TRUE(door->ReturnState().empty());
}

// With pain done, "Normal" at title 10 goes to "default" and also resets the invention type.
// "hard" at title 1 sends only the startover message. "EASY" returns to "sick" and asks the doctor
// to try again. In every case the return state ends empty.
TEST_F(ObjectStates, APatientsPainEndsByDifficulty) {
    struct Case {
        const char* difficulty;
        std::int16_t title;
        const char* state;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"Normal",
         10,
         "default",
         {"toobj_doctor_runstate_startover", "totype_invention_changestate_default"}},
        {"hard", 1, "default", {"toobj_doctor_runstate_startover"}},
        {"EASY", 10, "sick", {"toobj_doctor_runstate_tryagain"}},
    };
    for (const auto& c : cases) {
        // These globals are set before each patient is made, so every case runs under its own
        // difficulty and title.
        Settings().g_strDifficulty = c.difficulty;
        Settings().g_nTitleId = c.title;
        m_ptrTop->messages.clear();
        GameObjectPtr patient =
            Make("bob", "Patient", "Info", {"default", "sick", "arm-owww"}, "state_sick");
        patient->RunTemporaryState("arm-owww");
        patient->OnStateDone();
        EXPECT_EQ(patient->CurrentState(), c.state) << c.difficulty;
        EXPECT_EQ(m_ptrTop->messages, c.messages) << c.difficulty;
        EXPECT_TRUE(patient->ReturnState().empty());
    }
}

// "betterN" counts up, lowering the case of the result, as in "Better4" to "better5". "default"
// and plain "better" give "better1", and any other state stays as it is. The root state drops a
// "highlight" ending, with or without the hyphen, and keeps the letter case of the rest.
TEST_F(ObjectStates, DerivedStateNames) {
    const std::pair<const char*, const char*> incremented[] = {
        {"default", "better1"}, {"better2", "better3"}, {"better9", "better10"},
        {"sick", "sick"},       {"Better4", "better5"}, {"better", "better1"},
    };
    for (const auto& [current, next] : incremented) {
        EXPECT_EQ(GameObject::GetIncrementedState(current), next) << current;
    }
    const std::pair<const char*, const char*> roots[] = {{"head-highlight", "head"},
                                                         {"armhighlight", "arm"},
                                                         {"leg", "leg"},
                                                         {"HEAD-HIGHLIGHT", "HEAD"}};
    for (const auto& [state, root] : roots) {
        GameObjectPtr object = Make("o", "button", "Info", {state}, std::string("state_") + state);
        EXPECT_EQ(object->GetCurrentRootState(), root) << state;
    }
}

// "Lamp" is refused because "lamp" is already a child and names ignore letter case. A null child
// is ignored, so only one child remains. The parent is turned on first, which shows that a child
// added under a parent that is on is turned on too.
TEST_F(ObjectStates, ChildrenAreKeptByNameAndRemovedWhenAsked) {
    GameObjectPtr parent = Make("shelf", "button", "Info", {"default"});
    GameObjectPtr lamp = Make("lamp", "button", "Info", {"default"});
    GameObjectPtr twin = Make("Lamp", "button", "Info", {"default"});
    parent->TurnOn();
    parent->AddChildObject(lamp);
    parent->AddChildObject(twin);
    parent->AddChildObject(nullptr);
    ASSERT_EQ(parent->Children().Count(), 1u);
    EXPECT_EQ(parent->Children().At(0).value, lamp);
    EXPECT_TRUE(lamp->ObjectOn());  // added under a parent that is on
    // Removing turns the child off but does not release it, so it can still be used elsewhere.
    parent->RemoveChild("LAMP");
    EXPECT_TRUE(parent->Children().Empty());
    EXPECT_FALSE(lamp->ObjectOn());
    EXPECT_FALSE(lamp->IsReleased());
}

}  // namespace
}  // namespace oppelby
