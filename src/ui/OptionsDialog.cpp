/*
 * Builds the game options dialog on a PictureDialog and moves settings in and out of it. Create
 * lays out three radio groups and the link texts, and keeps each group's index from AddGroup in
 * m_nDifficulty, m_nPhoto and m_nReset. SetControls loads the current settings into those groups,
 * and the Chosen methods read them back. ForgetThePhoto acts at once. The other choices reach the
 * game only through the handler given to SetOnOk.
 */
#include "ui/OptionsDialog.h"

#include "core/TextCompare.h"
#include "data/PersonPictures.h"
#include "data/ProcessSettings.h"

namespace oppelby {

std::unique_ptr<OptionsDialog> OptionsDialog::Create(Platform& platform,
                                                     std::shared_ptr<DialogFonts> fonts,
                                                     const DialogLinks& links) {
    const AppWindowStyle style{std::string(kName), "Options Menu -- Tallowin Plus", 411, 484,
                               false};
    // Create returns null when this OK dialog cannot be made, so callers must check the result.
    std::unique_ptr<PictureDialog> dialog =
        CreateOkDialog(platform, style, std::move(fonts), kOkButton, kCloseButton, 300);
    if (!dialog) {
        return nullptr;
    }
    dialog->AddText(PlainText("Game Options...", 24, 44, DialogTitleFont()));
    const FontSpec groupFont{"Arial", 9.75, false};
    auto result = std::make_unique<OptionsDialog>(std::move(dialog));
    PictureDialog& made = result->Dialog();
    // The number after the choices is the index chosen at first: 1 gives "Normal" here, 0 gives
    // "Off" in the photo group and 1 gives "No" in the reset group.
    result->m_nDifficulty = made.AddGroup({"Difficulty Level",
                                           {"Easy", "Normal", "Hard"},
                                           1,
                                           {24, 96, 363, 56},
                                           groupFont,
                                           groupFont,
                                           true});
    result->m_nPhoto = made.AddGroup({"Your Child's Photo in the Game",
                                      {"Off", "On"},
                                      0,
                                      {24, 162, 363, 56},
                                      groupFont,
                                      groupFont,
                                      true});
    result->m_nReset = made.AddGroup({"Yes, I Want To Reset The Game And Start All Over Again",
                                      {"Yes", "No"},
                                      1,
                                      {24, 228, 363, 56},
                                      groupFont,
                                      groupFont,
                                      true});
    // The links are copied into locals so each lambda holds its own string and stays usable after
    // links goes away.
    const std::string productPage = links.productWebPage;
    const std::string support = links.supportAddress;
    made.AddText(LinkText(links.makerWebSite, 24, 400, AddressFont(),
                          [productPage] { OpenWebAddress(productPage); }));
    made.AddText(PlainText(links.makerName, 24, 416, AddressFont()));
    made.AddText(LinkText(support, 24, 440, AddressFont(), [support] { StartMailTo(support); }));
    // This raw pointer stays valid after result is returned, because moving the unique_ptr does
    // not move the OptionsDialog it owns.
    OptionsDialog* options = result.get();
    made.AddText(
        LinkText("Forget the photo", 24, 372, groupFont, [options] { options->ForgetThePhoto(); }));
    return result;
}

OptionsDialog::OptionsDialog(std::unique_ptr<PictureDialog> dialog)
    : m_ptrDialog(std::move(dialog)) {}

void OptionsDialog::SetControls(std::string_view difficulty, bool personalize) {
    // The match ignores case, and anything else falls to 1 ("Normal"). For example, "hard" gives
    // 2, while "" and "medium" both give 1.
    std::size_t level = 1;
    if (EqualsIgnoreCase(difficulty, "Easy")) {
        level = 0;
    } else if (EqualsIgnoreCase(difficulty, "Hard")) {
        level = 2;
    }
    m_ptrDialog->Group(m_nDifficulty).chosen = level;
    // The indexes follow the order in Create: 1 is "On" and 0 is "Off".
    m_ptrDialog->Group(m_nPhoto).chosen = personalize ? 1 : 0;
}

std::string OptionsDialog::ChosenDifficulty() const {
    const RadioGroup& group = m_ptrDialog->Group(m_nDifficulty);
    if (group.Chose(0)) {
        return "Easy";
    }
    // Index 0 gives "Easy", 2 gives "Hard" and any other choice gives "Normal". So
    // SetControls("HARD") followed by this call returns "Hard".
    return group.Chose(2) ? "Hard" : "Normal";
}

bool OptionsDialog::ChosenPersonalize() const {
    return m_ptrDialog->Group(m_nPhoto).Chose(1);
}

bool OptionsDialog::ChosenReset() const {
    // In the reset group, index 0 is "Yes" and the group starts on "No".
    return m_ptrDialog->Group(m_nReset).Chose(0);
}

void OptionsDialog::ForgetThePhoto() {
    const MessageBoxAnswer answer = CurrentPlatform().ShowMessageBox(
        m_ptrDialog->Window().Style().caption,
        "Delete the pictures of your child's face that the game made from the photo? The game "
        "then shows no photo until you make new ones with \"Your Child's Photo\".",
        MessageBoxButtons::YesNo);
    // Any answer but Yes leaves the pictures, the setting and the group untouched.
    if (answer != MessageBoxAnswer::Yes) {
        return;
    }
    ForgetPersonPictures();
    // The setting is cleared now rather than on OK. The group is then moved to "Off" so that a
    // later OK does not read "On" back.
    Settings().g_bPersonalize = false;
    m_ptrDialog->Group(m_nPhoto).chosen = 0;
    m_ptrDialog->Redraw();
}

void OptionsDialog::SetOnOk(std::function<void()> onOk) {
    // onOk is copied into the handler, and presses of any other button are ignored here.
    m_ptrDialog->SetOnButton([onOk](int button) {
        if (button == kOkButton || button == kCloseButton) {
            onOk();
        }
    });
    m_ptrDialog->SetOnClose(onOk);
}

}  // namespace oppelby
