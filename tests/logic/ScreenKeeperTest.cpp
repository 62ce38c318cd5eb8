/*
 * Tests ScreenKeeper, which reads the screens file, loads screens by name, keeps a bounded cache
 * of them and keeps their state as mementos, both in memory and in a progress file. The fixture
 * writes twelve header lines, of which eleven screens exist, gives hall1 a door with "default" and
 * "open" states, and sets up the keeper with a RecordingParent as the logic. Visit copies how the
 * game logic changes screens: each new screen marks the one two steps back as free to release. The
 * tests then check which screens the cache keeps or drops, what reloads from mementos, and what
 * progress files hold.
 */
#include "logic/ScreenKeeper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objects/GlobalReferences.h"
#include "support/DataRootFixture.h"
#include "support/RecordingParent.h"

namespace oppelby {
namespace {

// A title of small screens: six halls, the two overlays, a tutorial, a
// sub-game and a shooter room, each in its own folder; hall1 has a door
// with two states whose saved state shows whether a memento came back.
class ScreenKeeperTest : public testing::DataRootFixture {
protected:
    void SetUp() override {
        DataRootFixture::SetUp();
        OpenEventLog();
        std::string screens;
        for (const char* hall : {"hall1", "hall2", "hall3", "hall4", "hall5", "hall6"}) {
            screens += WriteScreen(hall, "hall");
        }
        screens += WriteScreen("tools", "overlay") + WriteScreen("cursors", "overlay") +
                   WriteScreen("tutorial1", "hall") + WriteScreen("game1", "subgame") +
                   WriteScreen("shooterroom", "hall");
        // The header for "gone" is never written: its line is reported and left out of the known
        // screens.
        screens += "\\Info\\gone\\goneobj.txt\r\n";
        m_root.WriteFile("Info/screens.txt", screens);
        // hall1's empty children file is replaced by one naming the door.
        m_root.WriteFile("Info/hall1/children.txt", "<CurrentDirectory>\\door\\doorobj.txt\r\n");
        // The last header line starts the door in state "default" at x 10, y 20.
        m_root.WriteFile("Info/hall1/door/doorobj.txt",
                         "button\r\ndoor\r\n0\r\n0\r\n0\r\n0\r\n<CurrentDirectory>\\data.txt\r\n"
                         "nothing\r\nstate_default xpos_10 ypos_20\r\n");
        m_root.WriteFile("Info/hall1/door/data.txt",
                         "<CurrentDirectory>\\states.txt\r\nnothing\r\nnothing\r\nnothing\r\n"
                         "nothing\r\n");
        // Two states, "default" and then "open", each six lines long.
        m_root.WriteFile("Info/hall1/door/states.txt",
                         "default\r\nnothing\r\nnothing\r\nnothing\r\n-\r\n-\r\n"
                         "open\r\nnothing\r\nnothing\r\nnothing\r\n-\r\n-\r\n");
        // The recording parent becomes each loaded screen's parent.
        m_keeper.InitializeScreenKeeper("\\Info\\screens.txt", m_ptrLogic, nullptr);
    }
    void TearDown() override {
        // The keeper is released before the global references are released.
        m_keeper.Release();
        ReleaseGlobalReferences();
        DataRootFixture::TearDown();
    }

    // Writes the screen's files and gives its line of the screens file.
    std::string WriteScreen(const std::string& name, const std::string& type) {
        const std::string folder = "Info/" + name + "/";
        m_root.WriteFile(folder + name + "obj.txt",
                         type + "\r\n" + name +
                             "\r\n0\r\n0\r\n0\r\n0\r\n<CurrentDirectory>\\data.txt\r\n"
                             "<CurrentDirectory>\\children.txt\r\n\r\n");
        m_root.WriteFile(folder + "data.txt",
                         "nothing\r\nnothing\r\nnothing\r\nnothing\r\nnothing\r\n");
        m_root.WriteFile(folder + "children.txt", "");
        return "\\Info\\" + name + "\\" + name + "obj.txt\r\n";
    }

