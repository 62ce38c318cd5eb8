/*
 * Tests LoadPhoto from both sides. One synthetic face picture is written as JPEG, GIF and bitmap,
 * and each must load at its own size, with no colour key and with face colours intact. A set of
 * broken, empty, oversized, tiny, missing and non-picture files must each give a null photo and a
 * problem text. That text has to contain the expected wizard phrase and must not contain the
 * file's name.
 */
#include "ui/PhotoFile.h"

#include <gtest/gtest.h>

#include "platform/WholeFile.h"
#include "support/TempDataRoot.h"
#include "support/TestPhotos.h"

namespace oppelby {
namespace {

using testing::PhotoKind;

TEST(PhotoFile, ReadsEveryKindAtItsNaturalSize) {
    testing::TempDataRoot root;
    auto made = testing::MakeFacePhoto(90, 70);
    // The same source picture goes through every encoder, and SCOPED_TRACE tags any failure with
    // the extension being tried.
    for (PhotoKind kind : {PhotoKind::Jpeg, PhotoKind::Gif, PhotoKind::Bitmap}) {
        SCOPED_TRACE(testing::ExtensionOf(kind));
        const PhotoLoad load = LoadPhoto(testing::WritePhoto(
            *made, kind, root.Path() / (std::string("p") + testing::ExtensionOf(kind))));
        ASSERT_NE(load.photo, nullptr) << load.problem;
        EXPECT_EQ(load.photo->Width(), 90);
        EXPECT_EQ(load.photo->Height(), 70);
        EXPECT_FALSE(load.photo->ColorKey());
        // (45, 30) lies near the centre of the 90 by 70 picture. A threshold rather than an exact
        // colour lets lossy JPEG coding still pass.
        const RgbColor middle = load.photo->GetRgb(load.photo->GetPixel(45, 30));
        EXPECT_GT(middle.red, 150);  // skin, not the blue background
    }
}

// Each refusal is told in the wizard's words and never names the file.
TEST(PhotoFile, BadFilesAreRefusedWithTheReason) {
    testing::TempDataRoot root;
    auto face = testing::MakeFacePhoto(40, 30);
    // These encoded bytes are the sources for the truncated files below. The JPEG and bitmap bytes
    // are read back from disk, and the GIF bytes come straight from the encoder.
    const std::string jpeg =
        *ReadWholeFile(testing::WritePhoto(*face, PhotoKind::Jpeg, root.Path() / "w.jpg"));
    const std::string gif = testing::EncodeGif(*face);
    const std::string bitmap =
        *ReadWholeFile(testing::WritePhoto(*face, PhotoKind::Bitmap, root.Path() / "w.bmp"));
    // Each oversized surface breaks the 8000 limit on one axis only (8001 across, 9000 down),
    // while its other side stays small.
    auto tiny = Surface::Create(1, 1, PixelFormat::Xrgb8888);
    auto wide = Surface::Create(8001, 2, PixelFormat::Xrgb8888);
    auto tall = Surface::Create(3, 9000, PixelFormat::Xrgb8888);
    testing::WritePhoto(*tiny, PhotoKind::Bitmap, root.Path() / "dot.bmp");
    testing::WritePhoto(*tiny, PhotoKind::Jpeg, root.Path() / "dot.jpg");
    testing::WritePhoto(*wide, PhotoKind::Bitmap, root.Path() / "wide.bmp");
    testing::WritePhoto(*tall, PhotoKind::Jpeg, root.Path() / "tall.jpg");
    testing::WritePhoto(*wide, PhotoKind::Gif, root.Path() / "wide.gif");
    root.WriteFile("letter.jpg", "Dear grandma, here is the photo you asked for.");
    root.WriteFile("empty.gif", "");
    // The JPEG keeps only half its bytes, the GIF loses its last 40, the bitmap its last 200, and
    // header.bmp keeps just the first 20. All of them must read as damaged rather than as not a
    // picture.
    root.WriteFile("cut.jpg", jpeg.substr(0, jpeg.size() / 2));
    root.WriteFile("cut.gif", gif.substr(0, gif.size() - 40));
    root.WriteFile("cut.bmp", bitmap.substr(0, bitmap.size() - 200));
    root.WriteFile("header.bmp", bitmap.substr(0, 20));
    // A directory with a picture's extension must be refused like plain text or an empty file.
    std::filesystem::create_directories(root.Path() / "folder.jpg");

    struct Case {
        const char* file;
        const char* says;
    };
    // gone.jpg is never created, so it exercises the missing-file path.
    const Case cases[] = {
        {"letter.jpg", "not a picture"},
        {"empty.gif", "not a picture"},
        {"folder.jpg", "not a picture"},
        {"cut.jpg", "damaged or incomplete"},
        {"cut.gif", "damaged or incomplete"},
        {"cut.bmp", "damaged or incomplete"},
        {"header.bmp", "damaged or incomplete"},
        {"dot.bmp", "too small"},
        {"dot.jpg", "too small"},
        {"wide.bmp", "larger than 8000 by 8000"},
        {"tall.jpg", "larger than 8000 by 8000"},
        {"wide.gif", "larger than 8000 by 8000"},
        {"gone.jpg", "cannot be found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const PhotoLoad load = LoadPhoto(root.Path() / c.file);
        EXPECT_EQ(load.photo, nullptr);
        EXPECT_NE(load.problem.find(c.says), std::string::npos) << load.problem;
        // The file name must never appear in the message, whatever the reason.
        EXPECT_EQ(load.problem.find(c.file), std::string::npos);
    }
}

}  // namespace
}  // namespace oppelby
