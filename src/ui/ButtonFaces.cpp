/*
 * Loads a dialog button's normal and hover bitmaps from the data folder. Each one that does not
 * resolve or cannot be read is reported, and a rounded face with the button's label is drawn in
 * its place, in the normal or the highlighted look.
 */
#include "ui/ButtonFaces.h"

#include <algorithm>
#include <cmath>

#include "data/DataFiles.h"
#include "data/DataReport.h"

namespace oppelby {
namespace {

constexpr std::string_view kFaceFolder = "\\Info\\Dialogs\\";

struct FaceLook {
    RgbColor face;
    RgbColor edge;
    RgbColor text;
};

constexpr FaceLook kNormalLook{{40, 80, 170}, {20, 40, 100}, {255, 255, 255}};
constexpr FaceLook kHighlightedLook{{250, 200, 40}, {170, 110, 0}, {0, 0, 128}};

// A rounded button with the label in the middle, as large as the label allows.
std::shared_ptr<Surface> DrawPlainFace(const ButtonFaceSpec& button, const FaceLook& look,
                                       DialogFonts& fonts) {
    // Each side is at least 8 pixels, so a spec of 0 by 0 still gives an 8 by 8 face.
    std::shared_ptr<Surface> face = Surface::Create(
        std::max(button.width, 8), std::max(button.height, 8), PixelFormat::Xrgb8888);
    if (!face) {
        return nullptr;
    }
    const int width = face->Width();
    const int height = face->Height();
    // The face is filled with the transparent colour and keyed on it, so pixels left outside the
    // rounded shape show through.
    face->Fill(face->MapRgb(kTransparentColor));
    face->SetColorKey(face->MapRgb(kTransparentColor));
    // Example: on a 32 by 32 face the corner radius is 6 and the border is 2.
    const int corner = std::min(width, height) / 5;
    const std::uint32_t edge = face->MapRgb(look.edge);
    const std::uint32_t fill = face->MapRgb(look.face);
    const int border = std::max(2, std::min(width, height) / 16);
    for (int y = 0; y < height; ++y) {
        // The corners are cut off along a quarter circle.
        const int fromCorner = std::max({corner - y, y - (height - 1 - corner), 0});
        const int inset =
            corner - static_cast<int>(
                         std::sqrt(static_cast<double>(corner * corner - fromCorner * fromCorner)));
        face->FillRect({inset, y, width - 2 * inset, 1}, edge);
        if (y >= border && y < height - border) {
            const int inner = std::max(inset, border);
            // Rows with an inset are pulled in by a further border on each side, so the edge
            // colour shows as a band along the curve. Middle rows are inset by the border only.
            face->FillRect({inner + (inset > 0 ? border : 0), y,
                            width - 2 * (inner + (inset > 0 ? border : 0)), 1},
                           fill);
        }
    }
    // Starts at 40% of the height, clamped to 8–22 points (12.8 for a 32-high face). It then
    // shrinks one point at a time until the label fits within the width less four borders,
    // stopping at 8 even if the label still overflows.
    FontSpec labelFont{"Arial", std::clamp(height * 0.4, 8.0, 22.0), true};
    while (labelFont.points > 8.0 &&
           fonts.TextWidth(labelFont, button.label) > width - 4 * border) {
        labelFont.points -= 1.0;
    }
    const int textWidth = fonts.TextWidth(labelFont, button.label);
    const int textHeight = fonts.LineHeight(labelFont);
    // The label is centred with integer halves; a label wider than the face gets a negative x.
    fonts.DrawLine(*face, labelFont, button.label, (width - textWidth) / 2,
                   (height - textHeight) / 2, look.text);
    return face;
}

std::shared_ptr<Surface> LoadFace(const std::string& file, const ButtonFaceSpec& button,
                                  const FaceLook& look, DialogFonts& fonts) {
    const std::string path = DataPath(std::string(kFaceFolder) + file);
    const Resolution where = ResolveDataPath(path, FileAccess::Read);
    std::string error = "the file is missing";
    if (where.Ok()) {
        if (auto picture = Surface::Load(where.path, PixelFormat::Xrgb8888, &error)) {
            return picture;
        }
    }
    // When the path does not resolve, the report says the file is missing.
    ReportDataProblem(path, 0,
                      "the button picture cannot be read (" + error + "); a plain button is drawn");
    return DrawPlainFace(button, look, fonts);
}

}  // namespace

ButtonFacePair LoadButtonFaces(const ButtonFaceSpec& button, DialogFonts& fonts) {
    // The two faces are loaded independently, so one can be the bitmap and the other a drawn face.
    return {LoadFace(button.file + ".bmp", button, kNormalLook, fonts),
            LoadFace(button.file + "_hover.bmp", button, kHighlightedLook, fonts)};
}

ButtonFaceSpec MinimizeButtonFaces() {
    return {"minimize", "_", 32, 32};
}

ButtonFaceSpec HelpButtonFaces() {
    return {"help", "?", 32, 32};
}

ButtonFaceSpec CloseButtonFaces() {
    return {"close", "X", 32, 32};
}

}  // namespace oppelby
