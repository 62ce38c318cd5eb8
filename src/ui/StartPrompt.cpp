/*
 * Builds the start prompt on a PictureDialog: four large buttons centred in one column, the title
 * buttons, a heading, and three right-aligned lines at the bottom, two of them links. The two
 * setters only hand the program's callbacks to the dialog.
 */
#include "ui/StartPrompt.h"

#include "data/ProcessSettings.h"

namespace oppelby {

std::unique_ptr<StartPrompt> StartPrompt::Create(Platform& platform,
                                                 std::shared_ptr<DialogFonts> fonts,
                                                 const DialogLinks& links) {
    const AppWindowStyle style{std::string(kName), kProductCaption, kWidth, kHeight, false};
    std::unique_ptr<PictureDialog> dialog =
        PictureDialog::Create(platform, style, kDialogBackground, kDialogText, std::move(fonts));
    if (!dialog) {
        return nullptr;
    }
    // The large buttons from the top: play, the web page, the photo, the options.
    const int left = (kWidth - kLargeButtonWidth) / 2;
    const auto large = [&](int index, const char* file, const char* label, int row) {
        dialog->AddButton(index, {file, label, kLargeButtonWidth, kLargeButtonHeight}, left,
                          96 + row * (kLargeButtonHeight + 14));
    };
    large(kPlayButton, "play", "Play!", 0);
    large(kWebPageButton, "webpage", "Our Web Page", 1);
    large(kPhotoButton, "photo", "Your Child's Photo", 2);
    large(kOptionsButton, "options", "Game Options", 3);
    // The beep button takes the help slot, so the dialog answers it itself, as it does minimise.
    dialog->AddTitleButtons(kMinimizeButton, kBeepButton, kCloseButton);
    dialog->AddText(PlainText("Please Select an Option...", 24, 48, DialogTitleFont()));

    // The links at the bottom right.
    DialogFonts& faces = dialog->Fonts();
    const auto rightAligned = [&](const std::string& text) {
        // Puts the text's right edge 24 pixels from the window's right: a 150-pixel text starts at
        // 460 - 24 - 150 = 286.
        return kWidth - 24 - faces.TextWidth(AddressFont(), text);
    };
    // The link lambdas capture these copies by value, so they do not depend on links after Create
    // returns.
    const std::string site = links.makerWebSite;
    const std::string support = links.supportAddress;
    dialog->AddText(LinkText(site, rightAligned(site), kHeight - 70, AddressFont(),
                             [site] { OpenWebAddress(site); }));
    dialog->AddText(
        PlainText(links.makerName, rightAligned(links.makerName), kHeight - 54, AddressFont()));
    dialog->AddText(LinkText(support, rightAligned(support), kHeight - 34, AddressFont(),
                             [support] { StartMailTo(support); }));
    return std::make_unique<StartPrompt>(std::move(dialog));
}

StartPrompt::StartPrompt(std::unique_ptr<PictureDialog> dialog) : m_ptrDialog(std::move(dialog)) {}

void StartPrompt::SetOnButton(std::function<void(int button)> onButton) {
    m_ptrDialog->SetOnButton(std::move(onButton));
}

void StartPrompt::SetOnClose(std::function<void()> onClose) {
    m_ptrDialog->SetOnClose(std::move(onClose));
}

}  // namespace oppelby
