/*
 * Loads an object's picture sheet for the back-end in use. On the keyed back-end a name holding
 * the global picture prefix is answered from the shared global pictures. Every other name is read
 * from its data file, and pictures of the child's face are skipped while personalising is off.
 * Each failure is reported as a warning, except a missing or switched-off face picture, and gives
 * a null surface with the name as given.
 */
#include "render/ObjectPicture.h"

#include "core/StringFunctions.h"
#include "core/TextCompare.h"
#include "data/DataFiles.h"
#include "data/DataReport.h"
#include "data/PersonPictures.h"
#include "data/ProcessSettings.h"
#include "render/GlobalPictures.h"
#include "render/GraphicsMode.h"
#include "render/GraphicsState.h"

namespace oppelby {
namespace {

// Matched in any case anywhere in the name and then removed, so what is left is the name looked up
// among the global pictures.
constexpr std::string_view kGlobalPicturePrefix = "globalpicture_";

// Gives null on each failure. When keyed, the surface takes the graphics state's key colour.
// Otherwise it is given no key.
std::shared_ptr<Surface> LoadPictureFile(std::string_view rootRelative, bool keyed) {
    // The pictures of the child's face exist only once the photo wizard made
    // them, and are shown only while the photo is switched on.
    const bool personPicture = IsWrittenPersonPicture(rootRelative);
    // Checked before the path is resolved, so a face picture is never opened while personalising
    // is off, whether or not its file exists.
    if (personPicture && !Settings().g_bPersonalize) {
        return nullptr;
    }
    Resolution resolution = ResolveDataPath(DataPath(rootRelative), FileAccess::Read);
    if (!resolution.Ok()) {
        // A missing face picture returns quietly, while any other missing picture is warned about
        // below.
        if (personPicture) {
            return nullptr;
        }
        ReportWarning("The picture " + std::string(rootRelative) + " does not exist");
        return nullptr;
    }
    std::string error;
    std::shared_ptr<Surface> surface =
        Surface::Load(resolution.path, Graphics().g_backSurfaceFormat, &error);
    if (!surface) {
        ReportWarning("The picture " + std::string(rootRelative) + " cannot be shown: " + error);
        return nullptr;
    }
    // The unkeyed back-end passes no key.
    surface->SetColorKey(keyed ? std::optional<std::uint32_t>(Graphics().g_nColorKey)
                               : std::nullopt);
    return surface;
}

}  // namespace

ObjectPicture LoadObjectPicture(std::string_view pictureName) {
    // One flag decides both things: whether global pictures are looked up at all, and whether a
    // loaded file gets the key colour.
    const bool keyed = UsesKeyedBackEnd();
    if (keyed && ContainsIgnoreCase(pictureName, kGlobalPicturePrefix)) {
        const std::string name = SF_remove(pictureName, kGlobalPicturePrefix);
        std::shared_ptr<PictureReference> shared = FindGlobalPicture(name);
        if (!shared) {
            ReportWarning("No global picture is named " + name);
            // The object keeps the name as written and has no surface.
            return {nullptr, std::string(pictureName)};
        }
        // The object takes the shared surface and the global picture's own file name, so its
        // picture name changes to that file.
        return {shared->m_ptrPictureDD, shared->m_strObjectPicture};
    }
    return {LoadPictureFile(pictureName, keyed), std::string(pictureName)};
}

}  // namespace oppelby
