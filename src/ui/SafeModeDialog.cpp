/*
 * Builds the safe-mode dialog on an OK dialog. It adds the explanation and a two-choice group with
 * Safe Mode first, and routes OK, the close button and the window's close to one callback.
 */
#include "ui/SafeModeDialog.h"

namespace oppelby {

std::unique_ptr<SafeModeDialog> SafeModeDialog::Create(Platform& platform,
                                                       std::shared_ptr<DialogFonts> fonts) {
    const AppWindowStyle style{std::string(kName), "Form1", 452, 466, false};
    std::unique_ptr<PictureDialog> dialog =
        CreateOkDialog(platform, style, std::move(fonts), kOkButton, kCloseButton, 370);
    if (!dialog) {
        return nullptr;
    }
    // Wrapped to 404 pixels, leaving 24 on each side of the 452-wide window.
    dialog->AddText(WrappedText(
        "If the game freezed the last time you played, please select \"Safe Mode\" and click "
        "\"Ok\"",
        24, 56, FontSpec{"Arial", 14.25, true}, style.width - 48));
    // Chosen is 0, so Safe Mode starts chosen; ChoseSafeMode reads group 0, which is this group
    // only because it is the first one added.
    dialog->AddGroup({"Game Mode",
                      {"Safe Mode", "Normal Mode"},
                      0,
                      {40, 190, 372, 150},
                      {"MS Sans Serif", 9.75, false},
                      {"Arial", 24, false},
                      false});
    return std::make_unique<SafeModeDialog>(std::move(dialog));
}

SafeModeDialog::SafeModeDialog(std::unique_ptr<PictureDialog> dialog)
    : m_ptrDialog(std::move(dialog)) {}

bool SafeModeDialog::ChoseSafeMode() const {
    return m_ptrDialog->Group(0).Chose(0);
}

void SafeModeDialog::SetOnOk(std::function<void()> onOk) {
    m_ptrDialog->SetOnButton([onOk](int button) {
        if (button == kOkButton || button == kCloseButton) {
            onOk();
        }
    });
    m_ptrDialog->SetOnClose(onOk);
}

}  // namespace oppelby
