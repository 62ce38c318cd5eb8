/*
 * Drives PhotoWizard through its stages over a test platform and data root. The fixture first
 * writes a uniformly white doctorsuit.bmp into the person images folder, then creates the wizard
 * and records every return's finished flag. Helpers press buttons by clicking 4 pixels inside
 * their pictures, queue file-chooser answers before the press that opens the chooser, and turn
 * photo coordinates into window points using the scroller's current offsets. The tests cover a
 * full run that writes the face and figure and sets g_bPersonalize, refusals shown through message
 * boxes, the outline rules, scrolling, and the point limit.
 */
#include "ui/PhotoWizard.h"

#include <gtest/gtest.h>

#include "data/PersonPictures.h"
#include "platform/PictureFileFormat.h"
#include "platform/WholeFile.h"
#include "support/DataRootFixture.h"
#include "support/TestPhotos.h"

namespace oppelby {
namespace {

using testing::PhotoKind;

// White lets a figure pixel taken from the suit be told apart from face pixels and from
// kTransparentColor.
constexpr RgbColor kSuitColor{255, 255, 255};

class PhotoWizardTest : public testing::DataRootFixture {
protected:
    PhotoWizardTest() {
        m_root.WriteFile(
            "Info/GlobalReferences/images/person/doctorsuit.bmp",
            EncodeBitmap24(kSuitWidth, kSuitHeight, [](int, int) { return kSuitColor; }));
        m_ptrWizard = PhotoWizard::Create(*m_ptrPlatform, std::make_shared<DialogFonts>());
        // Each return appends its flag, so a test can compare the whole sequence of returns, not
        // just the last one.
        m_ptrWizard->SetOnReturn([this](bool finished) { m_cReturns.push_back(finished); });
    }

    // Every call writes to photo plus extension in the root, so a later call of the same kind
    // overwrites the earlier file.
    std::filesystem::path Photo(int width, int height, PhotoKind kind = PhotoKind::Jpeg) {
        return testing::WritePhoto(
            *testing::MakeFacePhoto(width, height), kind,
            m_root.Path() / (std::string("photo") + testing::ExtensionOf(kind)));
    }

    // Clicking at an offset of (4, 4) from the picture's corner lands inside it. The ASSERT only
    // ends this helper, not the calling test.
    static void Press(PictureDialog& stage, int button) {
        const ButtonPicture* picture = stage.Buttons().Find(button);
        ASSERT_NE(picture, nullptr) << button;
        stage.PointerPressed(picture->x + 4, picture->y + 4);
    }

    void Choose(const std::filesystem::path& file) {
        // The answer must be queued before the press, since the press is what asks the chooser.
        m_ptrPlatform->QueueFileChooserAnswer(file.string());
        Press(m_ptrWizard->SelectStage(), PhotoWizard::kSelectPicture);
    }

    // The stage 2 window point of a photo point, as scrolled now.
    void ClickPhoto(int photoX, int photoY) {
        const PhotoScroller& scroller = m_ptrWizard->Scroller();
        // Adding PhotoLeft and PhotoTop keeps photo coordinates correct after scrolling, when
        // PhotoLeft is negative.
        m_ptrWizard->PartitionStage().PointerPressed(scroller.PhotoLeft() + photoX,
                                                     scroller.PhotoTop() + photoY);
    }

    bool Shown(PictureDialog& stage) { return stage.Window().IsVisible(); }

    std::filesystem::path PersonFile(std::string_view name) const {
        return m_root.Path() / "Info/GlobalReferences/images/person" / name;
    }

    std::string LastMessage() const {
        const auto& boxes = m_ptrPlatform->ShownMessageBoxes();
        // With no boxes it returns an empty string, so the streamed failure text stays blank.
        return boxes.empty() ? std::string() : boxes.back().text;
    }

