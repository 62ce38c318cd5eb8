/*
 * Tests the photo wizard's person pictures, face.bmp and doctor.bmp, kept in
 * Info/GlobalReferences/images/person beside doctorsuit.bmp. The fixture writes a suit file that
 * is no bitmap and collects data problem reports as "file: message" lines. Each test then saves
 * pictures, loads or checks them, and reads the reports. The start check turns
 * Settings().g_bPersonalize off with a single report when a picture is missing or unusable. The
 * data check reports only pictures that exist but cannot be used.
 */
#include "data/PersonPictures.h"

#include <gtest/gtest.h>

#include "platform/PictureFileFormat.h"
#include "support/DataRootFixture.h"

namespace oppelby {
namespace {

class PersonPicturesTest : public testing::DataRootFixture {
protected:
    PersonPicturesTest() {
        m_root.WriteFile("Info/GlobalReferences/images/person/doctorsuit.bmp", "suit");
        // The line number is dropped; only the file and the message are kept.
        SetDataProblemSink([this](std::string_view file, int, std::string_view message) {
            m_cReports.push_back(std::string(file) + ": " + std::string(message));
        });
    }
    // The sink captures this, so it is cleared before the fixture goes away.
    ~PersonPicturesTest() override { SetDataProblemSink(nullptr); }

    // A grey picture with one skin-coloured pixel at (3, 4), so loading can be checked for both
    // colours.
    static std::shared_ptr<Surface> Picture(int width, int height) {
        auto picture = Surface::Create(width, height, PixelFormat::Xrgb8888);
        picture->Fill(picture->MapRgb({200, 200, 200}));
        picture->SetPixel(3, 4, picture->MapRgb({250, 180, 150}));
        return picture;
    }

    std::vector<std::string> m_cReports;
};

TEST_F(PersonPicturesTest, SavedPicturesLoadBackKeyedAndWholeFilesOnly) {
    ASSERT_TRUE(SavePersonPicture(*Picture(kFaceSide, kFaceSide), kFaceFile));
    ASSERT_TRUE(SavePersonPicture(*Picture(kFigureWidth, kFigureHeight), kFigureFile));
    std::string problem;
    // The face is 32 by 32 and the figure 64 by 128, as the size messages below show.
    auto face = LoadPersonPicture(kFaceFile, kFaceSide, kFaceSide, &problem);
    ASSERT_NE(face, nullptr) << problem;
    EXPECT_EQ(face->GetRgb(face->GetPixel(3, 4)), (RgbColor{250, 180, 150}));
    // The grey fill comes back as the colour key, while the single pixel keeps its colour.
    EXPECT_EQ(face->ColorKey(), face->MapRgb({200, 200, 200}));
    // Only the two pictures are in the folder: no temporary file was left.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(
             m_root.Path() / "Info/GlobalReferences/images/person")) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    // Only the suit and the two saved pictures are listed, so saving left no temporary file
    // behind.
    EXPECT_EQ(names, (std::vector<std::string>{"doctor.bmp", "doctorsuit.bmp", "face.bmp"}));
    // The wrong size is refused with the sizes named.
    EXPECT_EQ(LoadPersonPicture(kFaceFile, kFigureWidth, kFigureHeight, &problem), nullptr);
    // The message gives the file's real size first, then the size asked for.
    EXPECT_EQ(problem, "it is 32 by 32 pixels, not 64 by 128 pixels");
}

TEST_F(PersonPicturesTest, ForgettingDeletesBothAndLeavesTheSuit) {
    // The return values are not checked here; only the deletes matter.
    SavePersonPicture(*Picture(kFaceSide, kFaceSide), kFaceFile);
    SavePersonPicture(*Picture(kFigureWidth, kFigureHeight), kFigureFile);
    ForgetPersonPictures();
    EXPECT_FALSE(
        std::filesystem::exists(m_root.Path() / "Info/GlobalReferences/images/person/face.bmp"));
    EXPECT_FALSE(
        std::filesystem::exists(m_root.Path() / "Info/GlobalReferences/images/person/doctor.bmp"));
    EXPECT_TRUE(std::filesystem::exists(m_root.Path() /
                                        "Info/GlobalReferences/images/person/doctorsuit.bmp"));
    ForgetPersonPictures();  // nothing left to forget is no problem
    EXPECT_TRUE(m_cReports.empty());
}

