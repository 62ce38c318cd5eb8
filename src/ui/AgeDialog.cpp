/*
 * Builds the age dialog on the shared OK dialog and reads its single radio group back. Create lays
 * out the window, the title and the three age choices; ChosenDifficulty maps the selected choice
 * to a difficulty name; SetOnOk sends OK, the close picture and the window's own close to one
 * callback.
 */
#include "ui/AgeDialog.h"

namespace oppelby {

std::unique_ptr<AgeDialog> AgeDialog::Create(Platform& platform,
                                             std::shared_ptr<DialogFonts> fonts) {
    const AppWindowStyle style{std::string(kName), "Options Menu -- Tallowin Plus", 411, 465,
                               false};
    std::unique_ptr<PictureDialog> dialog =
        CreateOkDialog(platform, style, std::move(fonts), kOkButton, kCloseButton, 360);
    if (!dialog) {
        return nullptr;
    }
    dialog->AddText(PlainText("Select Child's Age...", 24, 44, DialogTitleFont()));
    // The middle group is chosen at first: it is what OK gives without a choice.
    dialog->AddGroup({"Age Group",
                      {"3 - 4 Years Old", "5 - 7 Years Old", "8+ Years Old"},
                      1,
                      {40, 100, 331, 230},
                      {"Arial", 9.75, false},
                      {"Arial", 24, false},
                      false});
    return std::make_unique<AgeDialog>(std::move(dialog));
}

AgeDialog::AgeDialog(std::unique_ptr<PictureDialog> dialog) : m_ptrDialog(std::move(dialog)) {}

std::string AgeDialog::ChosenDifficulty() const {
    const RadioGroup& group = m_ptrDialog->Group(0);
    // Choice 0 is the youngest group; anything that is neither 0 nor 2, including the starting
    // choice 1, gives "Normal".
    if (group.Chose(0)) {
        return "Easy";
    }
    return group.Chose(2) ? "Hard" : "Normal";
}

void AgeDialog::SetOnOk(std::function<void()> onOk) {
    // onOk is copied into the handler. Any other button, such as minimise (3) or help (5), does
    // not call it.
    m_ptrDialog->SetOnButton([onOk](int button) {
        if (button == kOkButton || button == kCloseButton) {
            onOk();
        }
    });
    m_ptrDialog->SetOnClose(onOk);
}

}  // namespace oppelby
