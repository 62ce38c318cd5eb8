// The addresses the start windows' links open, and the look every dialog
// of the start shares: the orange background with navy texts, the fonts of
// the address labels and the size of the large buttons.
#pragma once

#include <memory>
#include <string>

#include "core/ColorHex.h"
#include "platform/Platform.h"
#include "ui/DialogFonts.h"
#include "ui/PictureDialog.h"

namespace oppelby {

struct DialogLinks {
    std::string makerName;
    std::string makerWebSite;    // opened by the prompt's web-address label
    std::string productWebPage;  // opened by the prompt's web button and the options' label
    std::string supportAddress;  // a mail to it is started by the support labels
};

inline constexpr RgbColor kDialogBackground{255, 192, 128};
inline constexpr RgbColor kDialogText{0, 0, 128};
inline constexpr int kLargeButtonWidth = 300;
inline constexpr int kLargeButtonHeight = 64;

inline FontSpec AddressFont() {
    return {"Arial", 9, true};
}
inline FontSpec DialogTitleFont() {
    return {"Arial", 20.25, true};
}

// A dialog of the start in the shared look, its OK button (faces okButton and
// okButton + 1) centred at okTop and the title buttons (close at closeButton)
// in its corner; nothing when the window cannot be made (reported).
std::unique_ptr<PictureDialog> CreateOkDialog(Platform& platform, const AppWindowStyle& style,
                                              std::shared_ptr<DialogFonts> fonts, int okButton,
                                              int closeButton, int okTop);

// Opens a web address or starts a mail through the platform.
void OpenWebAddress(const std::string& address);
void StartMailTo(const std::string& address);

}  // namespace oppelby
