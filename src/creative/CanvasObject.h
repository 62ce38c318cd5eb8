// The canvas the child paints on: a 512 by 512 picture over the scene, on
// which pens draw strokes, stamps print, the eraser makes holes, a flood
// fill paints areas and up to five steps can be undone. Its key-coloured
// pixels let the scene show through. The picture is saved when the canvas
// is turned off and read back when it is loaded, so paintings last between
// runs. The global canvas "GlobalCanvas" is the clipboard between screens.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "creative/CanvasFloodFill.h"
#include "objects/CanvasTarget.h"
#include "objects/TypedGameObject.h"
#include "render/PenTexture.h"

namespace oppelby {

class CanvasObject : public TypedGameObject, public CanvasTarget {
public:
    void LoadObject(const ObjectLoadArguments& arguments, std::int16_t& width,
                    std::int16_t& height) override;
    void TurnOn() override;
    void TurnOff() override;
    void Release(bool finalRelease) override;
    void HandleMessage(const Message& message, const GameObjectPtr& child, bool& verifyMode,
                       bool& isValid) override;
    void UpdateGameObject(std::int16_t x, std::int16_t y, std::string_view action) override;
    void RefreshDirectXDD(Surface& surface, std::int32_t offsetX, std::int32_t offsetY) override;
    // The plain window back-end draws the canvas keyed too: it is the child's painting.
    void Refresh(Surface& surface, std::int32_t offsetX, std::int32_t offsetY) override;

    // One print of the current pen, stamp or eraser at canvas position (x, y).
    void DrawFill(float x, float y);
    // Fills the area around the seed (canvas position) with the current colour.
    void FloodFill(float x, float y);
    void CopyToCanvas(const Surface& source, const PixelRect& sourceRect, double xpos,
                      double ypos) override;

    // The picture; other canvases read it when they paste.
    std::shared_ptr<Surface> m_ptrCanvasTextureDD;

    // What the canvas is doing (tests, tools).
    std::int16_t CanvasX() const { return m_nCanvasX; }
    std::int16_t CanvasY() const { return m_nCanvasY; }
    std::int16_t ViewWidth() const { return m_nViewWidth; }
    std::int16_t ViewHeight() const { return m_nViewHeight; }
    std::int16_t PenWidth() const { return m_nPenWidth; }
    std::int16_t PenHeight() const { return m_nPenHeight; }
    bool Editing() const { return m_bEditing; }
    bool FloodFillMode() const { return m_bFloodFillMode; }
    RgbColor Colour() const { return {m_nRed, m_nGreen, m_nBlue}; }
    std::int16_t UndoIndex() const { return m_nUndoIndex; }
    std::int16_t UndoCount() const { return m_nUndoCount; }
    const std::shared_ptr<PenTexture>& Pen() const { return m_ptrPen; }
    const ObjectList& PlacedObjects() const { return m_cPlacedObjects; }
    const GameObjectPtr& HeldObject() const { return m_ptrHeldObject; }

private:
    void Notify(const std::string& message);
    std::string ColourTriple() const;
    void ChangeColor(const Message& message);
    void ChangePen(const std::string& name);
    void RecolorPen();
    void UpdatePenCursor(const std::string& name);
    void SetFloodFill(const Message& message);
    void PasteFromCanvas();
    void PaintBackground(const std::string& pictureName);
    void CreatePlacedObject(const std::string& kind);
    void Click(std::int16_t x, std::int16_t y);
    void Drag(std::int16_t x, std::int16_t y);
    void ClearUndoBuffers();
    void PushUndo();
    void PopUndo();
    void SaveCanvas();
    void DrawCanvas(Surface& surface, std::int32_t offsetX, std::int32_t offsetY);
    // A whole number word of the message, reported when it is not one.
    std::int16_t NumberWord(const Message& message, std::size_t index) const;

    std::shared_ptr<PenTexture> m_ptrPen;
    std::uint8_t m_nRed = 0;
    std::uint8_t m_nGreen = 0;
    std::uint8_t m_nBlue = 0;
    std::uint8_t m_nAlpha = 0;
    bool m_bFloodFillMode = false;
    std::int16_t m_nUndoIndex = 0;
    std::int16_t m_nUndoCount = 0;
    GameObjectPtr m_ptrBorder;
    std::int16_t m_nCanvasX = 0;
    std::int16_t m_nCanvasY = 0;
    std::int16_t m_nSurfaceWidth = 512;
    std::int16_t m_nSurfaceHeight = 512;
    std::int16_t m_nViewWidth = 512;
    std::int16_t m_nViewHeight = 512;
    ObjectList m_cPlacedObjects;
    GameObjectPtr m_ptrHeldObject;
    std::int16_t m_nPenWidth = 32;
    std::int16_t m_nPenHeight = 32;
    bool m_bEditing = false;
    // The fill keeps the seed colour and the map of pixels it painted.
    CanvasFloodFill m_floodFill;
    // The game reset the picture was loaded in; a picture of a game since
    // reset is never saved, and is read again from its blanked file.
    std::uint32_t m_nGameResets = 0;
    // The placed objects are numbered so each has its own key.
    std::uint32_t m_nPlacedCount = 0;
};

}  // namespace oppelby
