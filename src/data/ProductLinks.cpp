#include "data/ProductLinks.h"

#include <algorithm>
#include <optional>

#include "core/TextCompare.h"
#include "core/TextWords.h"
#include "data/DataFiles.h"
#include "data/DataReport.h"
#include "data/RecordReader.h"

namespace oppelby {
namespace {

constexpr std::string_view kProductPageSetting = "\\ProductPage.txt";

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Printable ASCII without blanks; any other byte only percent-encoded.
bool IsAddressText(std::string_view address) {
    for (std::size_t i = 0; i < address.size(); ++i) {
        const auto byte = static_cast<unsigned char>(address[i]);
        if (byte <= 0x20 || byte >= 0x7f) {
            return false;
        }
        // A percent sign needs two hex digits after it: "a%2F" passes, while "a%2" and "a%zz"
        // fail.
        if (address[i] == '%' && (i + 2 >= address.size() || !IsHexDigit(address[i + 1]) ||
                                  !IsHexDigit(address[i + 2]))) {
            return false;
        }
    }
    return true;
}

// A host name (letters, digits, hyphens, dots between labels) with an optional port.
bool IsHostAndPort(std::string_view authority) {
    // Only the first colon splits host from port, so a bracketed literal or a second colon fails
    // the checks below.
    const std::size_t colon = authority.find(':');
    const std::string_view host = authority.substr(0, colon);
    if (colon != std::string_view::npos) {
        const std::string_view port = authority.substr(colon + 1);
        // A port must be one to five digits.
        if (port.empty() || port.size() > 5 || !std::all_of(port.begin(), port.end(), IsDigit)) {
            return false;
        }
    }
    // Rejects an empty host, a leading dot or hyphen, a trailing dot and empty labels between
    // dots.
    if (host.empty() || host.front() == '.' || host.front() == '-' || host.back() == '.' ||
        host.find("..") != std::string_view::npos) {
        return false;
    }
    return std::all_of(host.begin(), host.end(), [](char c) {
        return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' ||
               c == '.';
    });
}

// Only a whole http or https address with a host: the setting cannot open a
// local file, start a program, or hand the shell bytes it might read otherwise.
bool IsWebAddress(std::string_view address) {
    std::size_t schemeLength = 0;
    if (StartsWithIgnoreCase(address, "https://")) {
        schemeLength = 8;
    } else if (StartsWithIgnoreCase(address, "http://")) {
        schemeLength = 7;
    } else {
        return false;
    }
    if (!IsAddressText(address)) {
        return false;
    }
    const std::string_view rest = address.substr(schemeLength);
    // The authority ends at the first slash, question mark or hash: for a rest of "host:8080/x?y",
    // "host:8080" is checked.
    return IsHostAndPort(rest.substr(0, rest.find_first_of("/?#")));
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
    // Only the first line counts; an empty file gives an empty address, which fails either test
    // and is reported.
    const std::string address = line ? std::string(TrimSpaces(line->text)) : std::string();
    // Blanks are refused here as well, which matters for mail addresses, since their own test
    // allows them.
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
    // Requires exactly one @ with text on both sides and no leading hyphen: "a@b" passes, while
    // "@b", "a@" and "a@b@c" fail.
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
    // A support address must pass only IsMailAddress and the blank check in AddressSetting.
    return AddressSetting("\\SupportAddress.txt", kSupportAddress, IsMailAddress, "a mail address");
}

}  // namespace oppelby
