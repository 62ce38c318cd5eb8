// The record of a picture shared by many objects, loaded once at start-up
// and kept for the whole run in render/GraphicsState.h. An object whose
// picture is "globalpicture_<name>" shares one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Surface.h"

namespace oppelby {

struct PictureReference {
    std::string m_strName;
    std::string m_strObjectPicture;  // root-relative path of the picture file
    std::shared_ptr<Surface> m_ptrPictureDD;
    std::int16_t m_nWidth = 0;
    std::int16_t m_nHeight = 0;
};

}  // namespace oppelby
