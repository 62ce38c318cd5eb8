// The game options dialog ("frmOptionsMenu") a parent opens from the start
// prompt: the difficulty, the child's photo on or off, whether to reset the
// game, and "Forget the photo", which deletes the pictures made of the
// child's face and switches the photo off. It is hidden, never destroyed, so its choices stay as
// they were left; a reset chosen stays chosen until changed.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Platform.h"
#include "ui/DialogLinks.h"
#include "ui/PictureDialog.h"

namespace oppelby {

class OptionsDialog {
public:
    static constexpr std::string_view kName = "frmOptionsMenu";
    // Buttons: the pictures 1/2 OK, 3/4 minimise, 5/6 help, 7/8 close.
    static constexpr int kOkButton = 1;
    static constexpr int kCloseButton = 7;

    // Nothing when its window cannot be made.
    static std::unique_ptr<OptionsDialog> Create(Platform& platform,
                                                 std::shared_ptr<DialogFonts> fonts,
                                                 const DialogLinks& links);
    explicit OptionsDialog(std::unique_ptr<PictureDialog> dialog);

    // Difficulty "Easy" chooses "Easy", "Hard" chooses "Hard", anything else "Normal".
    void SetControls(std::string_view difficulty, bool personalize);
    // "Easy", "Normal" or "Hard".
    std::string ChosenDifficulty() const;
    bool ChosenPersonalize() const;
    bool ChosenReset() const;

    // Asks, then deletes the face and the figure and chooses "Off".
    void ForgetThePhoto();

    // OK and the close button (and the window's close) both come here.
    void SetOnOk(std::function<void()> onOk);
    PictureDialog& Dialog() { return *m_ptrDialog; }

private:
    std::unique_ptr<PictureDialog> m_ptrDialog;
    std::size_t m_nDifficulty = 0;
    std::size_t m_nPhoto = 0;
    std::size_t m_nReset = 0;
};

}  // namespace oppelby
