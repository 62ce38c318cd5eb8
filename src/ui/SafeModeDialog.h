// The safe-mode dialog ("frmSafeMode") offered after a game that did not
// end cleanly: the parent may choose to play in safe mode.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/Platform.h"
#include "ui/DialogLinks.h"
#include "ui/PictureDialog.h"

namespace oppelby {

class SafeModeDialog {
public:
    static constexpr std::string_view kName = "frmSafeMode";
    // Buttons: the pictures 1/2 OK, 3/4 minimise, 5/6 help, 7/8 close.
    static constexpr int kOkButton = 1;
    static constexpr int kCloseButton = 7;

    static std::unique_ptr<SafeModeDialog> Create(Platform& platform,
                                                  std::shared_ptr<DialogFonts> fonts);
    explicit SafeModeDialog(std::unique_ptr<PictureDialog> dialog);

    // "Safe Mode" is chosen at first.
    bool ChoseSafeMode() const;

    // OK and the close button (and the window's close) both come here.
    void SetOnOk(std::function<void()> onOk);
    PictureDialog& Dialog() { return *m_ptrDialog; }

private:
    std::unique_ptr<PictureDialog> m_ptrDialog;
};

}  // namespace oppelby
