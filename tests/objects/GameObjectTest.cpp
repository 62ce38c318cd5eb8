#include "objects/GameObject.h"

#include <gtest/gtest.h>

#include "creative/ButtonObject.h"
#include "data/ProcessSettings.h"
#include "logic/ScreenObject.h"
#include "objects/ObjectFactory.h"
#include "objects/ObjectTables.h"
#include "support/DataRootFixture.h"
#include "support/RecordingParent.h"

namespace oppelby {
namespace {

// The fixture tree: a hall with sounds and states, a door (a button) with a
// knob below it, the global doctor as a shared child, and lines that fail.
class GameObjectTree : public testing::DataRootFixture {
protected:
    void SetUp() override {
        DataRootFixture::SetUp();
        m_root.CopyFixtureTree("objects/tree");
        OpenEventLog();
        auto click = std::make_shared<SoundState>();
        click->Name = "click";
        click->Initialize(Data("\\Info\\GlobalReferences\\sounds\\click.wav"), true);
        Tables().g_cGlobalSoundStates.Add("click", click);
        m_ptrDoctor = CreateGameObject(Data("\\Info\\GlobalReferences\\Doctor\\doctorobj.txt"),
                                       nullptr, m_ptrTop);
        Tables().g_cGlobalObjects.Add("doctor", m_ptrDoctor);
    }
    GameObjectPtr LoadHall() {
        return CreateGameObject(Data("\\Info\\Hall\\hallobj.txt"), nullptr, m_ptrTop);
    }
    std::string Log() const { return m_root.ReadFile("general.txt"); }

