// The pictures of the dialogs' buttons: each button's normal and
// highlighted face are bitmaps in the title's "\Info\Dialogs" folder, named
// after the button ("play.bmp" and "play_hover.bmp"). A missing or
// unreadable face is reported with its file and a plain face with the
// button's label is drawn in its place, so the dialog still works.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/Surface.h"
#include "ui/DialogFonts.h"

namespace oppelby {

struct ButtonFaceSpec {
    std::string file;   // "play": the faces "play.bmp" and "play_hover.bmp"
    std::string label;  // written on a face drawn in place of a missing one
    int width = 0;      // of a face drawn in place of a missing one
    int height = 0;
};

struct ButtonFacePair {
    std::shared_ptr<Surface> normal;
    std::shared_ptr<Surface> highlighted;
};

ButtonFacePair LoadButtonFaces(const ButtonFaceSpec& button, DialogFonts& fonts);

// The title buttons every dialog shares, 32 by 32 pixels.
ButtonFaceSpec MinimizeButtonFaces();
ButtonFaceSpec HelpButtonFaces();
ButtonFaceSpec CloseButtonFaces();

}  // namespace oppelby
