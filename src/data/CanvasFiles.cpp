#include "data/CanvasFiles.h"

#include <optional>
#include <string>
#include <string_view>

#include "core/TextCompare.h"
#include "data/DataFiles.h"
#include "data/DataReport.h"
#include "data/PathTokens.h"
#include "platform/WholeFile.h"

namespace oppelby {
namespace {

constexpr std::string_view kCanvasFolder = "Canvas\\";
constexpr std::string_view kBlankCanvas = "GlobalCanvas.bmp";

}  // namespace

void BlankPaintedCanvases() {
    const std::string folder = DataPath(std::string(kGlobalDirectory) + std::string(kCanvasFolder));
    const Resolution blank = ResolveDataPath(folder + std::string(kBlankCanvas), FileAccess::Read);
    std::string error;
    const std::optional<std::string> bytes =
        blank.Ok() ? ReadWholeFile(blank.path, &error) : std::nullopt;
    if (!bytes) {
        ReportWarning("The blank canvas " + folder + std::string(kBlankCanvas) +
                      " cannot be read; the painted pictures are kept");
        return;
    }
    for (const std::string& name : ListDataFolder(folder)) {
        if (!ContainsIgnoreCase(name, ".bmp") || EqualsIgnoreCase(name, kBlankCanvas)) {
            continue;
        }
        const Resolution painted = ResolveDataPath(folder + name, FileAccess::Write);
        if (!painted.Ok() || !ReplaceWholeFile(painted.path, *bytes, &error, painted.within)) {
            ReportWarning("The picture " + folder + name + " could not be blanked: " + error);
        }
    }
}

}  // namespace oppelby
