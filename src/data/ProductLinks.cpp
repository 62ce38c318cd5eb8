#include "data/ProductLinks.h"

#include <optional>

#include "core/TextCompare.h"
#include "core/TextWords.h"
#include "data/DataFiles.h"
#include "data/DataReport.h"
#include "data/RecordReader.h"

namespace oppelby {
namespace {

constexpr std::string_view kProductPageSetting = "\\ProductPage.txt";

bool IsWebAddress(std::string_view address) {
    return StartsWithIgnoreCase(address, "https://") || StartsWithIgnoreCase(address, "http://");
}

}  // namespace

std::string ProductWebPage() {
    const std::string path = DataPath(kProductPageSetting);
    if (!FileExists(path)) {
        return std::string(kDefaultProductPage);
    }
    RecordReader file(path);
    const std::optional<DataLine> line = file.NextLine();
    const std::string address = line ? std::string(TrimSpaces(line->text)) : std::string();
    if (!IsWebAddress(address) || address.find_first_of(" \t") != std::string::npos) {
        ReportDataProblem(path, 1,
                          "\"" + address + "\" is not a web address; the built-in page is opened");
        return std::string(kDefaultProductPage);
    }
    return address;
}

}  // namespace oppelby
