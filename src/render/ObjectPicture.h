// Loading an object's picture sheet for the back-end in use.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/Surface.h"

namespace oppelby {

struct ObjectPicture {
    std::shared_ptr<Surface> surface;  // none when the picture could not be loaded
    std::string pictureName;           // the object's picture name after loading
};

// pictureName is root-relative. On the keyed back-end a name holding
// "globalpicture_" shares that global picture (and takes its file as the
// name); any other name is loaded from its file with the key colour as the
// source key. The plain window back-end always loads the file, unkeyed. A
// picture that cannot be loaded is reported and gives no surface.
ObjectPicture LoadObjectPicture(std::string_view pictureName);

}  // namespace oppelby