    std::unique_ptr<PhotoWizard> m_ptrWizard;
    std::vector<bool> m_cReturns;
};

TEST_F(PhotoWizardTest, ThroughTheFourStagesTheFaceAndFigureAreWrittenAndThePhotoSwitchedOn) {
    m_ptrWizard->Start();
    ASSERT_TRUE(Shown(m_ptrWizard->SelectStage()));
    const auto photo = Photo(300, 200);
    Choose(photo);
    EXPECT_EQ(m_ptrWizard->PictureFile(), photo.string());
    Press(m_ptrWizard->SelectStage(), PhotoWizard::kSelectNext);
    EXPECT_FALSE(Shown(m_ptrWizard->SelectStage()));
    ASSERT_TRUE(Shown(m_ptrWizard->PartitionStage()));

    // The four clicks outline an 80 by 120 rectangle inside the 300 by 200 photo.
    for (const auto& [x, y] :
         {std::pair{110, 40}, std::pair{190, 40}, std::pair{190, 160}, std::pair{110, 160}}) {
        ClickPhoto(x, y);
    }
    EXPECT_EQ(m_ptrWizard->Outline().PointCount(), 4);
    // A click on the band adds nothing.
    m_ptrWizard->PartitionStage().PointerPressed(700, 120);
    EXPECT_EQ(m_ptrWizard->Outline().PointCount(), 4);
    Press(m_ptrWizard->PartitionStage(), PhotoWizard::kPartitionNext);
    ASSERT_TRUE(std::filesystem::exists(PersonFile("face.bmp"))) << LastMessage();
    ASSERT_TRUE(Shown(m_ptrWizard->HeadStage()));
    EXPECT_FALSE(Shown(m_ptrWizard->PartitionStage()));

    // Three presses down and two right give head offsets (2, 3).
    for (int i = 0; i < 3; ++i) {
        Press(m_ptrWizard->HeadStage(), PhotoWizard::kHeadDown);
    }
    Press(m_ptrWizard->HeadStage(), PhotoWizard::kHeadRight);
    Press(m_ptrWizard->HeadStage(), PhotoWizard::kHeadRight);
    EXPECT_EQ(m_ptrWizard->HeadX(), 2);
    EXPECT_EQ(m_ptrWizard->HeadY(), 3);
    Press(m_ptrWizard->HeadStage(), PhotoWizard::kHeadNext);
    ASSERT_TRUE(Shown(m_ptrWizard->DoneStage()));

    std::string problem;
    auto face = LoadPersonPicture(kFaceFile, kFaceSide, kFaceSide, &problem);
    auto figure = LoadPersonPicture(kFigureFile, kFigureWidth, kFigureHeight, &problem);
    ASSERT_NE(face, nullptr) << problem;
    ASSERT_NE(figure, nullptr) << problem;
    // The face's top-left pixel lies at (18, 3) of the figure; above it the key colour.
    EXPECT_EQ(figure->GetPixel(18, 3), face->GetPixel(0, 0));
    EXPECT_EQ(figure->GetPixel(18 + 31, 3 + 31), face->GetPixel(31, 31));
    EXPECT_EQ(figure->GetRgb(figure->GetPixel(18, 2)), kTransparentColor);
    // (5, 100) lies outside the face, so it keeps the suit colour.
    EXPECT_EQ(figure->GetRgb(figure->GetPixel(5, 100)), kSuitColor);

    // Personalisation is switched on only by the Done button, not by writing the files.
    EXPECT_FALSE(Settings().g_bPersonalize);
    Press(m_ptrWizard->DoneStage(), PhotoWizard::kDoneButton);
    EXPECT_TRUE(Settings().g_bPersonalize);
    EXPECT_FALSE(Shown(m_ptrWizard->DoneStage()));
    EXPECT_EQ(m_cReturns, std::vector<bool>{true});
    // Nothing of the photo was written anywhere in the data folder.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_root.Path())) {
        EXPECT_FALSE(entry.path().filename() == "photo.jpg" && entry.path() != photo);
    }
    EXPECT_TRUE(m_ptrPlatform->ShownMessageBoxes().empty()) << LastMessage();
}

TEST_F(PhotoWizardTest, AnUnusableChoiceIsToldAndTheStageKeepsThePreviousPhoto) {
    m_ptrWizard->Start();
    const auto good = Photo(120, 90, PhotoKind::Gif);
    Choose(good);
    // The second choice is not a picture. It must be reported while the earlier GIF stays chosen.
    Choose(m_root.WriteFile("notes.jpg", "not a photo at all"));
    EXPECT_NE(LastMessage().find("not a picture"), std::string::npos) << LastMessage();
    EXPECT_EQ(m_ptrWizard->PictureFile(), good.string());
    // Cancelling changes nothing either.
    m_ptrPlatform->QueueFileChooserAnswer(std::nullopt);
    Press(m_ptrWizard->SelectStage(), PhotoWizard::kSelectPicture);
    EXPECT_EQ(m_ptrWizard->PictureFile(), good.string());
    EXPECT_TRUE(Shown(m_ptrWizard->SelectStage()));

    // Deleted after it was chosen: Next says so and stage 1 stays.
    std::filesystem::remove(good);
    // Counting boxes first proves that Next shows exactly one new message.
    const std::size_t boxes = m_ptrPlatform->ShownMessageBoxes().size();
    Press(m_ptrWizard->SelectStage(), PhotoWizard::kSelectNext);
    EXPECT_EQ(m_ptrPlatform->ShownMessageBoxes().size(), boxes + 1);
    EXPECT_NE(LastMessage().find("cannot be found"), std::string::npos) << LastMessage();
    EXPECT_EQ(LastMessage().find("photo.gif"), std::string::npos);
    EXPECT_TRUE(Shown(m_ptrWizard->SelectStage()));
    EXPECT_FALSE(Shown(m_ptrWizard->PartitionStage()));
}

TEST_F(PhotoWizardTest, APhotoDeletedBeforeTheCutIsNotUsed) {
    m_ptrWizard->Start();
    const auto photo = Photo(200, 150);
    Choose(photo);
    Press(m_ptrWizard->SelectStage(), PhotoWizard::kSelectNext);
    for (const auto& [x, y] : {std::pair{10, 10}, std::pair{150, 20}, std::pair{90, 120}}) {
        ClickPhoto(x, y);
    }
    // The photo is removed only after the outline is drawn, so the cut step must find it gone and
    // write no face.
    std::filesystem::remove(photo);
    Press(m_ptrWizard->PartitionStage(), PhotoWizard::kPartitionNext);
    EXPECT_NE(LastMessage().find("cannot be found"), std::string::npos) << LastMessage();
    EXPECT_TRUE(Shown(m_ptrWizard->PartitionStage()));
    EXPECT_FALSE(Shown(m_ptrWizard->HeadStage()));
    EXPECT_FALSE(std::filesystem::exists(PersonFile("face.bmp")));
}

TEST_F(PhotoWizardTest, AnOutlineOfTwoPointsCutsNothingAndTheStageStays) {
    m_ptrWizard->Start();
    Choose(Photo(200, 150, PhotoKind::Bitmap));
    Press(m_ptrWizard->SelectStage(), PhotoWizard::kSelectNext);
    // Two points are one short of the three the cut needs.
    ClickPhoto(10, 10);
    ClickPhoto(100, 100);
    Press(m_ptrWizard->PartitionStage(), PhotoWizard::kPartitionNext);
    EXPECT_NE(LastMessage().find("at least three points"), std::string::npos) << LastMessage();
    EXPECT_TRUE(Shown(m_ptrWizard->PartitionStage()));
    EXPECT_FALSE(std::filesystem::exists(PersonFile("face.bmp")));
    // UndoLine takes both points away.
    Press(m_ptrWizard->PartitionStage(), PhotoWizard::kUndoLine);
    EXPECT_EQ(m_ptrWizard->Outline().PointCount(), 0);
    // Closing goes back to the prompt, not finished.
    Press(m_ptrWizard->PartitionStage(), PhotoWizard::kPartitionClose);
    EXPECT_EQ(m_cReturns, std::vector<bool>{false});
    EXPECT_FALSE(Settings().g_bPersonalize);
}

TEST_F(PhotoWizardTest, ScrollingMovesTheOutlineWithThePhotoAndLaterPointsKeepPhotoCoordinates) {
    m_ptrWizard->Start();
    // At 1200 across the photo overflows the 778-pixel width, so the horizontal bar is enabled.
    Choose(Photo(1200, 400));
    Press(m_ptrWizard->SelectStage(), PhotoWizard::kSelectNext);
    PictureDialog& stage = m_ptrWizard->PartitionStage();
    ClickPhoto(300, 100);
    ClickPhoto(300, 200);
    const auto lineAt = [&](int x, int y) {
        // The check reads the last frame the platform holds for the partition window's input
        // target.
        const auto frame = m_ptrPlatform->FindInputTarget(PhotoWizard::kPartitionName)->LastFrame();
        return frame->GetRgb(frame->GetPixel(x, y)) == PhotoWizard::kLineColor;
    };
    // The line from photo (300, 100) to (300, 200) passes through photo row 150, which is window
    // row 131 + 150.
    EXPECT_TRUE(lineAt(300, 131 + 150));
    // Three presses on the right arrow of the horizontal bar.
    const ScrollBar& bar = m_ptrWizard->Scroller().Horizontal();
    ASSERT_TRUE(bar.enabled);
    for (int i = 0; i < 3; ++i) {
        // The press lands 3 pixels in from the bar's right end, on its right arrow. Each press is
        // one 20-pixel step.
        stage.PointerPressed(bar.area.x + bar.area.width - 3, bar.area.y + 8);
    }
    EXPECT_EQ(m_ptrWizard->Scroller().PhotoLeft(), -60);
    EXPECT_TRUE(lineAt(240, 131 + 150));
    EXPECT_FALSE(lineAt(300, 131 + 150));
    // Window x 400 with the photo scrolled 60 left is photo x 460, and window row 381 is photo row
    // 250.
    stage.PointerPressed(400, 131 + 250);
    const PolygonLine last = m_ptrWizard->Outline().Lines().back();
    EXPECT_EQ(last.m_nTrueX1, 460);
    EXPECT_EQ(last.m_nTrueY1, 250);
}

TEST_F(PhotoWizardTest, TheHundredthPointIsRefusedWithABeep) {
    m_ptrWizard->Start();
    Choose(Photo(400, 300));
    Press(m_ptrWizard->SelectStage(), PhotoWizard::kSelectNext);
    for (int i = 0; i < 99; ++i) {
        // The x values run up to 294 and y stays below 300, so all 99 clicks land inside the 400
        // by 300 photo.
        ClickPhoto(i * 3, (i * 7) % 300);
    }
    // The beep count is taken just before the 100th click, so exactly one new beep is expected.
    const auto beeps = m_ptrPlatform->BeepsSounded();
    ClickPhoto(5, 5);
    EXPECT_EQ(m_ptrWizard->Outline().PointCount(), 99);
    EXPECT_EQ(m_ptrPlatform->BeepsSounded(), beeps + 1);
}

}  // namespace
}  // namespace oppelby
