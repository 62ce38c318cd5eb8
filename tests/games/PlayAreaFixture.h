// A sub-game screen for one play area, laid out in a fresh data root: every
// cell file of the three games shows a 20 x 20 square in state "default" and
// another in state "bad" (the paddle is 100 x 20); the shooter's cell list
// names a ship, one enemy and a shot, and the formation file holds what the
// test writes. The screen records every message that reaches it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/RandomService.h"
#include "data/ProcessSettings.h"
#include "games/PlayAreaObject.h"
#include "objects/GameObject.h"
#include "objects/GlobalReferences.h"
#include "platform/Surface.h"
#include "support/DataRootFixture.h"
#include "support/RecordingParent.h"

namespace oppelby::testing {

// The frame of the game: it records messages and then acts on them.
class RecordingGameScreen : public GameObject {
public:
    // Each message is recorded before it is passed to GameObject::HandleMessage, so it is counted
    // even when the base handling changes state or forwards it. Tests read the list through
    // HeardTimes and Heard.
    void HandleMessage(const Message& message, const GameObjectPtr& child, bool& verifyMode,
                       bool& isValid) override {
        messages.push_back(message.Text());
        GameObject::HandleMessage(message, child, verifyMode, isValid);
    }
    // Texts in arrival order. One screen lives for the whole test, so loops over cases clear this
    // list when a case must not see the previous one's messages.
    std::vector<std::string> messages;
};

// Every line, the last one included, gets a CRLF ending: {"a", "b"} gives "a\r\nb\r\n", and an
// empty list gives an empty string.
inline std::string PlayAreaLines(std::initializer_list<const char*> lines) {
    std::string text;
    for (const char* line : lines) {
        text += std::string(line) + "\r\n";
    }
    return text;
}

// SetUp fills the data root and hangs the recording screen under the recording top object.
// LoadArea and StartArea put areas on that screen and into m_cAreas. TearDown undoes this in
// reverse, releasing the areas before the screen.
class PlayAreaFixture : public DataRootFixture {
protected:
    static constexpr const char* kFormation = "Info/shooterdata.txt";

    void SetUp() override {
        DataRootFixture::SetUp();
        Settings().g_bUseDirectX = true;
        Settings().g_nTitleId = kMarrowickTitleId;
        // A fixed seed makes anything the areas draw from the random service repeat from run to
        // run.
        Random().FixSeed(7);
        WriteCellFiles();
        // The default formation holds two points, (100, 50) and (200, 50), closed by "*".
        // ShooterTest relies on it for FormationSize 2 and for the second enemy's goal of (200,
        // 50).
        m_root.WriteFile(kFormation, "100 50 200 50 *\r\n");
        m_ptrScreen->SetObjectName("testgame");
        // The top object is a RecordingParent, so what the screen passes upward is also captured.
        m_ptrScreen->SetParent(m_ptrTop);
    }
    void TearDown() override {
        // Each area is turned off before it is released; the blinker test shows that TurnOff
        // clears the update timer, so no timer outlives its area.
        for (const auto& area : m_cAreas) {
            area->TurnOff();
            area->Release(false);
        }
        m_cAreas.clear();
        m_ptrScreen->Release(false);
        // Global references go only after every area and the screen are released, and before the
        // data root is removed.
        ReleaseGlobalReferences();
        DataRootFixture::TearDown();
    }

