/*
 * Checks how a loaded GameObject decides whether a point hits it and which action string it ends
 * up with. The fixture writes a small box object's data files and bitmap into a temporary data
 * root and loads the box through LoadObject. Each test then feeds points to UpdateGameObject and
 * reads back CurrActionState, CurrentRegion or the frame regions. The expected strings follow one
 * pattern. A hit inside a region gives the action with the region's name appended, a hit outside
 * every region gives the bare action, and a miss puts "not" before the action. Objects made at top
 * level are kept in m_cMade so TearDown can turn them off and release them.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "data/ProcessSettings.h"
#include "objects/GameObject.h"
#include "platform/Surface.h"
#include "support/DataRootFixture.h"
#include "support/RecordingParent.h"

namespace oppelby {
namespace {

// Gives each line a CRLF ending, the last line included, so Lines({"a", "b"}) yields "a\r\nb\r\n".
std::string Lines(std::initializer_list<const char*> lines) {
    std::string text;
    for (const char* line : lines) {
        text += std::string(line) + "\r\n";
    }
    return text;
}

// A box at (100, 50) cut from a 40 by 10 sheet whose pixel (5, 5) is the key
// colour. In its state "default" it shows f1 (regions 'lid' over rows 0..4 and
// 'front' over rows 3..9); "bare" shows f2 without regions; "layered" shows f1
// with f3 over it, whose only region 'cover' spans (0, 0) to (5, 5).
class HitTest : public testing::DataRootFixture {
protected:
    void SetUp() override {
        DataRootFixture::SetUp();
        // The data file names the state file and the animation file, both found in the box's own
        // folder through <CurrentDirectory>.
        m_root.WriteFile("Info/Box/boxdata.txt", Lines({"<CurrentDirectory>\\boxstates.txt",
                                                        "<CurrentDirectory>\\boxanim.txt",
                                                        "nothing", "nothing", "nothing"}));
        // Each state takes six lines, the third naming its animation: default plays show, bare
        // plays bare and layered plays layered.
        m_root.WriteFile("Info/Box/boxstates.txt",
                         Lines({"default", "nothing", "show", "nothing", "-", "-",  //
                                "bare", "nothing", "bare", "nothing", "-", "-",     //
                                "layered", "nothing", "layered", "nothing", "-", "-"}));
        // Each animation lists its frames after its header lines and closes with statedone;
        // layered lists f1 then f3, so f3 is the later frame wherever the two overlap.
        m_root.WriteFile("Info/Box/boxanim.txt", Lines({"<CurrentDirectory>\\box.bmp",
                                                        "<CurrentDirectory>\\boxframes.txt",
                                                        "show",
                                                        "0",
                                                        "nonloop",
                                                        "none",
                                                        "f1",
                                                        "statedone",  //
                                                        "bare",
                                                        "0",
                                                        "nonloop",
                                                        "none",
                                                        "f2",
                                                        "statedone",  //
                                                        "layered",
                                                        "0",
                                                        "nonloop",
                                                        "none",
                                                        "f1",
                                                        "f3",
                                                        "statedone"}));
        // Each frame names its region file, or nothing, and its last four numbers place a 20 by 10
        // cut on the sheet. f1 takes the left half, which holds the key pixel at (5, 5); f2 and f3
        // take the right half, which is all one colour.
        m_root.WriteFile("Info/Box/boxframes.txt",
                         Lines({"f1",     "<CurrentDirectory>\\f1regions.txt",
                                "stable", "stable",
                                "0",      "0",
                                "20",     "10",
                                "-",  //
                                "f2",     "nothing",
                                "stable", "stable",
                                "20",     "0",
                                "20",     "10",
                                "-",  //
                                "f3",     "<CurrentDirectory>\\f3regions.txt",
                                "stable", "stable",
                                "20",     "0",
                                "20",     "10",
                                "-"}));
        // Region corners are inclusive: lid spans local x 0..19 and y 0..4, front spans y 3..9, so
        // rows 3 and 4 lie in both.
        m_root.WriteFile("Info/Box/f1regions.txt",
                         Lines({"lid", "0", "0", "19", "4", "front", "0", "3", "19", "9"}));
        m_root.WriteFile("Info/Box/f3regions.txt", Lines({"cover", "0", "0", "5", "5"}));
        // The whole sheet gets a colour other than the key, and then only the one key pixel is
        // set, so local (5, 5) in f1 is the only see-through point of the box.
        std::shared_ptr<Surface> sheet = Surface::Create(40, 10, PixelFormat::Xrgb8888);
        sheet->Fill(sheet->MapRgb({180, 40, 30}));
        sheet->SetPixel(5, 5, sheet->MapRgb(kTransparentColor));
        ASSERT_TRUE(sheet->SaveBitmap(m_root.Path() / "Info" / "Box" / "box.bmp"));
    }
    void TearDown() override {
        // Only top-level objects are in m_cMade; children made by MakePlain are held in their
        // parent's child list instead.
        for (const auto& object : m_cMade) {
            object->TurnOff();
            object->Release(false);
        }
        DataRootFixture::TearDown();
    }

    // Loaded for the back-end chosen and turned on, so its frames are shown.
    GameObjectPtr LoadBox(bool keyed, const std::shared_ptr<ObjectParent>& parent = nullptr) {
        // Selects the keyed or plain back-end through the global settings before the box is
        // loaded; the setting stays as set for the rest of the test.
        Settings().g_bUseDirectX = keyed;
        auto box = std::make_shared<GameObject>();
        ObjectLoadArguments arguments;
        arguments.objType = "gameobject";
        arguments.objName = "box";
        arguments.dataFileName = Data("\\Info\\Box\\boxdata.txt");
        // Without a parent given, the box hangs under the recording top object.
        arguments.Parent = parent ? parent : m_ptrTop;
        // Places the box at (100, 50), so the screen point (105, 52) is local (5, 2) in its frame.
        arguments.preferences = "xpos_100 ypos_50";
        std::int16_t width = 0;
        std::int16_t height = 0;
        box->LoadObject(arguments, width, height);
        box->TurnOn();
        m_cMade.push_back(box);
        return box;
    }
    // An object without a picture, at (x, y) under parent.
    GameObjectPtr MakePlain(const std::string& name, const GameObjectPtr& parent,
                            std::int16_t x = 0, std::int16_t y = 0) {
        auto object = std::make_shared<GameObject>();
        object->SetObjectName(name);
        object->SetXpos(x);
        object->SetYpos(y);
        // A child goes into its parent's child list rather than m_cMade.
        if (parent) {
            object->SetParent(parent);
            parent->AddChildObject(object);
        } else {
            object->SetParent(m_ptrTop);
            m_cMade.push_back(object);
        }
        return object;
    }

    std::shared_ptr<testing::RecordingParent> m_ptrTop =
        std::make_shared<testing::RecordingParent>();
    std::vector<GameObjectPtr> m_cMade;
};

// Count is 2 because f2's region file is nothing, and Find ignores letter case, as F1 finds f1.
// Regions keep their file order, so front is last. The width comes from the frame cut and xpos
// from the xpos_100 preference.
TEST_F(HitTest, TheFrameFileReadsEachFramesRegionsUnderItsName) {
    GameObjectPtr box = LoadBox(false);
    KeyedList<std::shared_ptr<RegionList>>& regions = box->FrameRegions();
    ASSERT_EQ(regions.Count(), 2u);  // f2 names none
    ASSERT_TRUE(regions.Find("F1"));
    ASSERT_EQ((*regions.Find("f1"))->size(), 2u);
    EXPECT_EQ((*regions.Find("f1"))->back().Name, "front");
    EXPECT_EQ((*regions.Find("f3"))->front().Name, "cover");
    EXPECT_EQ(box->width(), 20);
    EXPECT_EQ(box->xpos(), 100);
}

// (110, 54) is local (10, 4), inside both lid and front, and front, read later, is taken. (105,
// 55) is local (5, 5): the plain back-end sees through the key pixel, while the keyed one hits
// front. With y -1 only x is tested, so 100 counts there though (100, 55) misses. (-1, -1) gives
// the bare action.
TEST_F(HitTest, ComposesTheActionFromFramesPixelsAndRegionsOnBothBackEnds) {
    struct Case {
        std::int16_t x;
        std::int16_t y;
        const char* plain;
        const char* keyed;  // the frame rectangles alone decide
    };
    const Case cases[] = {
        {105, 52, "handmouseclicklid", "handmouseclicklid"},
        {110, 54, "handmouseclickfront", "handmouseclickfront"},  // both regions: the later
        {105, 55, "nothandmouseclick", "handmouseclickfront"},    // the key-coloured pixel
        {119, 59, "handmouseclickfront", "handmouseclickfront"},
        {120, 55, "nothandmouseclick", "nothandmouseclick"},  // the right edge
        {100, 55, "nothandmouseclick", "nothandmouseclick"},  // the left edge
        {110, 60, "nothandmouseclick", "nothandmouseclick"},  // the bottom edge
        {99, 52, "nothandmouseclick", "nothandmouseclick"},
        {110, -1, "handmouseclick", "handmouseclick"},  // x alone; no frame holds y -1
        {100, -1, "handmouseclick", "handmouseclick"},
        {120, -1, "nothandmouseclick", "nothandmouseclick"},
        {-1, -1, "handmouseclick", "handmouseclick"},  // a direct action
    };
    // Both back-ends run the same cases, each against a box loaded for it.
    for (const bool keyed : {false, true}) {
        GameObjectPtr box = LoadBox(keyed);
        for (const Case& c : cases) {
            box->UpdateGameObject(c.x, c.y, "handmouseclick");
            EXPECT_EQ(box->CurrActionState(), keyed ? c.keyed : c.plain)
                << (keyed ? "keyed " : "plain ") << c.x << ", " << c.y;
        }
    }
}

// Hiding the box makes even the (-1, -1) direct action come back with "not". Without a picture
// surface, AreWeOnTheObject is false both for a full point and for x alone with y -1.
TEST_F(HitTest, AnObjectWithoutAPictureOrNotVisibleIsNeverHit) {
    for (const bool keyed : {false, true}) {
        GameObjectPtr box = LoadBox(keyed);
        box->SetVisible(false);
        box->UpdateGameObject(105, 52, "mouseover");
        EXPECT_EQ(box->CurrActionState(), "notmouseover");
        box->UpdateGameObject(-1, -1, "wave");
        EXPECT_EQ(box->CurrActionState(), "notwave");

        box->SetVisible(true);
        box->SetPictureSurface(nullptr);
        EXPECT_FALSE(box->AreWeOnTheObject(105, 52));
        EXPECT_FALSE(box->AreWeOnTheObject(105, -1));
    }
}

// (105, 52) is local (5, 2), inside lid only.
TEST_F(HitTest, TheRegionSearchLetsLaterFramesWinAndRemembersTheLastRegion) {
    GameObjectPtr box = LoadBox(false);
    box->UpdateGameObject(105, 52, "mouseover");
    EXPECT_EQ(box->CurrentRegion(), "lid");

    // Inside f1 but outside both regions: nothing found, the last region stays.
    EXPECT_EQ(box->FindRegionAt(120, 55), "");
    EXPECT_EQ(box->CurrentRegion(), "lid");

    // Switching to layered shows f1 with f3 over it. (103, 52) is local (3, 2), inside cover, and
    // f3 wins over f1's lid. At (110, 52), local (10, 2), f3 is still found but cover ends at x 5,
    // so the action is bare and the region stays cover rather than falling back to lid.
    box->ProcessState("layered");
    box->UpdateGameObject(103, 52, "mouseover");
    EXPECT_EQ(box->CurrActionState(), "mouseovercover");
    box->UpdateGameObject(110, 52, "mouseover");  // f3 is found, but 'cover' ends at 5
    EXPECT_EQ(box->CurrActionState(), "mouseover");
    EXPECT_EQ(box->CurrentRegion(), "cover");

    // f2 has no region list, so the action is bare and the current region is emptied, unlike the
    // miss inside f3 above.
    box->ProcessState("bare");
    box->UpdateGameObject(105, 52, "mouseover");
    EXPECT_EQ(box->CurrActionState(), "mouseover");
    EXPECT_EQ(box->CurrentRegion(), "");

    // With every region list cleared, even local (10, 4), which lies in both of f1's regions,
    // gives the bare action.
    box->FrameRegions().Clear();
    box->ProcessState("default");
    box->UpdateGameObject(110, 54, "mouseover");
    EXPECT_EQ(box->CurrActionState(), "mouseover");
}

// The room sits at (40, 20) and has no picture. The screen point (145, 72) reaches the box as
// (105, 52) once the room's offset is taken off, which is local (5, 2) in the box, inside lid.
TEST_F(HitTest, ChildrenSeeTheEventInTheirParentsCoordinates) {
    GameObjectPtr room = MakePlain("room", nullptr, 40, 20);
    GameObjectPtr box = LoadBox(false, room);
    room->AddChildObject(box);
    GameObjectPtr hidden = MakePlain("hidden", room);
    hidden->SetVisible(false);

    room->UpdateGameObject(145, 72, "mouseclick");
    EXPECT_EQ(room->CurrActionState(), "notmouseclick");  // no picture of its own
    EXPECT_EQ(box->CurrActionState(), "mouseclicklid");
    // The hidden child is never updated, so it keeps its empty starting state.
    EXPECT_EQ(hidden->CurrActionState(), "");

    room->UpdateGameObject(-1, -1, "wave");  // reaches the box at (-41, -21)
    // The room answers the direct action with the bare action even without a picture, but its
    // child gets the shifted point and misses.
    EXPECT_EQ(room->CurrActionState(), "wave");
    EXPECT_EQ(box->CurrActionState(), "notwave");
}

// A disabled object is skipped along with its descendants, while its parent still answers. An
// object that is not updated keeps its earlier state, which is why room still reads notmouseover
// after the mouseclick. All three objects are plain and sit at (0, 0), so once the actions are
// enabled again the lamp gets (5, 5) and misses.
TEST_F(HitTest, DisabledActionsSilenceTheObjectAndAllItsDescendants) {
    GameObjectPtr room = MakePlain("room", nullptr);
    GameObjectPtr shelf = MakePlain("shelf", room);
    GameObjectPtr lamp = MakePlain("lamp", shelf);

    shelf->SetActionsDisabled(true);
    room->UpdateGameObject(5, 5, "mouseover");
    EXPECT_EQ(room->CurrActionState(), "notmouseover");
    EXPECT_EQ(shelf->CurrActionState(), "");
    EXPECT_EQ(lamp->CurrActionState(), "");

    room->SetActionsDisabled(true);
    shelf->SetActionsDisabled(false);
    room->UpdateGameObject(5, 5, "mouseclick");
    EXPECT_EQ(room->CurrActionState(), "notmouseover");
    EXPECT_EQ(lamp->CurrActionState(), "");

    room->SetActionsDisabled(false);
    room->UpdateGameObject(5, 5, "mouseclick");
    EXPECT_EQ(lamp->CurrActionState(), "notmouseclick");
}

}  // namespace
}  // namespace oppelby