TEST_F(PersonPicturesTest, ADamagedPictureSwitchesThePhotoOffWithOneReport) {
    struct Case {
        const char* face;  // bytes of face.bmp, or nothing for none
        bool figure;
        bool staysOn;
        const char* says;
    };
    // The face entries are a good picture, no file, a cut-off bitmap and a file of another kind;
    // the last case has a good face and no figure.
    const Case cases[] = {
        {"good", true, true, ""},
        {nullptr, true, false, "face.bmp: the child's picture cannot be used, it does not exist"},
        {"BM\x10", true, false, "the bitmap is cut off"},
        {"GIF89a", true, false, "it is not a bitmap"},
        {"good", false, false, "doctor.bmp: the child's picture cannot be used, it does not exist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        // Each case starts with neither picture and no reports.
        ForgetPersonPictures();
        m_cReports.clear();
        if (c.face != nullptr && std::string_view(c.face) == "good") {
            // "good" means a real face-sized picture saved through SavePersonPicture; other
            // strings are written as raw bytes.
            SavePersonPicture(*Picture(kFaceSide, kFaceSide), kFaceFile);
        } else if (c.face != nullptr) {
            m_root.WriteFile("Info/GlobalReferences/images/person/face.bmp", c.face);
        }
        if (c.figure) {
            SavePersonPicture(*Picture(kFigureWidth, kFigureHeight), kFigureFile);
        }
        Settings().g_bPersonalize = true;
        // With the feature on, any missing or unusable picture turns it off.
        CheckPersonPicturesAtStart();
        EXPECT_EQ(Settings().g_bPersonalize, c.staysOn);
        if (c.staysOn) {
            EXPECT_TRUE(m_cReports.empty());
        } else {
            ASSERT_EQ(m_cReports.size(), 1u);
            EXPECT_NE(m_cReports[0].find(c.says), std::string::npos) << m_cReports[0];
        }
        // Off, nothing is looked at.
        Settings().g_bPersonalize = false;
        CheckPersonPicturesAtStart();
        // The check with the feature off adds no report to the one already made.
        EXPECT_LE(m_cReports.size(), 1u);
    }
}

// The data check names what is there but unusable, and nothing that is missing.
TEST_F(PersonPicturesTest, TheCheckReportsOnlyPicturesThatAreThereButUnusable) {
    // The missing face and figure are not reported; only the suit, which is there, is.
    CheckPersonPictures();
    ASSERT_EQ(m_cReports.size(), 1u);  // the fixture's suit is no bitmap
    EXPECT_NE(m_cReports[0].find("doctorsuit.bmp: the picture cannot be used by the photo "
                                 "wizard, it is not a bitmap"),
              std::string::npos)
        << m_cReports[0];
    m_cReports.clear();
    // The suit becomes a real white 24-bit bitmap of its own size, so it passes and the next check
    // finds only the face to report.
    m_root.WriteFile("Info/GlobalReferences/images/person/doctorsuit.bmp",
                     EncodeBitmap24(kSuitWidth, kSuitHeight, [](int, int) {
                         return RgbColor{255, 255, 255};
                     }));
    // A figure-sized picture saved under the face's name gives a face of the wrong size.
    SavePersonPicture(*Picture(kFigureWidth, kFigureHeight), kFaceFile);
    CheckPersonPictures();
    ASSERT_EQ(m_cReports.size(), 1u);
    EXPECT_NE(m_cReports[0].find("face.bmp: the picture cannot be used by the photo wizard, it is "
                                 "64 by 128 pixels, not 32 by 32 pixels"),
              std::string::npos)
        << m_cReports[0];
}

TEST(PersonPictures, TheWrittenPicturesAreKnownByTheirPathInAnyCase) {
    // Matching ignores case and accepts either kind of slash.
    EXPECT_TRUE(IsWrittenPersonPicture("\\Info\\GlobalReferences\\images\\person\\face.bmp"));
    EXPECT_TRUE(IsWrittenPersonPicture("info/globalreferences/IMAGES/person/DOCTOR.bmp"));
    // Only face.bmp and doctor.bmp in that folder count; the suit and a face.bmp elsewhere do not.
    EXPECT_FALSE(
        IsWrittenPersonPicture("\\Info\\GlobalReferences\\images\\person\\doctorsuit.bmp"));
    EXPECT_FALSE(IsWrittenPersonPicture("\\Info\\face.bmp"));
}

}  // namespace
}  // namespace oppelby
