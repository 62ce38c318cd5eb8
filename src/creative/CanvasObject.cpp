// The canvas as an object: loading and saving its picture, turning on, its
// message verbs, the mouse and drawing. The painting itself is in
// CanvasPainting.cpp.
#include "creative/CanvasObject.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/NumberRules.h"
#include "core/TextCompare.h"
#include "data/CanvasFiles.h"
#include "data/DataReport.h"
#include "objects/ObjectTables.h"
#include "render/GraphicsState.h"

namespace oppelby {
namespace {

// The picture's side: the surface and the view take it on turning on, and it is the largest pen
// size the size messages accept.
constexpr std::int16_t kSide = kCanvasSide;
// Pen width and height on each turning on; 32 is also the width that gives the "Med" cursor.
constexpr std::int16_t kStartFootprint = 32;

// Rounds halves to even before narrowing through SaturateInt16, so 2.5 gives 2 and 3.5 gives 4.
std::int16_t WholeHalfEven(double value) {
    return SaturateInt16(RoundHalfEven(value));
}

}  // namespace

void CanvasObject::LoadObject(const ObjectLoadArguments& arguments, std::int16_t& width,
                              std::int16_t& height) {
    TypedGameObject::LoadObject(arguments, width, height);
    // The picture is read under the object's name, the same name SaveCanvas writes under.
    m_ptrCanvasTextureDD = LoadCanvasSurface(ObjectName());
    // Records the reset count the picture belongs to; TurnOn and SaveCanvas compare against it.
    m_nGameResets = Tables().gameResets;
    const auto& pens = Graphics().g_aPenTextures;
    // The first entry of the list, whatever kind of pen it is, or none when the list is empty.
    m_ptrPen = pens.empty() ? nullptr : pens.front();
    m_cPlacedObjects.Clear();
    m_ptrHeldObject.reset();
}

void CanvasObject::TurnOn() {
    if (m_nGameResets != Tables().gameResets) {
        // The game was reset since the picture was read: its file is blank now.
        m_ptrCanvasTextureDD = LoadCanvasSurface(ObjectName());
        m_nGameResets = Tables().gameResets;
    }
    // Sent before the tables' coordinates are read below.
    Notify("totype_patient_getcoords");
    const ObjectTables& tables = Tables();
    m_nSurfaceWidth = m_nSurfaceHeight = m_nViewWidth = m_nViewHeight = kSide;
    // Centres the patient's box within the side: a width of 300 gives an offset of 106, and a box
    // wider than the side gives 0. Only the Y offset is rounded first, so a height of 301 gives
    // 105.5, then 106, and a height of 303 gives 104.5, then 104. A width of 301 keeps 105.5, so a
    // coordinate X of 200 gives 94.5, then 94.
    const double offsetX = std::max(0.0, (kSide - tables.g_nCoordWidth) / 2.0);
    const double offsetY = std::max(0.0, RoundHalfEven((kSide - tables.g_nCoordHeight) / 2.0));
    // The canvas never starts left of or above the screen's origin.
    m_nCanvasX = std::max<std::int16_t>(0, WholeHalfEven(tables.g_nCoordX - offsetX));
    m_nCanvasY = std::max<std::int16_t>(0, WholeHalfEven(tables.g_nCoordY - offsetY));
    m_ptrBorder = FindGlobalObject("border");
    if (m_ptrBorder) {
        // The border is turned on but kept hidden until a showborder message, 2 pixels left of the
        // canvas.
        m_ptrBorder->TurnOn();
        m_ptrBorder->SetVisible(false);
        m_ptrBorder->SetXpos(SaturateInt16(std::int64_t{m_nCanvasX} - 2));
        m_ptrBorder->SetYpos(m_nCanvasY);
    }
    TypedGameObject::TurnOn();
    // Every undo slot is cleared to the key colour, so no step from an earlier session can be
    // undone.
    ClearUndoBuffers();
    bool verifyMode = false;
    bool isValid = false;
    // Goes through the canvas's own message handling, so the pen is recoloured and the menus are
    // told; the fifth number gives an alpha of 0.
    HandleMessage("changecolor_255_0_0_0", nullptr, verifyMode, isValid);
    Notify("mtp toobj_scrollmenucolors_toobj_colordisplay_fillcolor_" + ColourTriple() + "_" +
           std::to_string(m_nAlpha));
    m_nPenWidth = m_nPenHeight = kStartFootprint;
    // No undo steps exist, and painting waits for EditOn or a tool message.
    m_nUndoIndex = m_nUndoCount = 0;
    m_bEditing = false;
}

void CanvasObject::TurnOff() {
    // The base is turned off first; the save itself may be skipped.
    TypedGameObject::TurnOff();
    SaveCanvas();
}

void CanvasObject::Release(bool finalRelease) {
    // Placed objects hold the canvas as their parent.
    for (const auto& placed : m_cPlacedObjects.Snapshot()) {
        // Each placed object is released without the final flag before the list is emptied and the
        // held object dropped.
        placed.value->Release(false);
    }
    m_cPlacedObjects.Clear();
    m_ptrHeldObject.reset();
    TypedGameObject::Release(finalRelease);
}

void CanvasObject::SaveCanvas() {
    // The global canvas's file is the blank canvas every reset copies; the
    // clipboard's contents must never become it. A canvas of a game reset
    // since must not write the old painting over its blanked file.
    if (!m_ptrCanvasTextureDD || EqualsIgnoreCase(ObjectName(), "GlobalCanvas") ||
        m_nGameResets != Tables().gameResets) {
        return;
    }
    SaveCanvasSurface(*m_ptrCanvasTextureDD, ObjectName());
}

void CanvasObject::Notify(const std::string& message) {
    bool verifyMode = false;
    bool isValid = false;
    // The verify and valid flags the parent sets are discarded.
    NotifyParent(message, verifyMode, isValid);
}

std::string CanvasObject::ColourTriple() const {
    return std::to_string(m_nRed) + "_" + std::to_string(m_nGreen) + "_" + std::to_string(m_nBlue);
}

std::int16_t CanvasObject::NumberWord(const Message& message, std::size_t index) const {
    const Int16Reading reading = ReadInt16(message.Word(index), Rounding::HalfEven);
    if (reading.problem != NumberProblem::None) {
        ReportWarning("The message \"" + message.Text() + "\" to the canvas " + ObjectName() +
                      ": \"" + message.Word(index) + "\" is " +
                      DescribeNumberProblem(reading.problem));
    }
    // The reading's value is returned even after a warning, so callers get whatever ReadInt16
    // produced.
    return reading.value;
}

void CanvasObject::HandleMessage(const Message& message, const GameObjectPtr& child,
                                 bool& verifyMode, bool& isValid) {
    // Words are matched case-insensitively anywhere in the text, so a message holding both
    // "EditOn" and "undo" only turns editing on.
    const auto has = [&message](std::string_view word) {
        return ContainsIgnoreCase(message.Text(), word);
    };
    const auto needs = [&](std::size_t words, const char* what) {
        // True when the message has the verb plus at least the given count of words;
        // "changecolor_1_2" has 3 words, so needs(3) rejects it.
        if (message.WordCount() > words) {
            return true;
        }
        ReportWarning("The message \"" + message.Text() + "\" to the canvas " + ObjectName() +
                      " lacks " + what + "; it is ignored");
        return false;
    };
    // The first of these words the message holds decides.
    if (has("changecolor")) {
        if (needs(3, "a red, green and blue")) {
            ChangeColor(message);
        }
    } else if (has("updatecursor")) {
        Notify("paintcursor_" + ColourTriple());
    } else if (has("cpsheight") || has("cpswidth")) {
        // A message naming both sizes sets the height.
        const bool width = !has("cpsheight");
        if (!needs(1, "a size")) {
            return;
        }
        const Int16Reading size = ReadInt16(message.Word(1), Rounding::HalfEven);
        // Out-of-range or unreadable sizes leave the pen as it is; "cpswidth_600" is refused.
        if (size.problem != NumberProblem::None || size.value < 1 || size.value > kSide) {
            ReportWarning("The message \"" + message.Text() + "\" to the canvas " + ObjectName() +
                          " asks for a size that is not a whole number of 1..512; it is ignored");
            return;
        }
        (width ? m_nPenWidth : m_nPenHeight) = size.value;
        // Only width changes update the cursor, and not in fill mode, which keeps the fill cursor.
        if (width && m_ptrPen && !m_bFloodFillMode) {
            UpdatePenCursor(m_ptrPen->m_strName);
        }
    } else if (has("hideborder") || has("showborder")) {
        if (m_ptrBorder) {
            // A message holding both words hides the border.
            m_ptrBorder->SetVisible(has("showborder") && !has("hideborder"));
        }
    } else if (has("EditOn")) {
        m_bEditing = true;
    } else if (has("EditOff")) {
        m_bEditing = false;
    } else if (has("floodfill")) {
        SetFloodFill(message);
    } else if (has("pastefromcanvas")) {
        PasteFromCanvas();
    } else if (has("createobject")) {
        CreatePlacedObject(message.Word(1));
    } else if (has("changepen")) {
        if (needs(1, "a pen name")) {
            ChangePen(message.Word(1));
        }
    } else if (has("undo")) {
        // Undo also turns painting on.
        m_bEditing = true;
        PopUndo();
    } else if (has("background")) {
        if (needs(1, "a picture name")) {
            PaintBackground(message.Word(1));
        }
    } else {
        TypedGameObject::HandleMessage(message, child, verifyMode, isValid);
    }
}

void CanvasObject::ChangeColor(const Message& message) {
    const auto channel = [&](std::size_t index) {
        const std::int16_t value = NumberWord(message, index);
        if (value < 0 || value > 255) {
            ReportWarning("The message \"" + message.Text() + "\" to the canvas " + ObjectName() +
                          ": the colour value " + std::to_string(value) + " is held to 0..255");
        }
        // Values are held to 0..255, so 300 gives 255 and -5 gives 0.
        return static_cast<std::uint8_t>(std::clamp<std::int16_t>(value, 0, 255));
    };
    m_nRed = channel(1);
    m_nGreen = channel(2);
    m_nBlue = channel(3);
    // Alpha is read only when a fifth word is present; otherwise it is 0.
    m_nAlpha = message.WordCount() > 4 ? channel(4) : 0;
    RecolorPen();
    Notify("toobj_scrollmenustamps_totype_tool_changebitmapcolor_" + ColourTriple());
    Notify("toobj_scrollmenupens_totype_tool_changebitmapcolor_" + ColourTriple());
}

void CanvasObject::SetFloodFill(const Message& message) {
    m_bEditing = true;
    // Any word other than "on", or none at all, turns fill mode off; the fill cursor is only sent
    // when it is turned on.
    m_bFloodFillMode = EqualsIgnoreCase(message.Word(1), "on");
    if (m_bFloodFillMode) {
        Notify("cursor_floodfillsmall");
        Notify("paintcursor_" + ColourTriple());
    }
}

void CanvasObject::ChangePen(const std::string& name) {
    // Painting is turned on even when no pen of the name exists.
    m_bEditing = true;
    bool found = false;
    // Every entry of the name is chosen in turn, so a stamp named like a pen wins.
    for (const std::shared_ptr<PenTexture>& pen : Graphics().g_aPenTextures) {
        if (!EqualsIgnoreCase(pen->m_strName, name)) {
            continue;
        }
        found = true;
        m_ptrPen = pen;
        // An eraser is neither recoloured nor given a new cursor.
        if (!pen->m_bIsEraser) {
            RecolorPen();
            UpdatePenCursor(name);
        }
    }
    if (!found) {
        ReportWarning("The canvas " + ObjectName() + " is asked for the pen \"" + name +
                      "\", which no pen or stamp has; the pen is kept");
    }
}

void CanvasObject::UpdatePenCursor(const std::string& name) {
    std::string cursor = "cursor_" + name;
    if (ContainsIgnoreCase(name, "stamp") || ContainsIgnoreCase(name, "pen")) {
        // The suffix depends on the width only: 16 gives Small, 32 gives Med, and any other width
        // gives no suffix, so "bigpen" at 16 gives "cursor_bigpenSmall".
        if (m_nPenWidth == 16) {
            cursor += "Small";
        } else if (m_nPenWidth == 32) {
            cursor += "Med";
        }
    }
    Notify(cursor);
    Notify("paintcursor_" + ColourTriple());
}

void CanvasObject::PasteFromCanvas() {
    Notify("totype_invention_getcoords");
    const ObjectTables& tables = Tables();
    m_nSurfaceWidth = m_nSurfaceHeight = kSide;
    // Pasting uses a fixed 510 by 465 view at (125, 5); the fill and the background copy are
    // limited to it afterwards.
    m_nViewWidth = 510;
    m_nViewHeight = 465;
    m_nCanvasX = 125;
    m_nCanvasY = 5;
    const double offsetX = std::max(0.0, (kSide - tables.g_nCoordWidth) / 2.0);
    const double offsetY = std::max(0.0, RoundHalfEven((kSide - tables.g_nCoordHeight) / 2.0));
    char patientX[32];
    // The X offset may end in .5, and %.10g keeps it: an offset of 105.5 sends 230.5. The Y offset
    // is already whole.
    std::snprintf(patientX, sizeof patientX, "%.10g", offsetX + 125);
    Notify("totype_patient_setcoords_" + std::string(patientX) + "_" +
           std::to_string(static_cast<int>(offsetY) + 5));
    Notify("showtype_patient");
    if (m_ptrBorder) {
        // Kept 2 pixels left of the canvas, as TurnOn places it.
        m_ptrBorder->SetXpos(123);
        m_ptrBorder->SetYpos(5);
    }
    const auto* global = dynamic_cast<const CanvasObject*>(tables.g_ptrGlobalCanvas.get());
    // When the global canvas is no CanvasObject or has no picture, nothing is copied and this
    // canvas keeps its own picture.
    if (global != nullptr && global->m_ptrCanvasTextureDD) {
        // A copy, in case this canvas is the global one: clearing would lose the source.
        const std::shared_ptr<Surface> source =
            global->m_ptrCanvasTextureDD->Clone(PixelFormat::Xrgb8888);
        // CopyToCanvas clears to the key colour first, so the whole picture is replaced.
        CopyToCanvas(*source, {0, 0, kSide, kSide}, 0, 0);
    }
}

void CanvasObject::UpdateGameObject(std::int16_t x, std::int16_t y, std::string_view action) {
    // The actions are the canvas's own: the inner object never sees them.
    if (!m_bEditing) {
        return;
    }
    // The actions are matched as words anywhere in the action text.
    if (ContainsIgnoreCase(action, "click")) {
        Click(x, y);
    } else if (ContainsIgnoreCase(action, "drag")) {
        Drag(x, y);
    }
}

void CanvasObject::Click(std::int16_t x, std::int16_t y) {
    // Strict bounds that reach half a pen short of the view's right and bottom edges: with a
    // canvas X of 125, a view of 510 and a pen of 32, only 125 < x < 619 paints.
    const double right = m_nCanvasX + m_nViewWidth - m_nPenWidth / 2.0;
    const double bottom = m_nCanvasY + m_nViewHeight - m_nPenHeight / 2.0;
    const float canvasX = static_cast<float>(x - m_nCanvasX);
    const float canvasY = static_cast<float>(y - m_nCanvasY);
    if (m_nCanvasX < x && x < right && m_nCanvasY < y && y < bottom) {
        bool verifyMode = false;
        bool isValid = false;
        Interpret("runsound highlight", verifyMode, isValid);
        // A snapshot is taken before every click inside the view, even one that only drops the
        // held object, so each click is one undo step.
        PushUndo();
        if (m_ptrHeldObject) {
            m_ptrHeldObject.reset();
        } else if (m_bFloodFillMode) {
            // The seed is offset to the fill cursor's point, the eraser is centred on the mouse,
            // and pens and stamps use a fixed offset of (16, 8) whatever their size.
            FloodFill(canvasX - 8, canvasY - 4);
        } else if (m_ptrPen && m_ptrPen->m_bIsEraser) {
            DrawFill(canvasX - static_cast<float>(m_nPenWidth) / 2,
                     canvasY - static_cast<float>(m_nPenHeight) / 2);
        } else {
            DrawFill(canvasX - 16, canvasY - 8);
        }
    }
    GameObjectPtr hit;
    // Clicks anywhere, inside the view or not, are tested against placed objects; when several are
    // hit, the last one in snapshot order is removed.
    for (const auto& placed : m_cPlacedObjects.Snapshot()) {
        if (placed.value->AreWeOnTheObject(SaturateInt16(std::int64_t{x} - m_nCanvasX),
                                           SaturateInt16(std::int64_t{y} - m_nCanvasY))) {
            hit = placed.value;
        }
    }
    if (hit) {
        hit->SetVisible(false);
        hit->TurnOff();
        for (const auto& placed : m_cPlacedObjects.Snapshot()) {
            if (placed.value == hit) {
                m_cPlacedObjects.Remove(placed.key);
            }
        }
        if (hit == m_ptrHeldObject) {
            m_ptrHeldObject.reset();
        }
        hit->Release(false);
    }
}

void CanvasObject::Drag(std::int16_t x, std::int16_t y) {
    // Fill mode and stamps print only on clicks.
    if (m_bFloodFillMode || (m_ptrPen && m_ptrPen->m_bIsStamp)) {
        return;
    }
    const float canvasX = static_cast<float>(x - m_nCanvasX) - 16;
    const float canvasY = static_cast<float>(y - m_nCanvasY) - 8;
    // Drag prints take no undo snapshot, so one undo takes away the click and the whole stroke
    // after it; DrawFill drops any print that does not fit.
    DrawFill(canvasX, canvasY);
    if (m_ptrHeldObject) {
        // The held object follows the same offset point the pen prints at.
        m_ptrHeldObject->SetXpos(WholeHalfEven(canvasX));
        m_ptrHeldObject->SetYpos(WholeHalfEven(canvasY));
    }
}

void CanvasObject::RefreshDirectXDD(Surface& surface, std::int32_t offsetX, std::int32_t offsetY) {
    DrawCanvas(surface, offsetX, offsetY);
    // The border is drawn after the canvas, so it lies on top of it.
    if (m_ptrBorder && m_ptrBorder->Visible()) {
        m_ptrBorder->RefreshDirectXDD(surface, offsetX, offsetY);
    }
}

void CanvasObject::Refresh(Surface& surface, std::int32_t offsetX, std::int32_t offsetY) {
    DrawCanvas(surface, offsetX, offsetY);
    if (m_ptrBorder && m_ptrBorder->Visible()) {
        m_ptrBorder->Refresh(surface, offsetX, offsetY);
    }
}

// The shown part at the canvas's own place; the offsets move only the border.
void CanvasObject::DrawCanvas(Surface& surface, std::int32_t /*offsetX*/,
                              std::int32_t /*offsetY*/) {
    if (!Visible() || !m_ptrCanvasTextureDD) {
        return;
    }
    // Drawn keyed, so the key-coloured pixels let the scene show through.
    surface.Blit(*m_ptrCanvasTextureDD, {0, 0, m_nViewWidth, m_nViewHeight}, m_nCanvasX, m_nCanvasY,
                 true);
}

}  // namespace oppelby
