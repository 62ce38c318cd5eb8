/*
 * Checks how LoadObjectPicture finds pictures under the two back ends. SetUp puts a bitmap at
 * Info/Door/door.bmp and registers a global picture, sky, that names that bitmap but holds its own
 * 4×4 surface. With g_bUseDirectX set, file names match whatever their case, loaded surfaces take
 * the back surface format and colour key, and GlobalPicture_ names give the shared surface.
 * Without it every name is read as a file and nothing is keyed. Missing files and missing globals
 * are written to general.txt.
 */
#include "render/ObjectPicture.h"

#include <gtest/gtest.h>

#include "data/ProcessSettings.h"
#include "render/GlobalPictures.h"
#include "render/GraphicsMode.h"
#include "render/GraphicsState.h"
#include "support/DataRootFixture.h"

namespace oppelby {
namespace {

class ObjectPictureTest : public testing::DataRootFixture {
protected:
    void SetUp() override {
        DataRootFixture::SetUp();
        m_root.CopyFixture("platform/surface/colors24.bmp", "Info/Door/door.bmp");
        auto shared = std::make_shared<PictureReference>();
        shared->m_strName = "sky";
        shared->m_strObjectPicture = "\\Info\\Door\\door.bmp";
        shared->m_ptrPictureDD = Surface::Create(4, 4, PixelFormat::Xrgb8888);
        Graphics().g_cGlobalPictures.Add("sky", shared);
    }
};

TEST_F(ObjectPictureTest, TheKeyedBackEndKeysPicturesAndSharesGlobalOnes) {
    Settings().g_bUseDirectX = true;
    for (int depth : {32, 16}) {
        SetBackSurfaceDepth(depth);
        // The case differs from the stored path throughout, and the picture still loads.
        ObjectPicture own = LoadObjectPicture("\\info\\door\\DOOR.bmp");
        ASSERT_TRUE(own.surface);
        EXPECT_EQ(own.surface->Format(), depth == 16 ? PixelFormat::Rgb565 : PixelFormat::Xrgb8888);
        EXPECT_EQ(own.surface->ColorKey(), Graphics().g_nColorKey);
    }
    ObjectPicture shared = LoadObjectPicture("GlobalPicture_SKY");
    // The very surface the global holds, not one loaded again from its file.
    EXPECT_EQ(shared.surface, Graphics().g_cGlobalPictures.At(0).value->m_ptrPictureDD);
    EXPECT_EQ(shared.pictureName, "\\Info\\Door\\door.bmp");
}

TEST_F(ObjectPictureTest, ThePlainWindowBackEndLoadsEveryNameAsAFileUnkeyed) {
    Settings().g_bUseDirectX = false;
    ObjectPicture own = LoadObjectPicture("\\Info\\Door\\door.bmp");
    ASSERT_TRUE(own.surface);
    EXPECT_FALSE(own.surface->ColorKey());
    // Here the name is read as a file name, so the global picture is not found.
    EXPECT_FALSE(LoadObjectPicture("globalpicture_sky").surface);
}

TEST_F(ObjectPictureTest, AMissingPictureIsReportedAndGivesNoSurface) {
    OpenEventLog();
    EXPECT_FALSE(LoadObjectPicture("\\Info\\Door\\gone.bmp").surface);
    EXPECT_FALSE(LoadObjectPicture("globalpicture_moon").surface);
    const std::string log = m_root.ReadFile("general.txt");
    EXPECT_NE(log.find("The picture \\Info\\Door\\gone.bmp does not exist"), std::string::npos)
        << log;
    EXPECT_NE(log.find("No global picture is named moon"), std::string::npos) << log;
}

}  // namespace
}  // namespace oppelby
