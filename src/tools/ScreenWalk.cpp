/*
 * Saves each screen the layer's keeper names as NAME.png in outFolder: the layer shows it, drawDD
 * paints the back surface, SavePng writes that surface, and the screen is turned off before the
 * next one. A screen that fails to load or save is noted in problems and the walk goes on; only a
 * folder that cannot be made ends it at once.
 */
#include "tools/ScreenWalk.h"

#include <system_error>

#include "platform/PngWriter.h"

namespace oppelby {

ScreenWalkResult WalkScreens(GameLogicLayer& layer, const std::filesystem::path& outFolder) {
    ScreenWalkResult result;
    std::error_code error;
    std::filesystem::create_directories(outFolder, error);
    if (error) {
        result.problems.push_back("the folder " + outFolder.string() +
                                  " cannot be made: " + error.message());
        return result;
    }
    std::vector<std::string> names;
    layer.Keeper()->EnumerateScreens(names);
    for (const std::string& name : names) {
        const GameObjectPtr screen = layer.ShowScreenForWalk(name);
        // A screen shown without a back surface cannot be saved, so it counts as not loaded and is
        // not turned off here.
        if (!screen || !layer.BackSurface()) {
            result.problems.push_back("the screen " + name + " could not be loaded");
            continue;
        }
        layer.drawDD();
        std::string saveError;
        const std::filesystem::path file = outFolder / (name + ".png");
        if (SavePng(*layer.BackSurface(), file, &saveError)) {
            result.saved.push_back(name);
        } else {
            result.problems.push_back(file.string() + ": " + saveError);
        }
        screen->TurnOff();
    }
    return result;
}

}  // namespace oppelby
