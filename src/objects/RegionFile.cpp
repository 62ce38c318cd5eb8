#include "objects/RegionFile.h"

#include <array>
#include <cstddef>
#include <string>

#include "core/TextCompare.h"
#include "core/TextWords.h"
#include "data/DataFiles.h"
#include "data/DataNumber.h"
#include "data/DataReport.h"

namespace oppelby {
namespace {

// X1, Y1, X2, Y2 after the name.
constexpr std::size_t kCornerLines = 4;

// A region whose corners are swapped contains no point; it is kept so that
// the file reads as written, but its author should hear of it.
void CheckCorners(const Region& region, std::string_view file, int nameLine) {
    if (region.X1 > region.X2 || region.Y1 > region.Y2) {
        ReportDataProblem(file, nameLine,
                          "the region \"" + region.Name +
                              "\" has its corners in the wrong order (" +
                              std::to_string(region.X1) + ", " + std::to_string(region.Y1) +
                              ") to (" + std::to_string(region.X2) + ", " +
                              std::to_string(region.Y2) + "); no point lies in it");
    }
}

}  // namespace

std::shared_ptr<RegionList> ReadRegionFile(std::string_view rootRelativePath) {
    auto regions = std::make_shared<RegionList>();
    const std::string file = DataPath(rootRelativePath);
    std::unique_ptr<TextStream> stream = OpenTextFile(file, TextFileMode::Read, false);
    if (!stream) {
        return regions;
    }
    if (stream->AtEndOfStream()) {
        ReportDataProblem(file, 0, "the region file is empty; the frame has no regions");
        return regions;
    }
    std::string name = stream->ReadLine();
    if (EqualsIgnoreCase(TrimSpaces(name), "nothing")) {
        return regions;
    }
    for (;;) {
        // Blank lines between blocks and at the end would otherwise become
        // nameless regions and shift every later block.
        while (TrimSpaces(name).empty() && !stream->AtEndOfStream()) {
            name = stream->ReadLine();
        }
        if (TrimSpaces(name).empty()) {
            return regions;
        }
        const int nameLine = stream->LineNumber();
        std::array<std::string, kCornerLines> lines;
        std::size_t count = 0;
        while (count < kCornerLines && !stream->AtEndOfStream()) {
            lines[count++] = stream->ReadLine();
        }
        if (count < kCornerLines) {
            ReportDataProblem(file, nameLine,
                              "the file ends inside the region \"" + name + "\"; it is left out");
            return regions;
        }
        Region region;
        region.Name = name;
        region.X1 = ReadDataNumber(lines[0], Rounding::HalfEven, file, nameLine + 1);
        region.Y1 = ReadDataNumber(lines[1], Rounding::HalfEven, file, nameLine + 2);
        region.X2 = ReadDataNumber(lines[2], Rounding::HalfEven, file, nameLine + 3);
        region.Y2 = ReadDataNumber(lines[3], Rounding::HalfEven, file, nameLine + 4);
        CheckCorners(region, file, nameLine);
        regions->push_back(std::move(region));
        if (stream->AtEndOfStream()) {
            return regions;
        }
        name = stream->ReadLine();
    }
}

}  // namespace oppelby
