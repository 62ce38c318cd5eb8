/*
 * Exercises CanvasObject through CanvasFixture. Turning on places the canvas from the patient
 * coordinates in the shared tables and resets pen size, colour, editing and undo. Mouse updates
 * print the chosen pen, stamp or eraser, or flood-fill, onto the 512-pixel canvas surface.
 * Underscore messages change pen, size, colour and mode, and commands to the menus and patient are
 * captured by the recording parent. Undo walks five wrapping snapshot slots. TurnOff writes the
 * painting as a bitmap that a new canvas of the same name reads back. Results are read from
 * m_ptrCanvasTextureDD and the recorded messages.
 */
#include "creative/CanvasObject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "creative/CanvasFixture.h"
#include "data/DataReport.h"
#include "render/GraphicsMode.h"

namespace oppelby {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::kKey;
namespace fs = std::filesystem;

class CanvasObjectTest : public testing::CanvasFixture {};

// Holds the patient position and size given to TurnOnAt, and the canvas corner expected from them.
struct Placement {
    std::int16_t x, y, width, height;
    std::int16_t canvasX, canvasY;
};

TEST_F(CanvasObjectTest, TurningOnCentresOnThePatientAndResets) {
    // x is offset by the unrounded half, y by the half rounded to even.
    const Placement cases[] = {{100, 50, 300, 200, 0, 0},
                               {400, 200, 300, 301, 294, 94},
                               {400, 200, 301, 299, 294, 94},
                               {0, 0, 600, 600, 0, 0}};
    for (const Placement& c : cases) {
        // A width and edit mode are set before each turn-on, so the checks show that turning on
        // resets them to 32 by 32 with editing off.
        Send("cpswidth_16");
        Send("EditOn");
        TurnOnAt(c.x, c.y, c.width, c.height);
        EXPECT_EQ(m_ptrCanvas->CanvasX(), c.canvasX) << c.x << " " << c.width;
        EXPECT_EQ(m_ptrCanvas->CanvasY(), c.canvasY) << c.y << " " << c.height;
        EXPECT_EQ(m_ptrCanvas->PenWidth(), 32);
        EXPECT_EQ(m_ptrCanvas->PenHeight(), 32);
        EXPECT_FALSE(m_ptrCanvas->Editing());
        EXPECT_EQ(m_ptrCanvas->UndoCount(), 0);
        EXPECT_EQ(m_ptrCanvas->Colour(), (RgbColor{255, 0, 0}));
    }
}

TEST_F(CanvasObjectTest, TurningOnTellsTheMenusInOrder) {
    m_ptrCanvas->TurnOn();
    // Turning on first asks for the patient's coordinates, then recolours the stamp menu and then
    // the pen menu to red. The colour display's message has a leading "mtp " and one more number.
    EXPECT_THAT(m_ptrTop->messages,
                ElementsAre("totype_patient_getcoords",
                            "toobj_scrollmenustamps_totype_tool_changebitmapcolor_255_0_0",
                            "toobj_scrollmenupens_totype_tool_changebitmapcolor_255_0_0",
                            "mtp toobj_scrollmenucolors_toobj_colordisplay_fillcolor_255_0_0_0"));
}

TEST_F(CanvasObjectTest, NothingPaintsWhileEditingIsOff) {
    TurnOnAt(0, 0, 512, 512);
    // Right after turning on, with no pen message sent, a click and a drag change neither the
    // pixels nor the undo count.
    m_ptrCanvas->UpdateGameObject(100, 100, "handmouseclick");
    m_ptrCanvas->UpdateGameObject(120, 100, "handmousedrag");
    EXPECT_EQ(PaintedCount(), 0);
    EXPECT_EQ(m_ptrCanvas->UndoCount(), 0);
}

TEST_F(CanvasObjectTest, PenStampAndEraserLandWhereThePointerPictureLies) {
    TurnOnAt(0, 0, 512, 512);  // canvas at (0, 0)
    Send("changepen_star");
    Send("cpswidth_8");
    Send("cpsheight_8");
    // The star is a stamp, so dragging does not print it.
    m_ptrCanvas->UpdateGameObject(300, 300, "handmousedrag");
    EXPECT_EQ(PaintedCount(), 0) << "a stamp never prints while dragging";
    // The 8 by 8 footprint lands at (x - 16, y - 8) = (84, 92). The pen's black inner square
    // starts one pixel in, so columns 85 to 90 of rows 93 to 98 are painted, 36 pixels.
    m_ptrCanvas->UpdateGameObject(100, 100, "handmouseclick");
    // The stamp's shape is its inner 6 x 6 at (84, 92) + 1.
    EXPECT_EQ(PaintedCount(), 36);
    EXPECT_NE(Pixel(85, 93), kKey);
    EXPECT_EQ(Pixel(84, 92), kKey);
    EXPECT_NE(Pixel(90, 98), kKey);
    EXPECT_EQ(Pixel(91, 99), kKey);

    // The canvas is covered in a non-key colour first, so erased pixels show up as key.
    Paint({0, 0, 512, 512}, 0x000000FF);
    Send("changepen_eraser");
    // The footprint is still the 8 by 8 set above. A click puts it at 196 to 203, four pixels
    // before (200, 200) and three after.
    m_ptrCanvas->UpdateGameObject(200, 200, "handmouseclick");
    EXPECT_EQ(Pixel(196, 196), kKey) << "a click erases centred on the pointer";
    EXPECT_EQ(Pixel(203, 203), kKey);
    EXPECT_EQ(Pixel(195, 196), 0x000000FFu);
    EXPECT_EQ(Pixel(204, 203), 0x000000FFu);
    // A drag uses the stamp's offset instead: from (300, 300) the square covers 284 to 291 by 292
    // to 299.
    m_ptrCanvas->UpdateGameObject(300, 300, "handmousedrag");
    EXPECT_EQ(Pixel(284, 292), kKey) << "a drag erases at (x - 16, y - 8)";
    EXPECT_EQ(Pixel(291, 299), kKey);
    EXPECT_EQ(Pixel(292, 299), 0x000000FFu);
}

TEST_F(CanvasObjectTest, APrintThatLeavesTheSurfacePrintsNothing) {
    TurnOnAt(0, 0, 512, 512);
    Send("changepen_redpen");
    for (const auto& [x, y] :
         {std::pair{505.f, 0.f}, std::pair{-1.f, 10.f}, std::pair{0.f, 480.6f}}) {
        m_ptrCanvas->DrawFill(x, y);
    }
    EXPECT_EQ(PaintedCount(), 0);
    m_ptrCanvas->DrawFill(480, 480);
    // At (480, 480) the 32 by 32 print ends exactly at 512. The pen's 36 black pixels out of 64,
    // scaled up, paint 32 * 32 * 36 / 64 = 576 pixels.
    EXPECT_EQ(PaintedCount(), 32 * 32 * 36 / 64);
}

TEST_F(CanvasObjectTest, ClicksAtTheEdgesStayInside) {
    TurnOnAt(0, 0, 512, 512);
    Send("changepen_redpen");
    // Every admitted click, pen, stamp, eraser and fill, along all four edges.
    for (const char* pen : {"redpen", "star", "eraser"}) {
        Send(std::string("changepen_") + pen);
        // Steps of 3 from -2 to 513 include points just outside each edge, for both clicks and
        // drags with every kind of pen.
        for (int at = -2; at < 514; at += 3) {
            for (const auto& [x, y] :
                 {std::pair{at, 1}, std::pair{1, at}, std::pair{at, 511}, std::pair{511, at}}) {
                m_ptrCanvas->UpdateGameObject(static_cast<std::int16_t>(x),
                                              static_cast<std::int16_t>(y), "handmouseclick");
                m_ptrCanvas->UpdateGameObject(static_cast<std::int16_t>(x),
                                              static_cast<std::int16_t>(y), "handmousedrag");
            }
        }
    }
    Send("floodfill_on");
    for (const auto& [x, y] : {std::pair{1, 1}, std::pair{7, 3}, std::pair{495, 495}}) {
        m_ptrCanvas->UpdateGameObject(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                                      "handmouseclick");
    }
    // This test passes as long as no print or fill beyond an edge faults.
    SUCCEED();
}

TEST_F(CanvasObjectTest, SixClicksAndSixUndosRestoreFiveSteps) {
    TurnOnAt(0, 0, 512, 512);
    Send("changepen_star");
    Send("cpswidth_8");
    Send("cpsheight_8");
    std::vector<int> painted;
    for (int click = 0; click < 6; ++click) {
        painted.push_back(PaintedCount());
        // The clicks fall at x = 50, 70 up to 150, 20 apart, so each 6 by 6 print is separate and
        // adds 36 pixels.
        m_ptrCanvas->UpdateGameObject(static_cast<std::int16_t>(50 + 20 * click), 50,
                                      "handmouseclick");
    }
    EXPECT_EQ(PaintedCount(), 6 * 36);
    // Each click takes one snapshot. Six clicks use slots 1 to 5 and then wrap to 1, overwriting
    // the state from before the first click.
    EXPECT_EQ(m_ptrCanvas->UndoIndex(), 1) << "the slots wrap from 5 to 1";
    for (int undo = 5; undo >= 1; --undo) {
        Send("undo");
        // Undo number n restores the count from before click n, so after five undos one print of
        // 36 pixels remains.
        EXPECT_EQ(PaintedCount(), painted[static_cast<std::size_t>(undo)]) << undo;
    }
    Send("undo");
    EXPECT_EQ(PaintedCount(), 36) << "the sixth undo does nothing";
    EXPECT_EQ(m_ptrCanvas->UndoCount(), 0);
}

TEST_F(CanvasObjectTest, ChangingColourRecolorsTheSharedPenAndTellsStampsFirst) {
    TurnOnAt(0, 0, 512, 512);
    Send("changepen_redpen");
    m_ptrTop->messages.clear();
    Send("changecolor_0_128_255_0");
    // The pen surface lives in the shared pen list and is recoloured in place. Its key frame
    // stays, while its black becomes 0x000080FF for green 128 and blue 255.
    const Surface& pen = *Graphics().g_aPenTextures[0]->m_ptrPenTextureDD;
    EXPECT_EQ(pen.GetPixel(0, 0), kKey);
    EXPECT_EQ(pen.GetPixel(3, 3), 0x000080FFu);
    EXPECT_EQ(pen.GetPixel(6, 6), 0x000080FFu);
    EXPECT_THAT(m_ptrTop->messages,
                ElementsAre("toobj_scrollmenustamps_totype_tool_changebitmapcolor_0_128_255",
                            "toobj_scrollmenupens_totype_tool_changebitmapcolor_0_128_255"));
}

TEST_F(CanvasObjectTest, ThePenCursorFollowsTheFootprint) {
    TurnOnAt(0, 0, 512, 512);
    Send("changepen_redpen");
    // The cursor name depends on the width: 16 adds "Small", 32 adds "Med" and 64 uses the plain
    // pen name. Each is followed by the current colour.
    const std::pair<const char*, const char*> cases[] = {
        {"cpswidth_16", "cursor_redpenSmall"},
        {"cpswidth_32", "cursor_redpenMed"},
        {"cpswidth_64", "cursor_redpen"},
    };
    for (const auto& [message, cursor] : cases) {
        m_ptrTop->messages.clear();
        Send(message);
        EXPECT_THAT(m_ptrTop->messages, ElementsAre(cursor, "paintcursor_255_0_0")) << message;
    }
    Send("floodfill_on");
    m_ptrTop->messages.clear();
    Send("cpswidth_16");
    // In fill mode, changing the width sends no pen cursor.
    EXPECT_TRUE(m_ptrTop->messages.empty()) << "no pen cursor in fill mode";
}

TEST_F(CanvasObjectTest, AFillClickOnTransparencySnapshotsButPaintsNothing) {
    TurnOnAt(0, 0, 512, 512);
    Send("floodfill_on");
    m_ptrCanvas->UpdateGameObject(100, 100, "handmouseclick");
    // A fill click on the key colour still takes an undo snapshot, though the key seed paints
    // nothing.
    EXPECT_EQ(m_ptrCanvas->UndoCount(), 1);
    EXPECT_EQ(PaintedCount(), 0);

    Paint({0, 0, 512, 512}, 0x00646464);
    // On an even grey canvas the fill from (100, 100) paints all 512 by 512 in the current red.
    m_ptrCanvas->UpdateGameObject(100, 100, "handmouseclick");
    EXPECT_EQ(Pixel(0, 0), 0x00FF0000u);
    EXPECT_EQ(Pixel(511, 511), 0x00FF0000u);
    Send("undo");
    // The snapshot taken by the fill click brings back the grey.
    EXPECT_EQ(Pixel(200, 200), 0x00646464u);
}

// 25 away in one channel is near, 26 is not; the shown rectangle bounds the fill.
TEST_F(CanvasObjectTest, TheFillKeepsToNearColoursAndTheShownRectangle) {
    TurnOnAt(0, 0, 512, 512);
    Paint({0, 0, 512, 512}, 0x00646464);
    // Row 100 is within tolerance and gets filled, but row 200 stops the fill, so rows 200 and
    // below keep their colours.
    Paint({0, 100, 512, 1}, 0x00647D64);  // green + 25
    Paint({0, 200, 512, 1}, 0x0064647E);  // blue + 26: a wall
    m_ptrCanvas->FloodFill(10, 10);
    EXPECT_EQ(Pixel(0, 0), 0x00FF0000u);
    EXPECT_EQ(Pixel(511, 100), 0x00FF0000u);
    EXPECT_EQ(Pixel(511, 199), 0x00FF0000u);
    EXPECT_EQ(Pixel(0, 200), 0x0064647Eu);
    EXPECT_EQ(Pixel(0, 201), 0x00646464u);

    // After pasting, 510 by 465 is shown: columns 510, 511 and rows 465.. stay.
    Send("pastefromcanvas");
    Paint({0, 0, 512, 512}, 0x00646464);
    // Only columns below 510 and rows below 465 are filled after pasting.
    m_ptrCanvas->FloodFill(300, 300);
    EXPECT_EQ(Pixel(509, 464), 0x00FF0000u);
    EXPECT_EQ(Pixel(0, 0), 0x00FF0000u);
    EXPECT_EQ(Pixel(510, 0), 0x00646464u);
    EXPECT_EQ(Pixel(0, 465), 0x00646464u);
    // Seeds left of, above or right of the shown rectangle fill nothing.
    for (const auto& [x, y] : {std::pair{-1.f, 3.f}, std::pair{3.f, -4.f}, std::pair{510.f, 0.f}}) {
        Paint({0, 0, 512, 512}, 0x00646464);
        m_ptrCanvas->FloodFill(x, y);
        EXPECT_EQ(Pixel(0, 0), 0x00646464u) << "a seed outside fills nothing";
    }
}

TEST_F(CanvasObjectTest, PastingCentresThePatientOnTheInvention) {
    Tables().g_nCoordWidth = 49;
    Tables().g_nCoordHeight = 101;
    auto global = MakeCanvas("GlobalCanvas");
    Tables().g_ptrGlobalCanvas = global;
    global->m_ptrCanvasTextureDD->FillRect({10, 20, 5, 5}, 0x00123456);
    TurnOnAt(0, 0, 512, 512);
    // TurnOnAt overwrote the size with 512 by 512, so the patient size is set again before
    // pasting.
    Tables().g_nCoordWidth = 49;
    Tables().g_nCoordHeight = 101;
    Paint({0, 0, 512, 512}, 0);
    Send("pastefromcanvas");
    // Pasting asks for the invention's coordinates, moves the patient, then shows the patient. The
    // canvas corner changes to (125, 5).
    EXPECT_THAT(m_ptrTop->messages,
                ElementsAre("totype_invention_getcoords", "totype_patient_setcoords_356.5_211",
                            "showtype_patient"));
    EXPECT_EQ(m_ptrCanvas->CanvasX(), 125);
    EXPECT_EQ(m_ptrCanvas->CanvasY(), 5);
    EXPECT_EQ(Pixel(10, 20), 0x00123456u);
    // The paste copies the whole global canvas. Pixels that are blank there turn back to key, even
    // where this canvas was painted black.
    EXPECT_EQ(Pixel(0, 0), kKey);
}

TEST_F(CanvasObjectTest, CopyToCanvasClearsAndCentresTheLastFrame) {
    auto global = MakeCanvas("GlobalCanvas");
    Tables().g_ptrGlobalCanvas = global;
    global->m_ptrCanvasTextureDD->Fill(0);
    auto invention = MakeObject("gadget", "Invention", "Info/Gadget", {{"default"}});
    auto picture = Surface::Create(40, 30, PixelFormat::Xrgb8888);
    picture->Fill(0x00ABCDEF);
    // The top row of the picture is the key colour, so copying it must leave those canvas pixels
    // untouched.
    picture->FillRect({0, 0, 40, 1}, kKey);
    picture->SetColorKey(kKey);
    invention->SetPictureSurface(picture);
    auto frame = std::make_shared<AnimationFrame>();
    frame->textureX = 10;
    frame->textureY = 0;
    frame->width = 21;
    frame->height = 11;
    invention->Frames().Add("f1", frame);
    invention->SetCurrentFrames({"f1"});
    invention->SetWidth(21);
    invention->SetHeight(11);
    bool verifyMode = false;
    bool isValid = false;
    // copytocanvas clears the global canvas to key, then draws the current frame, texture columns
    // 10 to 30, centred on it.
    invention->HandleMessage("copytocanvas", nullptr, verifyMode, isValid);
    // (512 - 21) / 2 = 245.5 rounds to 246; (512 - 11) / 2 = 250.5 to 250.
    const Surface& canvas = *global->m_ptrCanvasTextureDD;
    EXPECT_EQ(canvas.GetPixel(0, 0), kKey);
    EXPECT_EQ(canvas.GetPixel(246, 250), kKey) << "the key row is skipped";
    EXPECT_EQ(canvas.GetPixel(246, 251), 0x00ABCDEFu);
    EXPECT_EQ(canvas.GetPixel(266, 260), 0x00ABCDEFu);
    // The 21-pixel frame spans columns 246 to 266, so column 267 and column 245 stay key.
    EXPECT_EQ(canvas.GetPixel(267, 260), kKey);
    EXPECT_EQ(canvas.GetPixel(245, 255), kKey);
}

TEST_F(CanvasObjectTest, APaintingIsSavedAtTurnOffAndReadBack) {
    TurnOnAt(0, 0, 512, 512);
    Paint({5, 6, 7, 8}, 0x00102030);
    m_ptrCanvas->TurnOff();
    auto again = MakeCanvas("painting");
    // A new canvas with the same name loads the file saved at TurnOff. Pixels outside the painted
    // rectangle are still key, and the surface is 32-bit.
    EXPECT_EQ(again->m_ptrCanvasTextureDD->GetPixel(5, 6), 0x00102030u);
    EXPECT_EQ(again->m_ptrCanvasTextureDD->GetPixel(4, 6), kKey);
    EXPECT_EQ(again->m_ptrCanvasTextureDD->Format(), PixelFormat::Xrgb8888);

    // The global canvas's file is the blank canvas: it is never written.
    auto global = MakeCanvas("GlobalCanvas");
    global->m_ptrCanvasTextureDD->Fill(0);
    global->TurnOff();
    EXPECT_EQ(m_root.ReadFile("Info/GlobalReferences/Canvas/GlobalCanvas.bmp"), "<missing>");
}

TEST_F(CanvasObjectTest, AfterAResetNoCanvasOfTheOldGameIsSaved) {
    TurnOnAt(0, 0, 512, 512);
    Paint({5, 6, 7, 8}, 0x00102030);
    m_ptrCanvas->TurnOff();
    const std::string saved = m_root.ReadFile("Info/GlobalReferences/Canvas/painting.bmp");
    m_ptrCanvas->TurnOn();
    Paint({0, 0, 512, 512}, 0x00405060);
    // After the reset count changes, this canvas's TurnOff leaves the saved file alone.
    ++Tables().gameResets;  // what "resetgame" does, besides blanking the files
    m_ptrCanvas->TurnOff();
    EXPECT_EQ(m_root.ReadFile("Info/GlobalReferences/Canvas/painting.bmp"), saved);
    m_ptrCanvas->TurnOn();
    // Turning on again reloads the file, so the painting made before the reset is back.
    EXPECT_EQ(Pixel(5, 6), 0x00102030u) << "turned on again, it reads its file";
    Paint({0, 0, 1, 1}, 0x00405060);
    m_ptrCanvas->TurnOff();
    // Once turned on again after the reset, the canvas saves normally.
    EXPECT_NE(m_root.ReadFile("Info/GlobalReferences/Canvas/painting.bmp"), saved)
        << "a canvas of the new game saves again";
}

TEST_F(CanvasObjectTest, ABadPictureStartsBlankIsKeptAndReported) {
    OpenEventLog();
    auto small = Surface::Create(64, 64, PixelFormat::Xrgb8888);
    const fs::path smallPath = m_root.Path() / "Info/GlobalReferences/Canvas/small.bmp";
    ASSERT_TRUE(small->SaveBitmap(smallPath));
    // A valid full-size bitmap is written so that its first half can become the cut-off file.
    ASSERT_TRUE(Blank()->SaveBitmap(m_root.Path() / "whole.bmp"));
    const std::string whole = m_root.ReadFile("whole.bmp");
    m_root.WriteFile("Info/GlobalReferences/Canvas/cut.bmp", whole.substr(0, whole.size() / 2));
    m_root.WriteFile("Info/GlobalReferences/Canvas/text.bmp", "not a picture at all");
    const std::pair<const char*, const char*> cases[] = {
        {"small", "small.bmp: the painting cannot be used, the bitmap is 64 by 64 pixels"},
        {"cut", "cut.bmp: the painting cannot be used, the bitmap is cut off"},
        {"text", "text.bmp: the painting cannot be used, it is not a bitmap"}};
    for (const auto& [name, report] : cases) {
        const std::string file = std::string("Info/GlobalReferences/Canvas/") + name + ".bmp";
        const std::string before = m_root.ReadFile(file);
        auto canvas = MakeCanvas(name);
        EXPECT_EQ(canvas->m_ptrCanvasTextureDD->GetPixel(0, 0), kKey) << name;
        EXPECT_EQ(canvas->m_ptrCanvasTextureDD->Width(), 512);
        // Each bad file is copied unchanged next to itself with ".bad" added, while the canvas
        // starts blank at 512 wide.
        EXPECT_EQ(m_root.ReadFile(file + ".bad"), before) << name;
        EXPECT_THAT(EventLogText(), HasSubstr(report));
    }
}

TEST_F(CanvasObjectTest, MalformedMessagesAreReportedAndIgnored) {
    std::vector<std::string> reports;
    // Collects every data problem message instead of letting it go elsewhere; the sink is cleared
    // at the end.
    SetDataProblemSink([&reports](std::string_view, int, std::string_view message) {
        reports.emplace_back(message);
    });
    TurnOnAt(0, 0, 512, 512);
    Send("changecolor_1_2");
    Send("cpswidth_big");
    Send("cpswidth_0");
    Send("background_nosuchpicture");
    Send("changepen_nosuchpen");
    Send("changecolor_300_-5_7_0");
    EXPECT_EQ(m_ptrCanvas->Colour(), (RgbColor{255, 0, 7}));
    EXPECT_EQ(m_ptrCanvas->PenWidth(), 32);
    // Six malformed messages yield seven reports. The colour with 300 and -5 still applies, each
    // channel clamped into 0 to 255, and width 32 survives "big" and 0.
    EXPECT_EQ(reports.size(), 7u) << ::testing::PrintToString(reports);
    SetDataProblemSink(nullptr);
}

TEST_F(CanvasObjectTest, ThePlainWindowBackEndDrawsTheCanvasKeyedToo) {
    // 100 + (312 - 512) / 2 puts the canvas corner at 0.
    TurnOnAt(100, 0, 312, 512);  // canvas at (0, 0)
    Paint({0, 0, 4, 4}, 0x00FF0000);
    auto window = Surface::Create(800, 600, PixelFormat::Xrgb8888);
    window->Fill(0x000000FF);
    m_ptrCanvas->Refresh(*window, 0, 0);
    EXPECT_EQ(window->GetPixel(1, 1), 0x00FF0000u);
    // Key pixels are transparent, so the window's own blue remains outside the painted 4 by 4.
    EXPECT_EQ(window->GetPixel(5, 5), 0x000000FFu) << "the scene shows through";
}

TEST_F(CanvasObjectTest, TheCanvasPaintsIn32BitsOnA16BitDisplay) {
    // With a 16-bit back surface set, a new canvas still paints in 32 bits.
    SetBackSurfaceDepth(16);
    auto canvas = MakeCanvas("deep");
    EXPECT_EQ(canvas->m_ptrCanvasTextureDD->Format(), PixelFormat::Xrgb8888);
    canvas->m_ptrCanvasTextureDD->FillRect({0, 0, 4, 4}, 0x00FF0000);
    auto back = Surface::Create(800, 600, PixelFormat::Rgb565);
    back->Fill(back->MapRgb({0, 0, 255}));
    canvas->RefreshDirectXDD(*back, 0, 0);
    // RefreshDirectXDD converts into the Rgb565 back surface. Pure red and blue are compared by
    // their read-back colours, and the key pixels leave the blue behind.
    EXPECT_EQ(back->GetRgb(back->GetPixel(1, 1)), (RgbColor{255, 0, 0}));
    EXPECT_EQ(back->GetRgb(back->GetPixel(5, 5)), (RgbColor{0, 0, 255}));
    // Sets the depth back to 32 for the tests that follow.
    SetBackSurfaceDepth(32);
}

}  // namespace
}  // namespace oppelby
