#include "objects/RegionFile.h"

#include <optional>
#include <string>

#include "core/TextWords.h"
#include "data/DataFiles.h"
#include "data/DataNumber.h"
#include "data/DataReport.h"
#include "data/RecordReader.h"

namespace oppelby {
namespace {

// The name, then X1, Y1, X2, Y2.
constexpr RecordShape kRegionRecord{5, "the region", true, "it is left out"};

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
    RecordReader file(DataPath(rootRelativePath));
    if (!file.IsOpen()) {
        return regions;
    }
    std::optional<DataLine> name = file.NextLine();
    if (!name) {
        ReportDataProblem(file.Path(), 0, "the region file is empty; the frame has no regions");
        return regions;
    }
    if (IsNothing(TrimSpaces(name->text))) {
        return regions;
    }
    // Blank lines between blocks and at the end would otherwise become
    // nameless regions and shift every later block.
    if (TrimSpaces(name->text).empty()) {
        name = file.NextNonBlankLine();
    }
    for (; name; name = file.NextNonBlankLine()) {
        const Record lines = file.ReadRecord(std::move(*name), kRegionRecord);
        if (lines.CutShort()) {
            break;
        }
        Region region;
        region.Name = lines[0];
        region.X1 = ReadDataNumber(lines[1], Rounding::HalfEven, file.Path(), lines.LineNumber(1));
        region.Y1 = ReadDataNumber(lines[2], Rounding::HalfEven, file.Path(), lines.LineNumber(2));
        region.X2 = ReadDataNumber(lines[3], Rounding::HalfEven, file.Path(), lines.LineNumber(3));
        region.Y2 = ReadDataNumber(lines[4], Rounding::HalfEven, file.Path(), lines.LineNumber(4));
        CheckCorners(region, file.Path(), lines.FirstLine());
        regions->push_back(std::move(region));
    }
    return regions;
}

}  // namespace oppelby
