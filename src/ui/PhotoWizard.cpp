/*
 * Runs the four-stage photo wizard, with each stage as its own PictureDialog and only one shown at
 * a time. The chosen file is checked by LoadPhoto for the preview, then loaded again when the
 * select stage moves on, into m_ptrPhoto and m_scroller. The clicked outline is cut into a face
 * and saved, then read back and set on the suit as m_ptrFigure, which the head stage moves and
 * saves. Create must succeed before Start. Done sets the personalize setting, drops the photo and
 * calls m_onReturn with true, while every close or back-out calls it with false.
 */
#include "ui/PhotoWizard.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "data/DataReport.h"
#include "data/PersonPictures.h"
#include "data/ProcessSettings.h"
#include "ui/PhotoCutout.h"
#include "ui/PhotoFile.h"

namespace oppelby {
namespace {

constexpr RgbColor kBlack{0, 0, 0};

FontSpec HeadingFont() {
    return {"Arial Black", 20.25, true};
}
FontSpec DefaultDialogFont() {
    return {"Arial", 8.25, false};
}
FontSpec ReminderFont() {
    return {"Arial", 14.25, false};
}

ButtonFaceSpec Wide(const char* file, const char* label) {
    return {file, label, 120, 44};
}
ButtonFaceSpec Arrow(const char* file, const char* label) {
    return {file, label, 32, 32};
}

std::unique_ptr<PictureDialog> MakeStage(Platform& platform, std::string_view name,
                                         const char* caption, int width, int height,
                                         std::shared_ptr<DialogFonts> fonts) {
    const AppWindowStyle style{std::string(name), caption, width, height, false};
    return PictureDialog::Create(platform, style, kBlack, PhotoWizard::kTextColor,
                                 std::move(fonts));
}

}  // namespace

std::unique_ptr<PhotoWizard> PhotoWizard::Create(Platform& platform,
                                                 std::shared_ptr<DialogFonts> fonts) {
    // If any stage window cannot be made, the half-built wizard is dropped and null is returned.
    auto wizard = std::make_unique<PhotoWizard>(platform, std::move(fonts));
    if (!wizard->MakeStages()) {
        return nullptr;
    }
    return wizard;
}

PhotoWizard::PhotoWizard(Platform& platform, std::shared_ptr<DialogFonts> fonts)
    : m_platform(platform), m_ptrFonts(std::move(fonts)), m_scroller(795, 620) {}

bool PhotoWizard::MakeStages() {
    m_ptrSelect = MakeStage(m_platform, kSelectName, "Personalize Tallowin", 378, 353, m_ptrFonts);
    m_ptrPartition =
        MakeStage(m_platform, kPartitionName, "Draw Points Around the Face", 795, 620, m_ptrFonts);
    m_ptrHead = MakeStage(m_platform, kHeadName, "Move the Head Onto the Doctor's Suit", 352, 406,
                          m_ptrFonts);
    m_ptrDone = MakeStage(m_platform, kDoneName, "Thank You!", 363, 287, m_ptrFonts);
    if (!m_ptrSelect || !m_ptrPartition || !m_ptrHead || !m_ptrDone) {
        return false;
    }
    for (PictureDialog* stage :
         {m_ptrSelect.get(), m_ptrPartition.get(), m_ptrHead.get(), m_ptrDone.get()}) {
        const PixelRect desktop = m_platform.DesktopArea();
        AppWindow& window = stage->Window();
        // Each stage is centred on the desktop area, so the stages open one over another at the
        // same place.
        window.MoveTo(desktop.x + (desktop.width - window.Width()) / 2,
                      desktop.y + (desktop.height - window.Height()) / 2);
    }
    MakeSelectStage();
    MakePartitionStage();
    MakeHeadStage();
    MakeDoneStage();
    return true;
}

void PhotoWizard::MakeSelectStage() {
    PictureDialog& stage = *m_ptrSelect;
    stage.AddButton(kSelectBack, Wide("back", "Back"), 16, 296);
    stage.AddButton(kSelectNext, Wide("next", "Next"), 242, 296);
    stage.AddButton(kSelectPicture, {"selectpicture", "Select a Picture...", 250, 44}, 64, 106);
    stage.AddTitleButtons(7, 9, kSelectClose);
    stage.AddText(PlainText("Stage 1 of 4", 16, 36, HeadingFont()));
    stage.AddText(PlainText("Select a Picture", 16, 82, DefaultDialogFont()));
    stage.SetOnDraw([this](Surface& picture) { DrawPreview(picture); });
    stage.SetOnButton([this](int button) { OnSelectButton(button); });
    stage.SetOnClose([this] { ReturnToPrompt(*m_ptrSelect, false); });
}

void PhotoWizard::MakePartitionStage() {
    PictureDialog& stage = *m_ptrPartition;
    stage.AddButton(kPartitionPrevious, Wide("previous", "Previous"), 8, 70);
    stage.AddButton(kPartitionNext, Wide("next", "Next"), 136, 70);
    stage.AddButton(kUndoLine, Wide("undoline", "Undo Line"), 300, 70);
    stage.AddButton(kResetLines, Wide("resetlines", "Reset Lines"), 428, 70);
    stage.AddTitleButtons(7, 9, kPartitionClose);
    stage.AddText(PlainText(" Stage 2 of 4", 8, 4, HeadingFont()));
    stage.AddText(
        PlainText("    Locate the face in the picture and click around the edges to "
                  "form an outline. ",
                  8, 42, DefaultDialogFont()));
    stage.SetOnDraw([this](Surface& picture) { DrawPartition(picture); });
    stage.SetOnButton([this](int button) { OnPartitionButton(button); });
    stage.SetOnBackgroundPress([this](int x, int y) { OnPartitionPress(x, y); });
    stage.SetOnClose([this] { ReturnToPrompt(*m_ptrPartition, false); });
}

void PhotoWizard::MakeHeadStage() {
    PictureDialog& stage = *m_ptrHead;
    stage.AddButton(kHeadBack, Wide("back", "Back"), 16, 354);
    stage.AddButton(kHeadNext, Wide("next", "Next"), 216, 354);
    stage.AddButton(kHeadUp, Arrow("up", "^"), 152, 248);
    stage.AddButton(kHeadLeft, Arrow("left", "<"), 114, 284);
    stage.AddButton(kHeadRight, Arrow("right", ">"), 190, 284);
    stage.AddButton(kHeadDown, Arrow("down", "v"), 152, 318);
    stage.AddTitleButtons(7, 9, kHeadClose);
    stage.AddText(PlainText("Stage 3 of 4", 16, 36, HeadingFont()));
    stage.AddText(WrappedText("Move the face so that it aligns with the doctor's coat. ", 16, 80,
                              DefaultDialogFont(), 320));
    stage.SetOnDraw([this](Surface& picture) { DrawHead(picture); });
    stage.SetOnButton([this](int button) { OnHeadButton(button); });
    stage.SetOnClose([this] { ReturnToPrompt(*m_ptrHead, false); });
}

void PhotoWizard::MakeDoneStage() {
    PictureDialog& stage = *m_ptrDone;
    // The button's left edge is (363 − 150) / 2 = 106, which centres it in the 363-pixel window.
    stage.AddButton(kDoneButton, {"done", "Done", 150, 44}, (363 - 150) / 2, 228);
    stage.AddTitleButtons(3, 5, kDoneClose);
    stage.AddText(PlainText("Stage 4 of 4", 16, 36, HeadingFont()));
    stage.AddText(PlainText("You are done!", 16, 80, DefaultDialogFont()));
    const std::string reminder =
        "Remember, you can always turn off the photo-personalization feature in the "
        "\"Game Options\" menu. ";
    int top = 104;
    const int width = 363 - 2 * 16;
    for (const std::string& line : m_ptrFonts->Wrap(ReminderFont(), reminder, width)) {
        const int left = (363 - m_ptrFonts->TextWidth(ReminderFont(), line)) / 2;
        stage.AddText(PlainText(line, left, top, ReminderFont()));
        top += m_ptrFonts->LineHeight(ReminderFont());
    }
    // Any button and the window's close both finish the wizard, so closing this last stage still
    // counts as done.
    stage.SetOnButton([this](int) { OnDoneButton(); });
    stage.SetOnClose([this] { OnDoneButton(); });
}

void PhotoWizard::Start() {
    m_ptrSelect->Show();
}

void PhotoWizard::Tell(PictureDialog& stage, const std::string& problem) {
    m_platform.ShowMessageBox(stage.Window().Style().caption, problem, MessageBoxButtons::Ok);
}

void PhotoWizard::ReturnToPrompt(PictureDialog& stage, bool finished) {
    stage.Hide();
    if (m_onReturn) {
        // The handler is copied first so that the call runs on its own copy even if it replaces
        // m_onReturn.
        const std::function<void(bool)> onReturn = m_onReturn;
        onReturn(finished);
    }
}

void PhotoWizard::OnSelectButton(int button) {
    switch (button) {
        case kSelectPicture:
            SelectPicture();
            break;
        case kSelectNext:
            // The file is loaded from disk again rather than taken from the preview. If that
            // fails, the select stage is shown again, and the outline is already cleared.
            m_ptrSelect->Hide();
            ResetLines();
            // An empty file name gives no photo but still returns true. The outline stage then
            // opens empty, and CutOutTheFace refuses to go on.
            if (!LoadImage(m_strPictureFile)) {
                m_ptrSelect->Show();
                return;
            }
            m_ptrPartition->Show();
            break;
        case kSelectBack:
        case kSelectClose:
            ReturnToPrompt(*m_ptrSelect, false);
            break;
        default:
            break;
    }
}

void PhotoWizard::SelectPicture() {
    FileChooserRequest request;
    request.title = "Personalize Tallowin";
    request.filters = {
        {"All Image Files (*.jpg, *.jpeg, *.bmp, *.gif)", "*.jpg;*.jpeg;*.bmp;*.gif"},
        {"JPEG Files (*.jpg, *.jpeg)", "*.jp*g"},
        {"Bitmap Files (*.bmp)", "*.bmp"},
        {"GIF Files (*.gif)", "*.gif"},
    };
    const ChooserAnswer answer = m_platform.ChooseFile(request);
    // Any outcome other than Chosen or Cancelled falls through to the built-in chooser.
    if (answer.outcome == ChooserOutcome::Chosen) {
        PictureChosen(answer.path);
        return;
    }
    if (answer.outcome == ChooserOutcome::Cancelled) {
        return;
    }
    // The built-in chooser is made once, centred, and kept for later selections.
    if (!m_ptrChooser) {
        m_ptrChooser = FileChooserDialog::Create(m_platform, m_ptrFonts, {0, 0, 0}, kTextColor);
        if (!m_ptrChooser) {
            return;
        }
        const PixelRect desktop = m_platform.DesktopArea();
        m_ptrChooser->Dialog().Window().MoveTo(
            desktop.x + (desktop.width - FileChooserDialog::kWidth) / 2,
            desktop.y + (desktop.height - FileChooserDialog::kHeight) / 2);
    }
    const char* home = std::getenv("HOME");
    // HOME is used only when it is set and absolute; otherwise the chooser starts at the root.
    const std::filesystem::path start =
        home != nullptr && home[0] == '/' ? std::filesystem::path(home) : "/";
    m_ptrChooser->Open(request, start, [this](std::optional<std::string> chosen) {
        if (chosen) {
            PictureChosen(*chosen);
        }
    });
}

void PhotoWizard::PictureChosen(const std::string& file) {
    const PhotoLoad load = LoadPhoto(file);
    // A refused file leaves the previous file and preview in place.
    if (!load.photo) {
        Tell(*m_ptrSelect, load.problem);
        return;
    }
    m_strPictureFile = file;
    m_ptrPreview = load.photo;
    m_ptrSelect->Redraw();
}

bool PhotoWizard::LoadImage(const std::string& file) {
    // The photo is dropped first, so a failed load leaves no photo behind.
    m_ptrPhoto.reset();
    if (!file.empty()) {
        const PhotoLoad load = LoadPhoto(file);
        if (!load.photo) {
            Tell(*m_ptrSelect, load.problem);
            return false;
        }
        m_ptrPhoto = load.photo;
    }
    m_scroller.LoadImage(m_ptrPhoto ? m_ptrPhoto->Width() : 0,
                         m_ptrPhoto ? m_ptrPhoto->Height() : 0);
    return true;
}

void PhotoWizard::ResetLines() {
    m_outline.ResetLines();
}

void PhotoWizard::OnPartitionButton(int button) {
    switch (button) {
        case kPartitionPrevious:
            // Going back keeps the outline. It is cleared only when the select stage moves on
            // again.
            m_ptrPartition->Hide();
            m_ptrSelect->Show();
            break;
        case kPartitionNext:
            CutOutTheFace();
            break;
        case kUndoLine:
            m_outline.UndoLine();
            m_ptrPartition->Redraw();
            break;
        case kResetLines:
            ResetLines();
            m_ptrPartition->Redraw();
            break;
        case kPartitionClose:
            ReturnToPrompt(*m_ptrPartition, false);
            break;
        default:
            break;
    }
}

void PhotoWizard::CutOutTheFace() {
    if (!m_ptrPhoto) {
        Tell(*m_ptrPartition,
             "There is no picture to cut a face from. Please go back and select a picture.");
        return;
    }
    // A photo deleted since it was chosen is not used: the family may have
    // taken it away on purpose.
    std::error_code problem;
    // The chosen file is checked again here, even though its pixels are already in memory.
    if (!std::filesystem::is_regular_file(m_strPictureFile, problem)) {
        Tell(*m_ptrPartition, PhotoMissingText());
        return;
    }
    const FaceCut cut = CutOutFace(*m_ptrPhoto, m_outline.Corners());
    if (!cut.face) {
        Tell(*m_ptrPartition, cut.problem);
        return;
    }
    // The face is saved before the head stage. CompositePicture then reads it back, so the figure
    // is built from what was written.
    if (!SavePersonPicture(*cut.face, kFaceFile)) {
        Tell(*m_ptrPartition, "The face could not be saved. Please try again.");
        return;
    }
    m_ptrPartition->Hide();
    CompositePicture();
}

void PhotoWizard::CompositePicture() {
    // The head offset starts again at 0 for every new face.
    m_nHeadX = 0;
    m_nHeadY = 0;
    std::string problem;
    m_ptrFace = LoadPersonPicture(kFaceFile, kFaceSide, kFaceSide, &problem);
    if (!m_ptrFace) {
        ReportDataProblem(PersonPicturePath(kFaceFile), 0,
                          "the face just written cannot be read back: " + problem);
        Tell(*m_ptrPartition, "The face could not be saved. Please try again.");
        // The outline stage was hidden by CutOutTheFace, so it is shown again for another try.
        m_ptrPartition->Show();
        return;
    }
    m_ptrSuit = LoadPersonPicture(kSuitFile, kSuitWidth, kSuitHeight, &problem);
    // A missing or unusable suit is reported but does not stop the wizard. ComposeFigure then gets
    // null and draws the face alone.
    if (!m_ptrSuit) {
        ReportDataProblem(
            PersonPicturePath(kSuitFile), 0,
            "the doctor's suit cannot be used, " + problem + "; the face is placed without it");
    }
    Compose();
    m_ptrHead->Show();
}

void PhotoWizard::Compose() {
    m_ptrFigure = ComposeFigure(m_ptrSuit.get(), *m_ptrFace, m_nHeadX, m_nHeadY);
}

void PhotoWizard::OnHeadButton(int button) {
    switch (button) {
        case kHeadUp:
        case kHeadDown:
        case kHeadLeft:
        case kHeadRight:
            // Each press moves the face one pixel, and the whole figure is rebuilt from the face
            // and suit. For example, two presses of left and one of up give an offset of (−2, −1),
            // so the face is drawn at (14, −1).
            m_nHeadY += button == kHeadUp ? -1 : button == kHeadDown ? 1 : 0;
            m_nHeadX += button == kHeadLeft ? -1 : button == kHeadRight ? 1 : 0;
            Compose();
            m_ptrHead->Redraw();
            break;
        case kHeadNext:
            // The figure must be saved before the done stage shows. If saving fails, the head
            // stage stays open.
            if (!SavePersonPicture(*m_ptrFigure, kFigureFile)) {
                Tell(*m_ptrHead, "The picture of the doctor could not be saved. Please try again.");
                return;
            }
            m_ptrHead->Hide();
            m_ptrDone->Show();
            break;
        case kHeadBack:
            m_ptrHead->Hide();
            // Going back clears the outline, so the parent draws the face outline again from the
            // start.
            ResetLines();
            m_ptrPartition->Show();
            break;
        case kHeadClose:
            ReturnToPrompt(*m_ptrHead, false);
            break;
        default:
            break;
    }
}

void PhotoWizard::OnDoneButton() {
    // Personalizing is switched on only here, after the figure was saved at the head stage.
    Settings().g_bPersonalize = true;
    // The photo's pixels are not kept once the face is made.
    m_ptrPhoto.reset();
    m_ptrPreview.reset();
    ReturnToPrompt(*m_ptrDone, true);
}

}  // namespace oppelby
