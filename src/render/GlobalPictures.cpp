/*
 * Looks up a global picture by name in the shared graphics state and gives its reference, or null
 * when none is found.
 */
#include "render/GlobalPictures.h"

#include "render/GraphicsState.h"

namespace oppelby {

std::shared_ptr<PictureReference> FindGlobalPicture(std::string_view name) {
    const std::shared_ptr<PictureReference>* found = Graphics().g_cGlobalPictures.Find(name);
    return found ? *found : nullptr;
}

}  // namespace oppelby
