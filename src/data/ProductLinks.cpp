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

// The setting's first line when it passes the test, else the built-in address.
std::string AddressSetting(std::string_view setting, std::string_view builtIn,
                           bool (*acceptable)(std::string_view), std::string_view kind) {
    const std::string path = DataPath(setting);
    if (!FileExists(path)) {
        return std::string(builtIn);
    }
    RecordReader file(path);
    const std::optional<DataLine> line = file.NextLine();
    const std::string address = line ? std::string(TrimSpaces(line->text)) : std::string();
    if (!acceptable(address) || address.find_first_of(" \t") != std::string::npos) {
        ReportDataProblem(
            path, 1,
            "\"" + address + "\" is not " + std::string(kind) + "; the built-in address is used");
        return std::string(builtIn);
    }
    return address;
}

bool IsMailAddress(std::string_view address) {
    const std::size_t at = address.find('@');
    return !address.empty() && address.front() != '-' && at != std::string_view::npos && at > 0 &&
           at + 1 < address.size() && address.find('@', at + 1) == std::string_view::npos;
}

}  // namespace

std::string ProductWebPage() {
    return AddressSetting(kProductPageSetting, kDefaultProductPage, IsWebAddress, "a web address");
}

std::string MakerWebSite() {
    return AddressSetting("\\MakerPage.txt", kDefaultMakerWebSite, IsWebAddress, "a web address");
}

std::string SupportMailAddress() {
    return AddressSetting("\\SupportAddress.txt", kSupportAddress, IsMailAddress, "a mail address");
}

}  // namespace oppelby
