#include "render/GlobalPictures.h"

namespace oppelby {

KeyedList<std::shared_ptr<PictureReference>> g_cGlobalPictures;

std::shared_ptr<PictureReference> FindGlobalPicture(std::string_view name) {
    const std::shared_ptr<PictureReference>* found = g_cGlobalPictures.Find(name);
    return found ? *found : nullptr;
}

}  // namespace oppelby