    // The door is hall1's only child, at index 0.
    static GameObjectPtr Door(const GameObjectPtr& hall) { return hall->Children().At(0).value; }

    // The screens in the cache, in cache order.
    std::vector<std::string> Cached() const {
        std::vector<std::string> names;
        for (const auto& entry : m_keeper.ScreenCache()) {
            names.push_back(entry.key);
        }
        return names;
    }

    // As the game logic changes screens: the screen two steps back may go.
    GameObjectPtr Visit(const std::string& name) {
        // The screen two visits back is marked before the pointers shift; after hall1, hall2 and
        // hall3, hall1 is the one marked.
        m_keeper.FreeToReleaseScreen(m_ptrPrevious);
        m_ptrPrevious = m_ptrCurrent;
        m_ptrCurrent = m_keeper.GetScreen(name);
        return m_ptrCurrent;
    }

    std::shared_ptr<testing::RecordingParent> m_ptrLogic =
        std::make_shared<testing::RecordingParent>();
    ScreenKeeper m_keeper;
    GameObjectPtr m_ptrCurrent;
    GameObjectPtr m_ptrPrevious;
};

std::size_t Occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    // Searching again from at + 1 also counts matches that overlap.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

TEST_F(ScreenKeeperTest, KnowsEveryScreenOfTheScreensFileAndReportsWhatIsMissing) {
    // Eleven, because the missing "gone" header is left out.
    ASSERT_EQ(m_keeper.ScreenInfos().Count(), 11u);
    EXPECT_EQ(m_keeper.ScreenInfos().At(0).value.m_strScreenFilePath,
              "\\Info\\hall1\\hall1obj.txt");
    // Lookup by name ignores case.
    EXPECT_TRUE(m_keeper.DoesScreenExist("HALL3"));
    EXPECT_FALSE(m_keeper.DoesScreenExist("gone"));
    std::vector<std::string> names{"stale"};
    // The list is replaced, not appended to, and the two overlays are left out.
    m_keeper.EnumerateScreens(names);
    EXPECT_EQ(names, (std::vector<std::string>{"hall1", "hall2", "hall3", "hall4", "hall5", "hall6",
                                               "tutorial1", "game1", "shooterroom"}));

    EXPECT_FALSE(m_keeper.GetScreen("nowhere"));
    // Asked for twice but logged only once.
    EXPECT_FALSE(m_keeper.GetScreen("nowhere"));
    const std::string log = EventLogText();
    EXPECT_NE(
        log.find("screens.txt:12: the screen header \\Info\\gone\\goneobj.txt does not exist"),
        std::string::npos)
        << log;
    EXPECT_EQ(Occurrences(log, "There is no screen named \"nowhere\""), 1u) << log;
    // A missing screen is logged, not shown in a message box.
    EXPECT_TRUE(m_ptrPlatform->ShownMessageBoxes().empty());
}

TEST_F(ScreenKeeperTest, AMissingScreensFileIsShownAndGivesNoScreens) {
    ScreenKeeper keeper;
    // A missing screens file, by contrast, is shown in a message box.
    keeper.InitializeScreenKeeper("\\Info\\nothere.txt", m_ptrLogic, nullptr);
    EXPECT_TRUE(keeper.ScreenInfos().Empty());
    EXPECT_FALSE(keeper.GetScreen("hall1"));
    ASSERT_EQ(m_ptrPlatform->ShownMessageBoxes().size(), 1u);
    EXPECT_NE(m_ptrPlatform->ShownMessageBoxes()[0].text.find("nothere.txt not found"),
              std::string::npos);
}

TEST_F(ScreenKeeperTest, ACachedScreenIsGivenAgainWithItsSavedStateAndTheLogicAsParent) {
    GameObjectPtr hall = m_keeper.GetScreen("Hall1");
    ASSERT_TRUE(hall);
    EXPECT_EQ(hall->Parent(), m_ptrLogic);
    EXPECT_EQ(Door(hall)->xpos(), 10);
    Door(hall)->SetXpos(77);
    // The door's x of 77 is saved as the memento.
    m_keeper.SaveScreen(hall);
    Door(hall)->SetXpos(1);
    // A cached screen comes back as the same object, with its saved state put back over the later
    // change to 1.
    EXPECT_EQ(m_keeper.GetScreen("hall1"), hall);
    EXPECT_EQ(Door(hall)->xpos(), 77);  // the saved state, not the last change
}

TEST_F(ScreenKeeperTest, SixScreensInARowKeepFiveAndDropTheReleasedOneLookedUpLeast) {
    m_keeper.GetScreen("tools");
    m_keeper.GetScreen("cursors");
    GameObjectPtr hall1 = Visit("hall1");
    Door(hall1)->ProcessState("open");
    Door(hall1)->SetXpos(5);
    Door(hall1)->SetYpos(6);
    Door(hall1)->SetVisible(false);
    Visit("hall2");
    // Overlays marked releasable still stay.
    m_keeper.FreeToReleaseScreen(m_keeper.GetScreen("tools"));
    m_keeper.FreeToReleaseScreen(m_keeper.GetScreen("cursors"));
    Visit("hall3");
    // Five entries fill the cache here.
    EXPECT_EQ(Cached(), (std::vector<std::string>{"tools", "cursors", "hall1", "hall2", "hall3"}));
    Visit("hall4");
    // hall4 needs room; hall1 is released and the least looked up, so it goes.
    EXPECT_EQ(Cached(), (std::vector<std::string>{"tools", "cursors", "hall2", "hall3", "hall4"}));
    EXPECT_TRUE(hall1->IsReleased());
    Visit("hall5");
    Visit("hall6");
    EXPECT_EQ(Cached(), (std::vector<std::string>{"tools", "cursors", "hall4", "hall5", "hall6"}));

    // Coming back loads hall1 anew, as it was left.
    GameObjectPtr again = Visit("hall1");
    ASSERT_TRUE(again);
    EXPECT_NE(again, hall1);
    EXPECT_EQ(Door(again)->CurrentState(), "open");
    EXPECT_EQ(Door(again)->xpos(), 5);
    EXPECT_EQ(Door(again)->ypos(), 6);
    EXPECT_FALSE(Door(again)->Visible());
    // hall4 and hall5 are both free to release here; hall4 goes.
    EXPECT_EQ(Cached(), (std::vector<std::string>{"tools", "cursors", "hall5", "hall6", "hall1"}));
}

TEST_F(ScreenKeeperTest, ATieInTimeStampsDropsTheEarlierCachedAndNoneReleasableGrowsTheCache) {
    m_keeper.GetScreen("tools");
    m_keeper.GetScreen("cursors");
    GameObjectPtr hall1 = m_keeper.GetScreen("hall1");
    m_keeper.GetScreen("hall2");
    GameObjectPtr hall3 = m_keeper.GetScreen("hall3");
    m_keeper.GetScreen("hall1");  // hall1 and the newer hall3 now share a time stamp
    EXPECT_EQ(m_keeper.ScreenCache().Find("hall1")->get()->m_nTimeStamp,
              m_keeper.ScreenCache().Find("hall3")->get()->m_nTimeStamp);
    m_keeper.FreeToReleaseScreen(hall3);
    // Both entries are marked with equal time stamps.
    m_keeper.FreeToReleaseScreen(hall1);
    m_keeper.GetScreen("hall4");
    // At the tie, hall1, the earlier cached, is the one dropped.
    EXPECT_EQ(Cached(), (std::vector<std::string>{"tools", "cursors", "hall2", "hall3", "hall4"}));

    // Looking hall3 up again makes it no longer free to release.
    m_keeper.GetScreen("hall3");  // looked up again: no longer releasable
    m_keeper.GetScreen("hall5");
    // With nothing free to release, the cache grows to six instead of dropping a screen.
    EXPECT_EQ(m_keeper.ScreenCache().Count(), 6u);
}

TEST_F(ScreenKeeperTest, TutorialsAndSubGamesStartFreshAndAreNeverSaved) {
    for (const char* name : {"tutorial1", "game1"}) {
        GameObjectPtr first = m_keeper.GetScreen(name);
        // A second lookup loads a new object each time.
        GameObjectPtr second = m_keeper.GetScreen(name);
        ASSERT_TRUE(first && second) << name;
        EXPECT_NE(first, second) << name;
        EXPECT_FALSE(m_keeper.ScreenCache().Contains(name));
        m_keeper.SaveScreen(first);
        EXPECT_FALSE(m_keeper.Mementos().Contains(name));
        // The keeper does not hold these screens, so the test releases both itself.
        first->Release(false);
        second->Release(false);
    }
}

TEST_F(ScreenKeeperTest, SavedProgressLeavesOutShootersSquaresCursorsAndComesBack) {
    m_keeper.GetScreen("tools");
    m_keeper.GetScreen("cursors");
    m_keeper.GetScreen("shooterroom");
    GameObjectPtr hall1 = m_keeper.GetScreen("hall1");
    Door(hall1)->ProcessState("open");
    Door(hall1)->SetXpos(-3);
    Door(hall1)->SetVisible(false);
    // Mementos are kept in memory for all the loaded screens, but the shooter room and the cursors
    // overlay are left out of the file.
    m_keeper.SaveGame("userdata.txt");
    EXPECT_TRUE(m_keeper.Mementos().Contains("shooterroom"));
    EXPECT_TRUE(m_keeper.Mementos().Contains("cursors"));
    // Each record runs begin, name, state (empty for a screen), x, y and visibility, with the
    // children nested before its end; the door's y keeps 20 from its header.
    EXPECT_EQ(m_root.ReadFile("userdata.txt"),
              "begin\r\n"
              "begin\r\ntools\r\n\r\n0\r\n0\r\nTrue\r\nend\r\n"
              "begin\r\nhall1\r\n\r\n0\r\n0\r\nTrue\r\n"
              "begin\r\ndoor\r\nopen\r\n-3\r\n20\r\nFalse\r\nend\r\n"
              "end\r\n"
              "end\r\n");

    ScreenKeeper next;
    // A new keeper reads the file back into two mementos, tools and hall1.
    next.InitializeScreenKeeper("\\Info\\screens.txt", m_ptrLogic, nullptr);
    next.LoadGame("userdata.txt");
    ASSERT_EQ(next.Mementos().Count(), 2u);
    GameObjectPtr restored = next.GetScreen("hall1");
    ASSERT_TRUE(restored);
    EXPECT_EQ(Door(restored)->CurrentState(), "open");
    EXPECT_EQ(Door(restored)->xpos(), -3);
    EXPECT_FALSE(Door(restored)->Visible());
    next.Release();
    // Saving and loading log nothing about the progress file.
    EXPECT_EQ(EventLogText().find("userdata"), std::string::npos) << EventLogText();
}

TEST_F(ScreenKeeperTest, ADamagedSavedProgressLeavesTheScreensAsTheyWere) {
    // The file breaks off inside the door's record.
    m_root.WriteFile("userdata.txt",
                     "begin\r\nbegin\r\nhall1\r\n\r\n0\r\n0\r\nTrue\r\n"
                     "begin\r\ndoor\r\nopen\r\n5\r\n");
    m_keeper.LoadGame("userdata.txt");
    // A damaged file gives no mementos at all, so hall1 loads from its header.
    EXPECT_TRUE(m_keeper.Mementos().Empty());
    GameObjectPtr hall = m_keeper.GetScreen("hall1");
    ASSERT_TRUE(hall);
    EXPECT_EQ(Door(hall)->CurrentState(), "default");
    EXPECT_EQ(Door(hall)->xpos(), 10);
    // The damaged file is copied beside it with ".bad" added.
    EXPECT_EQ(m_root.ReadFile("userdata.txt.bad"), m_root.ReadFile("userdata.txt"));
}

}  // namespace
}  // namespace oppelby
