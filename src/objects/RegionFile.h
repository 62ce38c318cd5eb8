// The region file of a frame: the first region's name (or "nothing"), then
// five-line blocks of a name and the corners X1, Y1, X2, Y2.
#pragma once

#include <memory>
#include <string_view>

#include "objects/Region.h"

namespace oppelby {

std::shared_ptr<RegionList> ReadRegionFile(std::string_view rootRelativePath);

}  // namespace oppelby