    std::shared_ptr<testing::RecordingParent> m_ptrTop =
        std::make_shared<testing::RecordingParent>();
    GameObjectPtr m_ptrDoctor;
};

TEST_F(GameObjectTree, LoadsAThreeLevelTreeWithASharedGlobalChild) {
    GameObjectPtr hall = LoadHall();
    ASSERT_TRUE(hall);
    EXPECT_EQ(hall->ObjectName(), "hall1");
    EXPECT_EQ(hall->width(), 800);  // no frames
    EXPECT_EQ(hall->height(), 600);
    EXPECT_EQ(hall->CurrentState(), "default");
    ASSERT_EQ(hall->Children().Count(), 2u);
    GameObjectPtr door = hall->Children().At(0).value;
    EXPECT_EQ(door->ObjectName(), "door1");
    EXPECT_TRUE(std::dynamic_pointer_cast<ButtonObject>(door));
    EXPECT_EQ(door->Parent(), hall);  // the hall itself, as its type, is the parent
    EXPECT_EQ(door->CurrentState(), "open");
    EXPECT_EQ(door->xpos(), 120);
    EXPECT_EQ(door->ypos(), 40);
    ASSERT_EQ(door->Children().Count(), 1u);
    GameObjectPtr knob = door->Children().At(0).value;
    // Its header said visible_off, but the children line, applied after, says nothing of it.
    EXPECT_TRUE(knob->Visible());
    // The folder of its data file, which its header found one folder up.
    EXPECT_EQ(knob->ObjectDirectory(), "\\Info\\Hall\\Door\\");
    EXPECT_EQ(hall->Children().At(1).value, m_ptrDoctor);  // the object itself, no copy
    EXPECT_FALSE(m_ptrDoctor->Visible());
    EXPECT_EQ(m_ptrDoctor->CurrentState(), "");  // no states, so no "default" either

    const std::string log = Log();
    EXPECT_NE(log.find("hallchildren.txt:4: a second child is named \"door1\""), std::string::npos)
        << log;
    EXPECT_NE(log.find("hallchildren.txt:5: no global object is named by \"GlobalObject_nobody\""),
              std::string::npos);
    EXPECT_NE(log.find("Could not identify the object"), std::string::npos);
    hall->Release(false);
}

TEST_F(GameObjectTree, TurnOnTurnOffAndReleaseWalkTheTreeButSpareGlobalObjects) {
    GameObjectPtr hall = LoadHall();
    GameObjectPtr door = hall->Children().At(0).value;
    GameObjectPtr knob = door->Children().At(0).value;
    hall->TurnOn();
    EXPECT_TRUE(hall->ObjectOn() && door->ObjectOn() && knob->ObjectOn() &&
                m_ptrDoctor->ObjectOn());
    EXPECT_EQ(m_ptrDoctor->Parent(), hall);
    hall->TurnOff();
    EXPECT_FALSE(hall->ObjectOn() || door->ObjectOn() || knob->ObjectOn() ||
                 m_ptrDoctor->ObjectOn());

    hall->Release(true);
    EXPECT_TRUE(hall->IsReleased());
    EXPECT_TRUE(door->IsReleased());
    EXPECT_TRUE(knob->IsReleased());
    EXPECT_TRUE(hall->Children().Empty());
    EXPECT_FALSE(door->Parent());
    EXPECT_FALSE(m_ptrDoctor->IsReleased());
    m_ptrDoctor->Release(true);  // a type passes false on: global objects stay until shutdown
    EXPECT_FALSE(m_ptrDoctor->IsReleased());
}

TEST_F(GameObjectTree, OwnedSoundsShareOnePlayerAndGlobalSoundsAreFoundByNameOrFile) {
    GameObjectPtr hall = LoadHall();
    KeyedList<std::shared_ptr<SoundState>>& sounds = hall->SoundStates();
    ASSERT_EQ(sounds.Count(), 3u);
    EXPECT_EQ(sounds.At(0).key, "hello");
    EXPECT_TRUE(sounds.At(0).value->IsLoaded());  // the options line said "load"
    EXPECT_EQ(hall->GetDShowObj()->FileName(), Data("\\Info\\Hall\\sounds\\hello.wma"));
    EXPECT_EQ(sounds.At(1).key, "bell");  // by its file line: under its own name
    EXPECT_EQ(sounds.At(1).value, Tables().g_cGlobalSoundStates.At(0).value);
    EXPECT_EQ(sounds.At(2).key, "click");  // by its name: under the global's name

    hall->TurnOn();
    hall->ProcessState("open");
    EXPECT_EQ(hall->LastSoundState(), "hello");
    EXPECT_TRUE(sounds.At(0).value->IsPlaying());
    hall->ProcessState("ring");  // stops hello, plays the global click
    EXPECT_TRUE(sounds.At(1).value->IsPlaying());
    m_ptrPlatform->AdvanceClock(1000);
    EXPECT_FALSE(sounds.At(1).value->IsPlaying());
    hall->TurnOff();
    hall->Release(false);
}

TEST_F(GameObjectTree, MalformedFilesAreReportedWithFileAndLine) {
    m_root.CopyFixtureTree("objects/malformed");
    GameObjectPtr object = CreateGameObject(Data("\\Info\\short\\shortobj.txt"), nullptr, m_ptrTop);
    ASSERT_TRUE(object);
    EXPECT_EQ(object->ObjStates().Count(), 2u);  // default (the first of two) and the cut-off one
    EXPECT_EQ(object->ObjStates().At(0).value->SoundState, "missingsound");
    EXPECT_EQ(object->ObjStates().At(1).value->AnimationState, "nothing");
    EXPECT_EQ(object->SoundStates().Count(), 1u);
    EXPECT_FALSE(object->SoundStates().At(0).value->IsAvailable());
    const std::string log = Log();
    for (const char* expected : {
             "shortdata.txt:1: the file ends inside the object data file's five lines",
             "states.txt:7: a second state is named \"default\"",
             "states.txt:13: the file ends inside the state \"cut\"",
             "names the sound state \"missingsound\"",
             "names the animation state \"missinganim\"",
             "sounds.txt:1: no global sound is named \"nowhere\"",
             "sounds.txt:5: the file ends inside the sound \"half\"",
         }) {
        EXPECT_NE(log.find(expected), std::string::npos) << expected << "\n" << log;
    }
    object->Release(false);
}

TEST_F(GameObjectTree, AMissingDataFileShowsItsMessageAndLeavesAPlainObject) {
    m_root.WriteFile(
        "Info/lost/lostobj.txt",
        "button\r\nlost\r\n0\r\n0\r\n0\r\n0\r\n<CurrentDirectory>\\gone.txt\r\nnothing\r\n\r\n");
    GameObjectPtr lost = CreateGameObject(Data("\\Info\\lost\\lostobj.txt"), nullptr, m_ptrTop);
    ASSERT_TRUE(lost);
    EXPECT_EQ(lost->width(), 800);
    ASSERT_EQ(m_ptrPlatform->ShownMessageBoxes().size(), 1u);
    EXPECT_EQ(m_ptrPlatform->ShownMessageBoxes()[0].text,
              "File " + Data("\\Info\\lost\\gone.txt") + " not found");
    lost->Release(false);
}

}  // namespace
}  // namespace oppelby
