/*
 * Checks GameObjectMemento, which holds an object's name, state, position, visibility and child
 * mementos. It is exercised through its text form and through CreateMemento and LoadMemento on
 * live objects. Save writes a memento to userdata.txt, and Load reads one back after taking the
 * leading begin line itself. Damaged input should be reported in general.txt as file:line, keep
 * whatever could be read, and leave the reader in step with the file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/ProcessSettings.h"
#include "objects/GameObject.h"
#include "objects/GameObjectMemento.h"
#include "objects/ObjectTables.h"
#include "support/ObjectFixture.h"

namespace oppelby {
namespace {

// Builds a bare memento whose visibility flag keeps its default, which the text form shows as
// True.
std::shared_ptr<GameObjectMemento> Memento(const char* name, const char* state, std::int16_t x,
                                           std::int16_t y) {
    auto memento = std::make_shared<GameObjectMemento>();
    memento->m_strObjectName = name;
    memento->m_strCurrentState = state;
    memento->m_nCurrentX = x;
    memento->m_nCurrentY = y;
    return memento;
}

class Mementos : public testing::ObjectFixture {
protected:
    void SetUp() override {
        ObjectFixture::SetUp();
        OpenEventLog();
    }

    // A freshly loaded object with silent states.
    GameObjectPtr Make(const std::string& name, std::initializer_list<testing::StateOf> states) {
        return MakeObject(name, "button", "Info", states);
    }
    // hall1 > door > knob, as loaded: every object in its "default" state at 0, 0, shown.
    GameObjectPtr MakeTree() {
        GameObjectPtr hall = Make("hall1", {"default", "night"});
        GameObjectPtr door = Make("door", {"default", "open"});
        door->AddChildObject(Make("knob", {"default", "turned"}));
        hall->AddChildObject(door);
        return hall;
    }

    // Writes under the data root; the test fails unless Close succeeds.
    void Save(const GameObjectMemento& memento) {
        std::unique_ptr<TextStream> file =
            OpenTextFile(Data("\\userdata.txt"), TextFileMode::Write, true);
        memento.SaveToFile(*file);
        ASSERT_TRUE(file->Close());
    }
    // Reads the memento of root-relative file as the saved progress does: "begin" first.
    GameObjectMemento Load(std::string_view relative, std::string_view reportedName,
                           bool* readToEnd = nullptr) {
        // A failed open is recorded as a test failure, and an empty memento is returned.
        std::unique_ptr<TextStream> file = OpenTextFile(
            Data(std::string("\\") + std::string(relative)), TextFileMode::Read, false);
        GameObjectMemento memento;
        EXPECT_TRUE(file);
        if (file) {
            EXPECT_EQ(file->ReadLine(), "begin");
            memento.LoadFromFile(*file, reportedName);
            // Tells whether LoadFromFile consumed the whole file, end lines included.
            if (readToEnd) {
                *readToEnd = file->AtEndOfStream();
            }
        }
        return memento;
    }
    std::string Log() const { return m_root.ReadFile("general.txt"); }
};

// Each memento is begin, name, state, x, y and visibility, then its children in the same form,
// then end, so a child's block closes before its parent's end.
TEST_F(Mementos, TheTextFormHoldsOneValuePerLine) {
    auto hall = Memento("hall1", "default", 0, 0);
    hall->m_ptrMementoChildren.Add("door", Memento("door", "open", 120, 40));
    Save(*hall);
    EXPECT_EQ(m_root.ReadFile("userdata.txt"),
              "begin\r\nhall1\r\ndefault\r\n0\r\n0\r\nTrue\r\n"
              "begin\r\ndoor\r\nopen\r\n120\r\n40\r\nTrue\r\nend\r\n"
              "end\r\n");
}

// The knob takes the int16 extremes and is hidden, so the full range and the False form must
// survive the trip. The fresh tree starts in default at 0, 0 and shown, so every checked value has
// to come from the file.
TEST_F(Mementos, AThreeLevelTreeComesBackThroughTheSavedFile) {
    GameObjectPtr hall = MakeTree();
    hall->ProcessState("night");
    hall->SetXpos(-3);
    GameObjectPtr door = hall->Children().At(0).value;
    door->ProcessState("open");
    door->SetXpos(120);
    door->SetYpos(40);
    GameObjectPtr knob = door->Children().At(0).value;
    knob->ProcessState("turned");
    knob->SetXpos(32767);
    knob->SetYpos(-32768);
    knob->SetVisible(false);

    GameObjectMemento saved;
    hall->CreateMemento(saved);
    Save(saved);
    EXPECT_NE(m_root.ReadFile("userdata.txt").find("\r\n-32768\r\nFalse\r\nend\r\n"),
              std::string::npos);
    bool readToEnd = false;
    GameObjectMemento read = Load("userdata.txt", "userdata.txt", &readToEnd);
    EXPECT_TRUE(readToEnd);

    GameObjectPtr fresh = MakeTree();
    fresh->LoadMemento(read);
    struct Expected {
        GameObjectPtr object;
        const char* name;
        const char* state;
        int x;
        int y;
        bool visible;
    };
    GameObjectPtr freshDoor = fresh->Children().At(0).value;
    const Expected levels[] = {
        {fresh, "hall1", "night", -3, 0, true},
        {freshDoor, "door", "open", 120, 40, true},
        {freshDoor->Children().At(0).value, "knob", "turned", 32767, -32768, false},
    };
    for (const auto& level : levels) {
        EXPECT_EQ(level.object->ObjectName(), level.name);
        EXPECT_EQ(level.object->CurrentState(), level.state) << level.name;
        EXPECT_EQ(level.object->xpos(), level.x) << level.name;
        EXPECT_EQ(level.object->ypos(), level.y) << level.name;
        EXPECT_EQ(level.object->Visible(), level.visible) << level.name;
    }
    // An undamaged file leaves the log empty.
    EXPECT_EQ(Log(), "");
}

// With a run state the object shows wave, but the memento records open, the state given by state_.
// Loading sets open directly and leaves no return state pending.
TEST_F(Mementos, ARunStateIsSavedAsTheStateItReturnsTo) {
    GameObjectPtr door = Make("door", {"default", "open", "wave"});
    door->ApplyPreferences("state_open runstate_wave");
    ASSERT_EQ(door->CurrentState(), "wave");
    GameObjectMemento memento;
    door->CreateMemento(memento);
    EXPECT_EQ(memento.m_strCurrentState, "open");

    GameObjectPtr fresh = Make("door", {"default", "open", "wave"});
    fresh->LoadMemento(memento);
    EXPECT_EQ(fresh->CurrentState(), "open");
    EXPECT_TRUE(fresh->ReturnState().empty());
}

TEST_F(Mementos, AGlobalChildMissingFromTheTreeIsAttachedAgainAsItWas) {
    // doctor is in the global table and sits in hall. After the memento is made its live state is
    // reset, so the values seen after loading can only come from the memento.
    GameObjectPtr doctor = Make("doctor", {"default", "waving"});
    Tables().g_cGlobalObjects.Add("doctor", doctor);
    GameObjectPtr hall = Make("hall1", {"default"});
    hall->AddChildObject(doctor);
    doctor->ProcessState("waving");
    doctor->SetXpos(300);
    GameObjectMemento memento;
    hall->CreateMemento(memento);
    // ghost names neither a child of the fresh hall nor a global object, so it is dropped.
    memento.m_ptrMementoChildren.Add("ghost", Memento("ghost", "default", 1, 1));
    // A damaged file could ask the doctor to hold itself.
    (*memento.m_ptrMementoChildren.Find("doctor"))
        ->m_ptrMementoChildren.Add("Doctor", Memento("Doctor", "default", 0, 0));
    doctor->ProcessState("default");
    doctor->SetXpos(0);

    // The fresh hall has no children. doctor is attached from the global table with its saved
    // state and position, turned off, with its parent left at the top object. Its saved child,
    // which names doctor again in another case, is refused with a log line.
    GameObjectPtr fresh = Make("hall1", {"default"});
    fresh->LoadMemento(memento);
    ASSERT_EQ(fresh->Children().Count(), 1u);  // the ghost is neither a child nor global
    EXPECT_EQ(fresh->Children().At(0).value, doctor);
    EXPECT_EQ(doctor->CurrentState(), "waving");
    EXPECT_EQ(doctor->xpos(), 300);
    EXPECT_FALSE(doctor->ObjectOn());
    EXPECT_EQ(doctor->Parent(), m_ptrTop);
    EXPECT_TRUE(doctor->Children().Empty());
    EXPECT_NE(Log().find("global object \"doctor\" inside itself"), std::string::npos) << Log();
}

TEST_F(Mementos, DamagedSavedStatesAreReportedAndWhatCanBeReadIsKept) {
    struct Case {
        const char* fixture;
        std::vector<std::string> reports;
        int hallX;
        bool hallVisible;
        std::vector<std::string> children;
        const char* doorState;
        int doorX;
        int doorY;
        bool doorVisible;
    };
    const Case cases[] = {
        {"cut-off.txt",
         {"cut-off.txt:8: the file ends inside the saved state \"door\"; what was read is kept"},
         0,
         true,
         {"door"},
         "open",
         120,
         0,
         true},
        {"bad-number.txt",
         {"bad-number.txt:4: \"twelve\" is", "bad-number.txt:11: \"40px\" is"},
         0,
         true,
         {"door"},
         "open",
         120,
         40,
         true},
        {"bad-visibility.txt",
         {"bad-visibility.txt:6: \"yes\" is neither \"True\" nor \"False\"; the object is shown"},
         5,
         true,
         {"door"},
         "open",
         120,
         40,
         false},
        {"duplicate-child.txt",
         {"duplicate-child.txt:14: a second saved state of \"DOOR\" in \"hall1\""},
         0,
         true,
         {"door", "lamp"},
         "open",
         1,
         2,
         true},
    };
    for (const auto& c : cases) {
        // Copies the fixture into the data root under the same name Load opens and reports.
        m_root.CopyFixture(std::string("objects/mementos/") + c.fixture, c.fixture);
        bool readToEnd = false;
        const GameObjectMemento hall = Load(c.fixture, c.fixture, &readToEnd);
        EXPECT_TRUE(readToEnd) << c.fixture;
        for (const auto& report : c.reports) {
            EXPECT_NE(Log().find(report), std::string::npos) << report << "\n" << Log();
        }
        EXPECT_EQ(hall.m_strObjectName, "hall1") << c.fixture;
        EXPECT_EQ(hall.m_nCurrentX, c.hallX) << c.fixture;
        EXPECT_EQ(hall.m_bIsVisible, c.hallVisible) << c.fixture;
        std::vector<std::string> children;
        for (const auto& child : hall.m_ptrMementoChildren) {
            children.push_back(child.value->m_strObjectName);
        }
        EXPECT_EQ(children, c.children) << c.fixture;
        const auto* door = hall.m_ptrMementoChildren.Find("door");
        ASSERT_TRUE(door) << c.fixture;
        EXPECT_EQ((*door)->m_strCurrentState, c.doorState) << c.fixture;
        EXPECT_EQ((*door)->m_nCurrentX, c.doorX) << c.fixture;
        EXPECT_EQ((*door)->m_nCurrentY, c.doorY) << c.fixture;
        EXPECT_EQ((*door)->m_bIsVisible, c.doorVisible) << c.fixture;
    }
}

TEST_F(Mementos, NestingBeyondTheCapIsLeftOutAndReadingStaysInStep) {
    std::string text = "begin\r\n";
    const int levels = 40;
    for (int level = 0; level < levels; ++level) {
        text += (level == 0 ? "" : "begin\r\n") + std::string("level") + std::to_string(level) +
                "\r\ndefault\r\n0\r\n0\r\nTrue\r\n";
    }
    for (int level = 0; level < levels - 1; ++level) {
        text += "end\r\n";
    }
    text += "begin\r\nlamp\r\nlit\r\n1\r\n2\r\nFalse\r\nend\r\nend\r\nafter\r\n";
    m_root.WriteFile("deep.txt", text);

    std::unique_ptr<TextStream> file = OpenTextFile(Data("\\deep.txt"), TextFileMode::Read, false);
    ASSERT_TRUE(file);
    file->ReadLine();
    GameObjectMemento root;
    root.LoadFromFile(*file, "deep.txt");
    // The dropped levels' lines and all 39 inner end lines are consumed along with the root's end,
    // so the next line is after.
    EXPECT_EQ(file->ReadLine(), "after");
    EXPECT_NE(Log().find("deep.txt:193: saved states nest deeper than 32 levels"),
              std::string::npos)
        << Log();

    // Levels up to level31 are kept, 32 in all, and the lamp is still read as the root's second
    // child after the dropped levels.
    int depth = 1;
    const GameObjectMemento* deepest = &root;
    while (!deepest->m_ptrMementoChildren.Empty()) {
        deepest = deepest->m_ptrMementoChildren.At(0).value.get();
        ++depth;
    }
    EXPECT_EQ(depth, 32);
    EXPECT_EQ(deepest->m_strObjectName, "level31");
    ASSERT_EQ(root.m_ptrMementoChildren.Count(), 2u);
    EXPECT_EQ(root.m_ptrMementoChildren.At(1).value->m_strCurrentState, "lit");
    EXPECT_FALSE(root.m_ptrMementoChildren.At(1).value->m_bIsVisible);
}

}  // namespace
}  // namespace oppelby
