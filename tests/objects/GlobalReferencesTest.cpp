/*
 * Tests LoadGlobalReferences, which fills the global tables from a data tree in a fixed order:
 * sounds, scripts, pictures, pens and stamps, objects, then the canvas. It calls an optional
 * progress callback as it goes, reports data errors with file and line, and still builds the undo
 * slots. The fixture prepares a 32-bit back surface, the event log and a drawing surface.
 * LayOutTitle copies the data tree and writes bitmaps whose sizes tell them apart. TearDown calls
 * ReleaseGlobalReferences after every test, because the tables are reached through Tables(),
 * Scripts() and Graphics() rather than through the fixture.
 */
#include "objects/GlobalReferences.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/ObjectTypes.h"
#include "data/ProcessSettings.h"
#include "objects/ObjectTables.h"
#include "render/GlobalPictures.h"
#include "render/GraphicsMode.h"
#include "render/GraphicsState.h"
#include "render/PenTexture.h"
#include "script/ScriptTables.h"
#include "support/DataRootFixture.h"
#include "support/RecordingParent.h"

namespace oppelby {
namespace {

// Used with EXPECT_PRED2, so a failure prints both the whole text and the part that was looked
// for.
bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Collects each statement a script hands over instead of carrying it out, so the order of
// statements can be compared.
class RecordingTarget : public ScriptTarget {
public:
    void Interpret(const std::string& statement, bool&, bool&) override {
        statements.push_back(statement);
    }
    std::vector<std::string> statements;
};

class GlobalReferences : public testing::DataRootFixture {
protected:
    void SetUp() override {
        DataRootFixture::SetUp();
        // The depth is set before the drawing surface below is made in
        // Graphics().g_backSurfaceFormat.
        SetBackSurfaceDepth(32);
        OpenEventLog();
        m_ptrDrawing = Surface::Create(800, 600, Graphics().g_backSurfaceFormat);
    }
    void TearDown() override {
        ReleaseGlobalReferences();
        DataRootFixture::TearDown();
    }

    void LayOutTitle() {
        m_root.CopyFixtureTree("globals");
        m_root.CopyFixture("audio/tone-wmav1.wma", "Info/GlobalReferences/sounds/click.wma");
        // Sizes tell the bitmaps apart; the data names them in other letter cases.
        WriteBitmap("Info/GlobalReferences/Pictures/sky.bmp", 7, 7);
        WriteBitmap("Info/GlobalReferences/Buttons/Pens/red.bmp", 3, 2);
        WriteBitmap("Info/GlobalReferences/Buttons/Pens/Eraser.bmp", 4, 4);
        WriteBitmap("Info/GlobalReferences/Buttons/Stamps/red.bmp", 5, 4);
        WriteBitmap("Info/GlobalReferences/Buttons/Stamps/heart.bmp", 6, 6);
        WriteBitmap("Info/GlobalReferences/Canvas/GlobalCanvas.bmp", 8, 6);
    }

    // Each bitmap is one flat fill of kTransparentColor, so only its size identifies it. An empty
    // file is written at the path before the bitmap is saved there.
    void WriteBitmap(const std::string& relative, int width, int height) {
        std::shared_ptr<Surface> bitmap = Surface::Create(width, height, PixelFormat::Xrgb8888);
        ASSERT_TRUE(bitmap);
        bitmap->Fill(bitmap->MapRgb(kTransparentColor));
        m_root.WriteFile(relative, "");
        ASSERT_TRUE(bitmap->SaveBitmap(m_root.Path() / relative));
    }

    std::string Log() const { return m_root.ReadFile("general.txt"); }

