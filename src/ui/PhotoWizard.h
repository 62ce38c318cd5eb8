// The photo wizard a parent opens from the start prompt to put the child's
// face on the doctor: four small black windows shown one at a time. Stage 1
// chooses a photo through the desktop's file chooser and previews it; stage
// 2 shows it at its natural size, scrolled by two bars, and takes the clicks
// of an outline around the face; its Next cuts the face out and writes it;
// stage 3 moves the head on the doctor's suit and writes the figure; stage
// 4 thanks the parent and switches the photo on. Closing any stage goes
// back to the prompt. Only the face and the figure are ever written: the
// photo's pixels stay in memory while the wizard runs and its path is never
// reported.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Platform.h"
#include "ui/DialogFonts.h"
#include "ui/FileChooserDialog.h"
#include "ui/PhotoOutline.h"
#include "ui/PhotoScroller.h"
#include "ui/PictureDialog.h"

namespace oppelby {

class PhotoWizard {
public:
    static constexpr std::string_view kSelectName = "frmSelectPicture";
    static constexpr std::string_view kPartitionName = "frmPartitionPicture";
    static constexpr std::string_view kHeadName = "frmEditDoctorCursor";
    static constexpr std::string_view kDoneName = "frmDone";
    static constexpr RgbColor kTextColor{255, 255, 192};
    static constexpr RgbColor kLineColor{255, 48, 48};

    // Stage 1: 1/2 Back, 3/4 Next, 5/6 select a picture, 7/8 minimise, 9/10 help, 11/12 close.
    static constexpr int kSelectBack = 1;
    static constexpr int kSelectNext = 3;
    static constexpr int kSelectPicture = 5;
    static constexpr int kSelectClose = 11;
    static constexpr PixelRect kPreviewBox{112, 160, 160, 120};
    // Stage 2: 1/2 Previous, 3/4 Next, 5/6 UndoLine, 13/14 ResetLines, 11/12 close.
    static constexpr int kPartitionPrevious = 1;
    static constexpr int kPartitionNext = 3;
    static constexpr int kUndoLine = 5;
    static constexpr int kResetLines = 13;
    static constexpr int kPartitionClose = 11;
    // Stage 3: 1/2 Back, 3/4 Next, 5/6 up, 17/18 down, 13/14 left, 15/16 right, 11/12 close.
    static constexpr int kHeadBack = 1;
    static constexpr int kHeadNext = 3;
    static constexpr int kHeadUp = 5;
    static constexpr int kHeadDown = 17;
    static constexpr int kHeadLeft = 13;
    static constexpr int kHeadRight = 15;
    static constexpr int kHeadClose = 11;
    static constexpr int kFigureX = 136;
    static constexpr int kFigureY = 112;
    // Stage 4: 1/2 done, 7/8 close.
    static constexpr int kDoneButton = 1;
    static constexpr int kDoneClose = 7;

    // Nothing when a window cannot be made (reported).
    static std::unique_ptr<PhotoWizard> Create(Platform& platform,
                                               std::shared_ptr<DialogFonts> fonts);

    // Shows stage 1.
    void Start();
    // A chooser's answer: the photo is previewed when it can be used, else the
    // reason is shown and the previous choice stays.
    void PictureChosen(const std::string& file);
    // Back at the prompt: finished when stage 4 was left, which switched
    // personalization on.
    void SetOnReturn(std::function<void(bool finished)> onReturn) {
        m_onReturn = std::move(onReturn);
    }

    PictureDialog& SelectStage() { return *m_ptrSelect; }
    PictureDialog& PartitionStage() { return *m_ptrPartition; }
    PictureDialog& HeadStage() { return *m_ptrHead; }
    PictureDialog& DoneStage() { return *m_ptrDone; }
    // The game's own chooser, once the desktop had none.
    FileChooserDialog* Chooser() { return m_ptrChooser.get(); }

    const std::string& PictureFile() const { return m_strPictureFile; }
    const PhotoOutline& Outline() const { return m_outline; }
    const PhotoScroller& Scroller() const { return m_scroller; }
    int HeadX() const { return m_nHeadX; }
    int HeadY() const { return m_nHeadY; }

    PhotoWizard(Platform& platform, std::shared_ptr<DialogFonts> fonts);

private:
    bool MakeStages();
    void MakeSelectStage();
    void MakePartitionStage();
    void MakeHeadStage();
    void MakeDoneStage();

    void OnSelectButton(int button);
    void SelectPicture();
    void OnPartitionButton(int button);
    void OnPartitionPress(int x, int y);
    bool PressScrollBar(int x, int y);
    void CutOutTheFace();
    void OnHeadButton(int button);
    void CompositePicture();
    void Compose();
    void OnDoneButton();

    void ResetLines();
    // False, with the reason shown, when the chosen photo cannot be read again.
    bool LoadImage(const std::string& file);
    void DrawPreview(Surface& picture) const;
    void DrawPartition(Surface& picture) const;
    void DrawHead(Surface& picture) const;
    void Tell(PictureDialog& stage, const std::string& problem);
    void ReturnToPrompt(PictureDialog& stage, bool finished);

    Platform& m_platform;
    std::shared_ptr<DialogFonts> m_ptrFonts;
    std::unique_ptr<PictureDialog> m_ptrSelect;
    std::unique_ptr<PictureDialog> m_ptrPartition;
    std::unique_ptr<PictureDialog> m_ptrHead;
    std::unique_ptr<PictureDialog> m_ptrDone;
    std::unique_ptr<FileChooserDialog> m_ptrChooser;
    std::function<void(bool)> m_onReturn;

    std::string m_strPictureFile;
    std::shared_ptr<Surface> m_ptrPreview;
    std::shared_ptr<Surface> m_ptrPhoto;
    PhotoOutline m_outline;
    PhotoScroller m_scroller;
    std::shared_ptr<Surface> m_ptrFace;
    std::shared_ptr<Surface> m_ptrSuit;
    std::shared_ptr<Surface> m_ptrFigure;
    int m_nHeadX = 0;
    int m_nHeadY = 0;
};

}  // namespace oppelby
