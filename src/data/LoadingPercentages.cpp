/*
 * Reads the loading window's percentage file line by line through RecordReader and keeps each
 * trimmed line as written. It reports lines that are not whole numbers from 0 to 100, or that fall
 * below the highest value before them.
 */
#include "data/LoadingPercentages.h"

#include <algorithm>
#include <optional>

#include "core/NumberRules.h"
#include "core/TextWords.h"
#include "data/DataFiles.h"
#include "data/DataReport.h"
#include "data/RecordReader.h"

namespace oppelby {

int LoadingPercentage(std::string_view line) {
    const ParsedNumber parsed = ParseLeadingNumber(TrimSpaces(line));
    // Fractions round down and the value is clamped: "57.9" gives 57, "140" gives 100 and "abc"
    // gives 0.
    return parsed.hasDigits ? static_cast<int>(std::clamp(RoundDown(parsed.value), 0.0, 100.0)) : 0;
}

std::vector<std::string> ReadLoadingPercentages() {
    std::vector<std::string> percentages;
    const std::string path = DataPath(kLoadingPercentagesFile);
    if (!FileExists(path)) {
        ReportDataProblem(path, 0, "the file is missing; the loading window shows no progress");
        return percentages;
    }
    RecordReader file(path);
    int before = 0;
    while (std::optional<DataLine> line = file.NextLine()) {
        const std::string_view text = TrimSpaces(line->text);
        const ParsedNumber parsed = ParseLeadingNumber(text);
        // A line is rejected for having no digits, text after the number, a value outside 0 to
        // 100, or a fraction.
        if (!parsed.hasDigits || parsed.hasTrailingText || parsed.value < 0 || parsed.value > 100 ||
            RoundDown(parsed.value) != parsed.value) {
            ReportDataProblem(path, line->number,
                              "\"" + std::string(text) + "\" is not a whole number from 0 to 100");
        } else if (LoadingPercentage(text) < before) {
            ReportDataProblem(path, line->number,
                              std::string(text) +
                                  " is less than the line before; the bar "
                                  "would run back");
        }
        // before holds the highest value so far, so after 40, 20, 30 both 20 and 30 are reported;
        // rejected lines still raise it and are kept.
        before = std::max(before, LoadingPercentage(text));
        percentages.emplace_back(text);
    }
    if (percentages.empty()) {
        ReportDataProblem(path, 0, "the file is empty; the loading window shows no progress");
    }
    return percentages;
}

}  // namespace oppelby
