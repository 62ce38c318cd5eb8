#include "objects/RegionFile.h"

namespace oppelby {

std::shared_ptr<RegionList> ReadRegionFile(std::string_view) {
    return std::make_shared<RegionList>();
}

}  // namespace oppelby