    // Tests with several cases call this again to restore files that an earlier case damaged.
    void WriteCellFiles() {
        const char* folder = "Info/testgame/";
        // Two six-line state records: "default" refers to the animation "look" and "bad" refers to
        // "badlook".
        m_root.WriteFile(std::string(folder) + "cellstates.txt",
                         PlayAreaLines({"default", "nothing", "look", "nothing", "-", "-",  //
                                        "bad", "nothing", "badlook", "nothing", "-", "-"}));
        // The cell sheet is 40 x 20 and holds frames f1 and f2; the paddle sheet is 100 x 20, and
        // both of its looks use the single frame p1.
        for (const char* sheet : {"cell", "paddle"}) {
            const bool paddle = std::string(sheet) == "paddle";
            const std::string name(sheet);
            m_root.WriteFile(folder + name + "anim.txt",
                             PlayAreaLines({("<CurrentDirectory>\\" + name + ".bmp").c_str(),
                                            "<CurrentDirectory>\\"
                                            "cellframes.txt",
                                            "look", "0", "nonloop", "none", paddle ? "p1" : "f1",
                                            "statedone", "badlook", "0", "nonloop", "none",
                                            paddle ? "p1" : "f2", "statedone"}));
            std::shared_ptr<Surface> picture =
                Surface::Create(paddle ? 100 : 40, 20, PixelFormat::Xrgb8888);
            picture->Fill(picture->MapRgb({40, 160, 60}));
            // An ASSERT inside a void helper returns only from this helper on failure; the test is
            // still marked failed.
            ASSERT_TRUE(picture->SaveBitmap(m_root.Path() / "Info" / "testgame" / (name + ".bmp")));
        }
        // f2 starts 20 to the right of f1, which is why the cell picture is 40 wide.
        m_root.WriteFile(
            std::string(folder) + "cellframes.txt",
            PlayAreaLines({"f1", "nothing", "stable", "stable", "0",  "0", "20",  "20", "-",
                           "f2", "nothing", "stable", "stable", "20", "0", "20",  "20", "-",
                           "p1", "nothing", "stable", "stable", "0",  "0", "100", "20", "-"}));
        // Every cell kind shares this content, so all of them draw from cellanim; only paddledata
        // points at paddleanim.
        const std::string cellData =
            PlayAreaLines({"\\Info\\testgame\\cellstates.txt", "\\Info\\testgame\\cellanim.txt",
                           "nothing", "nothing", "nothing"});
        for (const char* file :
             {"gooddata", "cell1data", "cell2data", "cell3data", "cell4data", "cell5data",
              "cell6data", "balldata", "shipdata", "enemydata", "shotdata"}) {
            m_root.WriteFile(std::string(folder) + file + ".txt", cellData);
        }
        m_root.WriteFile(
            std::string(folder) + "paddledata.txt",
            PlayAreaLines({"\\Info\\testgame\\cellstates.txt", "\\Info\\testgame\\paddleanim.txt",
                           "nothing", "nothing", "nothing"}));
        // The play areas themselves: no picture, a sixth line naming the cell file.
        m_root.WriteFile(std::string(folder) + "area/areadata.txt",
                         PlayAreaLines({"nothing", "nothing", "nothing", "nothing", "nothing",
                                        "<CurrentDirectory>\\cells.txt"}));
        // Only the fourth line is used. A file cut to two lines is reported as "the cell path, is
        // missing" in the shooter data test.
        m_root.WriteFile(std::string(folder) + "area/cells.txt",
                         PlayAreaLines({"unused", "unused", "unused",
                                        "<CurrentDirectory>\\celllist.txt", "unused", "unused"}));
        // Order matters: ship, enemy, shot. A list that names only the ship is reported as naming
        // 1 file.
        m_root.WriteFile(
            std::string(folder) + "area/celllist.txt",
            PlayAreaLines({"\\Info\\testgame\\shipdata.txt", "\\Info\\testgame\\enemydata.txt",
                           "\\Info\\testgame\\shotdata.txt"}));
    }

    // Loaded on the screen, not yet turned on.
    template <typename Area>
    std::shared_ptr<Area> LoadArea(const std::string& name = "playarea") {
        auto area = std::make_shared<Area>();
        ObjectLoadArguments arguments;
        arguments.objType = "playarea";
        arguments.objName = name;
        arguments.dataFileName = Data("\\Info\\testgame\\area\\areadata.txt");
        arguments.Parent = m_ptrScreen;
        arguments.preferences = "";
        // The width and height that LoadObject writes back are not used.
        std::int16_t width = 0;
        std::int16_t height = 0;
        area->LoadObject(arguments, width, height);
        // The area is added to the screen's children under its name and also kept in m_cAreas, so
        // TearDown turns it off and releases it.
        m_ptrScreen->Children().Add(name, area);
        m_cAreas.push_back(area);
        return area;
    }
    template <typename Area>
    std::shared_ptr<Area> StartArea() {
        // Load, turn on, then "startgame". Tests that need a turned-on but stopped area call
        // LoadArea and TurnOn themselves.
        auto area = LoadArea<Area>();
        area->TurnOn();
        Send(*area, "startgame");
        return area;
    }

    // The call uses a null child and fresh flags, and whatever the handler writes into the flags
    // is dropped.
    static void Send(GameObject& object, const std::string& message) {
        bool verifyMode = false;
        bool isValid = false;
        object.HandleMessage(message, nullptr, verifyMode, isValid);
    }
    // Lets the virtual clock run so the play area's timer fires.
    void RunFor(std::uint64_t milliseconds) { m_ptrPlatform->AdvanceClock(milliseconds); }

    // Only exact matches count: "showobj_Play1x" would not count as "showobj_Play1".
    int HeardTimes(const std::string& message) const {
        int times = 0;
        for (const std::string& heard : m_ptrScreen->messages) {
            times += heard == message ? 1 : 0;
        }
        return times;
    }
    bool Heard(const std::string& message) const { return HeardTimes(message) > 0; }

    // gtest builds a fresh fixture for each test, so every test starts with a new top object,
    // screen and empty area list.
    std::shared_ptr<RecordingParent> m_ptrTop = std::make_shared<RecordingParent>();
    std::shared_ptr<RecordingGameScreen> m_ptrScreen = std::make_shared<RecordingGameScreen>();
    std::vector<std::shared_ptr<PlayAreaObject>> m_cAreas;
};

}  // namespace oppelby::testing