    std::shared_ptr<Surface> m_ptrDrawing;
    std::shared_ptr<testing::RecordingParent> m_ptrLayer =
        std::make_shared<testing::RecordingParent>();
};

// Worked through the expected list: the five sound lines tick counts 1, 2, 3, 4 and 4, because one
// sound is not added. Then come one tick for sounds done, one for the single script and one for
// the two pictures. The five pens and stamps are in place by the first object tick. The four
// object lines add two objects between them. The canvas is found next, and the final tick shows it
// as a third global object.
TEST_F(GlobalReferences, FillsEveryTableInOrderAndTicksTheProgress) {
    LayOutTitle();
    // Each tick records how far the tables are filled.
    std::vector<std::string> ticks;
    LoadGlobalReferences(m_ptrDrawing, m_ptrLayer, [&ticks] {
        ticks.push_back(std::to_string(Tables().g_cGlobalSoundStates.Count()) + " " +
                        std::to_string(Scripts().g_cGlobalScripts.Count()) + " " +
                        std::to_string(Graphics().g_cGlobalPictures.Count()) + " " +
                        std::to_string(Graphics().g_aPenTextures.size()) + " " +
                        std::to_string(Tables().g_cGlobalObjects.Count()) +
                        (Tables().g_ptrGlobalCanvas ? "c" : ""));
    });
    const std::vector<std::string> expected = {
        "1 0 0 0 0",  "2 0 0 0 0", "3 0 0 0 0", "4 0 0 0 0", "4 0 0 0 0",  // one per sound
        "4 0 0 0 0",                                                       // sounds done
        "4 1 0 0 0",                                                       // scripts done
        "4 1 2 0 0",                                                       // pictures done
        "4 1 2 5 1",  "4 1 2 5 2", "4 1 2 5 2", "4 1 2 5 2",               // one per object line
        "4 1 2 5 2c",                                                      // the canvas found
        "4 1 2 5 3c"};
    EXPECT_EQ(ticks, expected);
    // A full data tree shows no message box at all.
    EXPECT_TRUE(m_ptrPlatform->ShownMessageBoxes().empty());
    ASSERT_TRUE(Tables().g_ptrGlobalCanvas);
    EXPECT_EQ(Tables().g_ptrGlobalCanvas->ObjectName(), "GlobalCanvas");
    for (const char* name : {"GlobalCanvas", "doctor", "hotspot"}) {
        ASSERT_TRUE(FindGlobalObject(name)) << name;
        // Every global object, the canvas included, takes the layer passed to LoadGlobalReferences
        // as its parent.
        EXPECT_EQ(FindGlobalObject(name)->Parent(), m_ptrLayer) << name;
    }
}

TEST_F(GlobalReferences, ReportsDataErrorsWithFileAndLineAndGoesOn) {
    LayOutTitle();
    LoadGlobalReferences(m_ptrDrawing, m_ptrLayer, nullptr);
    const std::string log = Log();
    for (const char* report : {
             "globalsoundstates.txt:14: the sound file",  // ghost.wma
             "globalsoundstates.txt:17: a second global sound is named \"CLICK\"",
             "globalpictures.txt:5: the picture \\Info\\GlobalReferences\\Pictures\\lost.bmp",
             "globalpictures.txt:7: a second global picture is named \"SKY\"",
             "PenData.txt:5: the pen \"lonely\" names no bitmap",
             "PenData.txt:6: the bitmap",
             "globalgameobjects.txt:4: a second global object is named \"DOCTOR\"",
             "globalgameobjects.txt:5: no object is made from",
         }) {
        EXPECT_PRED2(Contains, log, report);
    }
    // The first of a duplicated name is kept; a sound without its file stays, silent.
    EXPECT_TRUE(FindGlobalSoundState("click")->DoWeLoop);
    EXPECT_FALSE(FindGlobalSoundState("ghost")->IsAvailable());
    // The first "sky" is 7 pixels wide. The picture whose file is missing stays in the table with
    // no surface.
    EXPECT_EQ(FindGlobalPicture("sky")->m_ptrPictureDD->Width(), 7);
    EXPECT_FALSE(FindGlobalPicture("lost")->m_ptrPictureDD);
    EXPECT_EQ(FindGlobalObject("doctor")->ObjectName(), "doctor");
}

TEST_F(GlobalReferences, ReadsEachRecordOfTheTables) {
    LayOutTitle();
    LoadGlobalReferences(m_ptrDrawing, m_ptrLayer, nullptr);

    // Only "loop" in any case loops.
    EXPECT_TRUE(FindGlobalSoundState("click")->DoWeLoop);
    EXPECT_FALSE(FindGlobalSoundState("hum")->DoWeLoop);
    EXPECT_FALSE(FindGlobalSoundState("quiet")->DoWeLoop);
    EXPECT_TRUE(FindGlobalSoundState("click")->IsAvailable());

    // Sounds are loaded before objects, so an object can share a global sound.
    GameObjectPtr doctor = FindGlobalObject("DOCTOR");
    ASSERT_TRUE(doctor);
    const std::shared_ptr<SoundState>* hello = doctor->SoundStates().Find("hello");
    ASSERT_TRUE(hello);
    // The doctor's "hello" is the same object as the global "click", which works because sounds
    // are loaded before objects.
    EXPECT_EQ(*hello, FindGlobalSoundState("click"));

    std::shared_ptr<PictureReference> sky = FindGlobalPicture("sky");
    // The data's spelling "Sky.bmp" is kept, even though the file on disk is "sky.bmp".
    EXPECT_EQ(sky->m_strObjectPicture, "\\Info\\GlobalReferences\\Pictures\\Sky.bmp");
    EXPECT_EQ(sky->m_ptrPictureDD->ColorKey(), Graphics().g_nColorKey);

    // A subscript is replaced by its file's lines; "subscript" in there is ordinary text.
    std::shared_ptr<ScriptState> greet = FindGlobalScript("greet");
    ASSERT_TRUE(greet);
    ScriptVariables variables;
    // The script's conditions read the "action" variable, so it is given a value before the run.
    variables.Add("action", variable{"action", "string", "handmouseclick"});
    RecordingTarget target;
    greet->Execute(variables, target);
    EXPECT_EQ(target.statements, (std::vector<std::string>{"change before", "mtp subscript_kept",
                                                           "change inner", "change after"}));
}

// PenData.txt is read before StampData.txt. The number of words on a line sets the stamp and
// eraser flags, so the same name can appear twice with different flags and widths.
TEST_F(GlobalReferences, PensComeBeforeStampsAndTheirWordsSetTheKind) {
    LayOutTitle();
    LoadGlobalReferences(m_ptrDrawing, m_ptrLayer, nullptr);
    struct Expected {
        const char* name;
        int width;
        bool stamp;
        bool eraser;
    };
    const Expected expected[] = {
        {"red", 3, false, false},
        {"eraser", 4, true, true},  // two words: an eraser that stamps
        {"ERASER", 4, false, true},
        {"red", 5, true, false},     // the stamp of a pen's name comes after it
        {"heart", 6, false, false},  // three words in StampData: a pen
    };
    ASSERT_EQ(Graphics().g_aPenTextures.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const PenTexture& pen = *Graphics().g_aPenTextures[i];
        EXPECT_EQ(pen.m_strName, expected[i].name) << i;
        EXPECT_EQ(pen.m_nWidth, expected[i].width) << i;
        EXPECT_EQ(pen.m_ptrPenTextureDD->Width(), expected[i].width) << i;
        EXPECT_EQ(pen.m_bIsStamp, expected[i].stamp) << i;
        EXPECT_EQ(pen.m_bIsEraser, expected[i].eraser) << i;
        EXPECT_EQ(pen.m_ptrPenTextureDD->ColorKey(), Graphics().g_nColorKey) << i;
    }
    // Five blank canvases, each its own surface.
    std::set<std::shared_ptr<Surface>> surfaces;
    // Each undo slot is a blank of the canvas bitmap's 8 by 6 size, with no name.
    for (const std::shared_ptr<PenTexture>& slot : Graphics().g_aUndoBuffers) {
        ASSERT_TRUE(slot);
        EXPECT_EQ(slot->m_nWidth, 8);
        EXPECT_EQ(slot->m_nHeight, 6);
        EXPECT_TRUE(slot->m_strName.empty());
        surfaces.insert(slot->m_ptrPenTextureDD);
    }
    // The slots hold distinct surfaces, so writing to one undo step cannot change another.
    EXPECT_EQ(surfaces.size(), kUndoBufferCount);
}

// Without LayOutTitle nothing exists on disk. The table files each show one box, five in all, from
// globalsoundstates.txt first to globalHotspotobjects.txt last. The pen, stamp and canvas files
// are only logged.
TEST_F(GlobalReferences, MissingFilesLoadNothingAndOnlyTheTablesShowABox) {
    LoadGlobalReferences(m_ptrDrawing, m_ptrLayer, nullptr);
    std::vector<std::string> boxes;
    for (const auto& box : m_ptrPlatform->ShownMessageBoxes()) {
        boxes.push_back(box.text);
    }
    ASSERT_EQ(boxes.size(), 5U);
    EXPECT_EQ(boxes[0], "File " + Data("\\Info\\globalsoundstates.txt") + " not found");
    EXPECT_PRED2(Contains, boxes[4], "globalHotspotobjects.txt");
    for (const std::string& box : boxes) {
        EXPECT_FALSE(Contains(box, "Data.txt")) << box;
    }
    const std::string log = Log();
    EXPECT_PRED2(Contains, log, "PenData.txt: the file does not exist");
    EXPECT_PRED2(Contains, log, "StampData.txt: the file does not exist");
    EXPECT_PRED2(Contains, log, "globalcanvas.bmp: the blank canvas cannot be loaded");
    EXPECT_TRUE(Tables().g_cGlobalObjects.Empty());
    EXPECT_TRUE(Graphics().g_aPenTextures.empty());
    // Undo still works: its slots start blank.
    ASSERT_TRUE(Graphics().g_aUndoBuffers[0]);
    // With no canvas bitmap, the undo slots fall back to a blank 512 pixels wide.
    EXPECT_EQ(Graphics().g_aUndoBuffers[0]->m_ptrPenTextureDD->Width(), 512);
    EXPECT_FALSE(Tables().g_ptrGlobalCanvas);
}

TEST_F(GlobalReferences, ReleaseEmptiesTheTablesAndReleasesTheObjects) {
    LayOutTitle();
    LoadGlobalReferences(m_ptrDrawing, m_ptrLayer, nullptr);
    GameObjectPtr doctor = FindGlobalObject("doctor");
    // Releasing must release the global objects too, set g_bReleasing back to false, and clear
    // every table, the canvas pointer and each undo slot.
    ReleaseGlobalReferences();
    EXPECT_TRUE(doctor->IsReleased());
    EXPECT_FALSE(Settings().g_bReleasing);
    EXPECT_FALSE(Tables().g_ptrGlobalCanvas);
    EXPECT_TRUE(Tables().g_cGlobalObjects.Empty());
    EXPECT_TRUE(Tables().g_cGlobalSoundStates.Empty());
    EXPECT_TRUE(Scripts().g_cGlobalScripts.Empty());
    EXPECT_TRUE(Graphics().g_cGlobalPictures.Empty());
    EXPECT_TRUE(Graphics().g_aPenTextures.empty());
    EXPECT_FALSE(Graphics().g_aUndoBuffers[4]);
}

}  // namespace
}  // namespace oppelby
