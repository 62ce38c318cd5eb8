// The age dialog ("frmDifficultyMenu") asked once before the first game:
// the child's age group chooses the difficulty.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Platform.h"
#include "ui/DialogLinks.h"
#include "ui/PictureDialog.h"

namespace oppelby {

class AgeDialog {
public:
    static constexpr std::string_view kName = "frmDifficultyMenu";
    // Buttons: the pictures 1/2 OK, 3/4 minimise, 5/6 help, 7/8 close.
    static constexpr int kOkButton = 1;
    static constexpr int kCloseButton = 7;

    static std::unique_ptr<AgeDialog> Create(Platform& platform,
                                             std::shared_ptr<DialogFonts> fonts);
    explicit AgeDialog(std::unique_ptr<PictureDialog> dialog);

    // "Easy" for "3 - 4 Years Old", "Hard" for "8+ Years Old", else "Normal".
    std::string ChosenDifficulty() const;

    // OK and the close button (and the window's close) both come here.
    void SetOnOk(std::function<void()> onOk);
    PictureDialog& Dialog() { return *m_ptrDialog; }

private:
    std::unique_ptr<PictureDialog> m_ptrDialog;
};

}  // namespace oppelby
