// A canvas named "painting" loaded in a data root of its own, with a pen
// ("redpen", 8 x 8, a black square in a key-coloured frame), a stamp ("star",
// the same shape), an eraser (all key colour) and five blank undo slots,
// under a recording parent. The canvas is not turned on.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "creative/CanvasObject.h"
#include "data/CanvasFiles.h"
#include "objects/ObjectTables.h"
#include "render/GraphicsState.h"
#include "support/ObjectFixture.h"

namespace oppelby::testing {

inline constexpr std::uint32_t kKey = 0x00C8C8C8;

class CanvasFixture : public ObjectFixture {
protected:
    void SetUp() override {
        ObjectFixture::SetUp();
        AddPen("redpen", false, false);
        AddPen("star", true, false);
        AddPen("eraser", false, true);
        for (auto& slot : Graphics().g_aUndoBuffers) {
            slot = std::make_shared<PenTexture>();
            slot->m_ptrPenTextureDD = Blank();
        }
        m_root.WriteFile("Info/GlobalReferences/Canvas/README.txt", "paintings\r\n");
        m_ptrCanvas = MakeCanvas("painting");
    }

    static std::shared_ptr<Surface> Blank() {
        auto surface = Surface::Create(kCanvasSide, kCanvasSide, PixelFormat::Xrgb8888);
        surface->Fill(kKey);
        surface->SetColorKey(kKey);
        return surface;
    }

    std::shared_ptr<PenTexture> AddPen(const std::string& name, bool stamp, bool eraser) {
        auto pen = std::make_shared<PenTexture>();
        pen->m_strName = name;
        pen->m_bIsStamp = stamp;
        pen->m_bIsEraser = eraser;
        pen->m_nWidth = pen->m_nHeight = 8;
        pen->m_ptrPenTextureDD = Surface::Create(8, 8, PixelFormat::Xrgb8888);
        pen->m_ptrPenTextureDD->Fill(kKey);
        if (!eraser) {
            pen->m_ptrPenTextureDD->FillRect({1, 1, 6, 6}, 0);
        }
        pen->m_ptrPenTextureDD->SetColorKey(kKey);
        Graphics().g_aPenTextures.push_back(pen);
        return pen;
    }

    std::shared_ptr<CanvasObject> MakeCanvas(const std::string& name) {
        return MakeObject<CanvasObject>(name, "canvasobject", "Info/Paint/" + name, {{"default"}});
    }

    // Turns the canvas on as if the patient stood at (x, y), sized width by height.
    void TurnOnAt(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height) {
        Tables().g_nCoordX = x;
        Tables().g_nCoordY = y;
        Tables().g_nCoordWidth = width;
        Tables().g_nCoordHeight = height;
        m_ptrCanvas->TurnOn();
        m_ptrTop->messages.clear();
    }

    void Send(const std::string& message) {
        bool verifyMode = false;
        bool isValid = false;
        m_ptrCanvas->HandleMessage(message, nullptr, verifyMode, isValid);
    }

    std::uint32_t Pixel(int x, int y) const {
        return m_ptrCanvas->m_ptrCanvasTextureDD->GetPixel(x, y);
    }
    void Paint(const PixelRect& rect, std::uint32_t pixel) {
        m_ptrCanvas->m_ptrCanvasTextureDD->FillRect(rect, pixel);
    }
    // How many pixels of the canvas are not the key colour.
    int PaintedCount() const {
        int count = 0;
        for (int y = 0; y < kCanvasSide; ++y) {
            for (int x = 0; x < kCanvasSide; ++x) {
                count += Pixel(x, y) != kKey ? 1 : 0;
            }
        }
        return count;
    }

    std::shared_ptr<CanvasObject> m_ptrCanvas;
};

}  // namespace oppelby::testing
