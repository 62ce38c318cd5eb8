// The start prompt ("TallowinPrompt") a parent sees before play: four large
// picture buttons (play, the product's web page, the child's photo, the
// options), the small minimise, beep and close buttons, and the maker's
// web address, name and support address as links. What each choice does
// is the program's: the prompt only tells which button was pressed.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/Platform.h"
#include "ui/DialogLinks.h"
#include "ui/PictureDialog.h"

namespace oppelby {

class StartPrompt {
public:
    static constexpr std::string_view kName = "TallowinPrompt";
    static constexpr int kWidth = 460;
    static constexpr int kHeight = 470;
    // The buttons by their normal picture's index.
    static constexpr int kPlayButton = 1;
    static constexpr int kPhotoButton = 3;
    static constexpr int kOptionsButton = 5;
    static constexpr int kMinimizeButton = 7;
    static constexpr int kBeepButton = 9;
    static constexpr int kCloseButton = 11;
    static constexpr int kWebPageButton = 13;

    // Nothing when its window cannot be made.
    static std::unique_ptr<StartPrompt> Create(Platform& platform,
                                               std::shared_ptr<DialogFonts> fonts,
                                               const DialogLinks& links);
    explicit StartPrompt(std::unique_ptr<PictureDialog> dialog);

    // Every button but minimise and beep, which the prompt answers itself.
    void SetOnButton(std::function<void(int button)> onButton);
    // The window closed from outside.
    void SetOnClose(std::function<void()> onClose);
    PictureDialog& Dialog() { return *m_ptrDialog; }

private:
    std::unique_ptr<PictureDialog> m_ptrDialog;
};

}  // namespace oppelby
