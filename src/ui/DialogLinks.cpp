/*
 * Builds the shared OK dialog on PictureDialog, and opens web and mail addresses through the
 * current platform's shell, with mail addresses prefixed "mailto:".
 */
#include "ui/DialogLinks.h"

#include "platform/Platform.h"

namespace oppelby {

std::unique_ptr<PictureDialog> CreateOkDialog(Platform& platform, const AppWindowStyle& style,
                                              std::shared_ptr<DialogFonts> fonts, int okButton,
                                              int closeButton, int okTop) {
    std::unique_ptr<PictureDialog> dialog =
        PictureDialog::Create(platform, style, kDialogBackground, kDialogText, std::move(fonts));
    if (!dialog) {
        return nullptr;
    }
    // The OK face is half a large button wide (150 by 64) and centred; in the 411-wide age dialog
    // it starts at x (411 - 150) / 2 = 130.
    dialog->AddButton(okButton, {"ok", "OK", kLargeButtonWidth / 2, kLargeButtonHeight},
                      (style.width - kLargeButtonWidth / 2) / 2, okTop);
    dialog->AddTitleButtons(3, 5, closeButton);
    return dialog;
}

void OpenWebAddress(const std::string& address) {
    CurrentPlatform().OpenInShell(address);
}

void StartMailTo(const std::string& address) {
    CurrentPlatform().OpenInShell("mailto:" + address);
}

}  // namespace oppelby
