// The canvas's painting: prints of pens, stamps and the eraser, the flood
// fill, recolouring the pens, the undo snapshots, copies onto the canvas and
// the objects placed on it.
#include <algorithm>
#include <cstring>

#include "core/NumberRules.h"
#include "core/RandomService.h"
#include "core/TextCompare.h"
#include "creative/CanvasObject.h"
#include "data/CanvasFiles.h"
#include "data/DataFiles.h"
#include "data/DataReport.h"
#include "objects/ObjectFactory.h"
#include "render/GraphicsState.h"

namespace oppelby {
namespace {

// The key colour: blits that key skip it, clearing and undo slots are filled with it, and pen
// recolouring leaves it alone.
constexpr std::uint32_t kKeyPixel = 0x00C8C8C8;
constexpr std::string_view kPlacedObjectHeader = "\\Info\\Introscreen\\orangepaint.txt";

int WholeHalfEven(double value) {
    // Held to ±1e9 before the int conversion, so huge values cannot overflow.
    return static_cast<int>(std::clamp(RoundHalfEven(value), -1.0e9, 1.0e9));
}

// Slots are numbered from 1; 0 or a number past the list gives null.
std::shared_ptr<Surface> UndoSurface(std::int16_t slot) {
    const auto& buffers = Graphics().g_aUndoBuffers;
    if (slot < 1 || static_cast<std::size_t>(slot) > buffers.size()) {
        return nullptr;
    }
    const auto& buffer = buffers[static_cast<std::size_t>(slot) - 1];
    return buffer ? buffer->m_ptrPenTextureDD : nullptr;
}

}  // namespace

void CanvasObject::DrawFill(float x, float y) {
    if (!m_ptrPen || !m_ptrPen->m_ptrPenTextureDD || !m_ptrCanvasTextureDD) {
        return;
    }
    const PixelRect target{WholeHalfEven(x), WholeHalfEven(y), m_nPenWidth, m_nPenHeight};
    const Surface& canvas = *m_ptrCanvasTextureDD;
    // The whole print must fit: a 32-wide print at x 490 on a 512-wide picture reaches 522 and is
    // dropped rather than clipped.
    const bool inside = target.x >= 0 && target.y >= 0 && target.width > 0 && target.height > 0 &&
                        target.x + target.width <= canvas.Width() &&
                        target.y + target.height <= canvas.Height();
    if (!inside) {
        return;
    }
    // Pens and stamps print their shape only; the eraser's key colour clears.
    m_ptrCanvasTextureDD->StretchBlit(*m_ptrPen->m_ptrPenTextureDD,
                                      {0, 0, m_ptrPen->m_nWidth, m_ptrPen->m_nHeight}, target,
                                      !m_ptrPen->m_bIsEraser);
}

void CanvasObject::FloodFill(float x, float y) {
    if (!m_ptrCanvasTextureDD) {
        return;
    }
    Surface& canvas = *m_ptrCanvasTextureDD;
    // The fill is limited to the view, so after pasting it cannot reach past 510 by 465.
    const FillPixels area{canvas.Pixels(), static_cast<std::size_t>(canvas.Pitch()),
                          std::min<int>(m_nViewWidth, canvas.Width()),
                          std::min<int>(m_nViewHeight, canvas.Height())};
    m_floodFill.Fill(area, WholeHalfEven(x), WholeHalfEven(y), Colour());
}

void CanvasObject::RecolorPen() {
    if (!m_ptrPen || !m_ptrPen->m_ptrPenTextureDD) {
        return;
    }
    Surface& pen = *m_ptrPen->m_ptrPenTextureDD;
    const std::uint32_t colour =
        std::uint32_t{m_nRed} << 16 | std::uint32_t{m_nGreen} << 8 | m_nBlue;
    const int columns = std::min<int>(m_ptrPen->m_nWidth, pen.Width());
    const int rows = std::min<int>(m_ptrPen->m_nHeight, pen.Height());
    for (int y = 0; y < rows; ++y) {
        std::uint8_t* row =
            pen.Pixels() + static_cast<std::size_t>(y) * static_cast<std::size_t>(pen.Pitch());
        for (int x = 0; x < columns; ++x) {
            std::uint32_t pixel;
            std::memcpy(&pixel, row + static_cast<std::size_t>(x) * 4, sizeof pixel);
            // The top byte is ignored when comparing and kept when writing; every pixel that is
            // not the key colour takes the RGB colour.
            if ((pixel & 0x00FFFFFF) != kKeyPixel) {
                pixel = (pixel & 0xFF000000) | colour;
                std::memcpy(row + static_cast<std::size_t>(x) * 4, &pixel, sizeof pixel);
            }
        }
    }
}

void CanvasObject::ClearUndoBuffers() {
    for (const auto& slot : Graphics().g_aUndoBuffers) {
        if (slot && slot->m_ptrPenTextureDD) {
            slot->m_ptrPenTextureDD->Fill(kKeyPixel);
        }
    }
}

void CanvasObject::PushUndo() {
    // A ring of five slots: index 0 or 5 moves to 1, and the count stops at 5, so the sixth push
    // overwrites the oldest step.
    m_nUndoIndex = static_cast<std::int16_t>(m_nUndoIndex % 5 + 1);
    m_nUndoCount = std::min<std::int16_t>(static_cast<std::int16_t>(m_nUndoCount + 1), 5);
    const std::shared_ptr<Surface> slot = UndoSurface(m_nUndoIndex);
    if (slot && m_ptrCanvasTextureDD) {
        // The slot is cleared first because the keyed copy skips key pixels; otherwise an older
        // painting would remain where the canvas is clear.
        slot->Fill(kKeyPixel);
        slot->Blit(*m_ptrCanvasTextureDD, {0, 0, kCanvasSide, kCanvasSide}, 0, 0, true);
    }
}

void CanvasObject::PopUndo() {
    if (m_nUndoCount == 0) {
        return;
    }
    --m_nUndoCount;
    const std::shared_ptr<Surface> slot = UndoSurface(m_nUndoIndex);
    if (slot && m_ptrCanvasTextureDD) {
        // Unkeyed, so cleared areas come back too; the index then steps back, from 1 to 5. After
        // three pushes (index 3, count 3), one undo restores slot 3 and leaves index 2 and count
        // 2.
        m_ptrCanvasTextureDD->Blit(*slot, {0, 0, kCanvasSide, kCanvasSide}, 0, 0, false);
    }
    m_nUndoIndex = static_cast<std::int16_t>(m_nUndoIndex == 1 ? 5 : m_nUndoIndex - 1);
}

void CanvasObject::CopyToCanvas(const Surface& source, const PixelRect& sourceRect, double xpos,
                                double ypos) {
    if (!m_ptrCanvasTextureDD) {
        return;
    }
    // Anything the source rectangle does not cover ends up as the key colour.
    m_ptrCanvasTextureDD->Fill(kKeyPixel);
    m_ptrCanvasTextureDD->Blit(source, sourceRect, WholeHalfEven(xpos), WholeHalfEven(ypos), true);
}

void CanvasObject::PaintBackground(const std::string& pictureName) {
    const std::shared_ptr<PictureReference> picture = FindGlobalPicture(pictureName);
    if (!picture || !picture->m_ptrPictureDD) {
        ReportWarning("The canvas " + ObjectName() + " is asked for the background \"" +
                      pictureName + "\", which no global picture has; nothing is copied");
        return;
    }
    if (m_ptrCanvasTextureDD) {
        // Laid keyed over the current picture without clearing it, from the picture's top-left
        // corner, view-sized.
        m_ptrCanvasTextureDD->Blit(*picture->m_ptrPictureDD, {0, 0, m_nViewWidth, m_nViewHeight}, 0,
                                   0, true);
    }
}

void CanvasObject::CreatePlacedObject(const std::string& kind) {
    if (!EqualsIgnoreCase(kind, "test")) {
        return;
    }
    GameObjectPtr placed =
        CreateGameObject(DataPath(kPlacedObjectHeader), DrawingSurface(), Derived());
    if (!placed) {
        return;
    }
    placed->SetXpos(static_cast<std::int16_t>(WholeHalfEven(Random().Next() * 300)));
    placed->SetYpos(static_cast<std::int16_t>(WholeHalfEven(Random().Next() * 300)));
    placed->SetVisible(true);
    placed->TurnOn();
    // Keys count up from 1, so each placed object gets its own key; the new object is held, so
    // drags move it until a click drops it.
    m_cPlacedObjects.Add(std::to_string(++m_nPlacedCount), placed);
    m_ptrHeldObject = placed;
}

}  // namespace oppelby
