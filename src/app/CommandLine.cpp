#include "app/CommandLine.h"

#include <charconv>

namespace oppelby {

CommandLineParse ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine options;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string& argument = arguments[at];
        const bool hasValue = at + 1 < arguments.size();
        if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--root" || argument == "--seed") {
            if (!hasValue) {
                return {std::nullopt, argument + " needs a value"};
            }
            const std::string& value = arguments[++at];
            if (argument == "--root") {
                options.root = value;
                continue;
            }
            std::uint64_t seed = 0;
            auto [end, failure] = std::from_chars(value.data(), value.data() + value.size(), seed);
            if (failure != std::errc() || end != value.data() + value.size()) {
                return {std::nullopt, "--seed needs a whole number, not \"" + value + "\""};
            }
            options.seed = seed;
        } else {
            return {std::nullopt, "unknown option \"" + argument + "\""};
        }
    }
    return {options, ""};
}

std::string UsageText(const std::string& programName) {
    return "Usage: " + programName +
           " [--root DIR] [--headless] [--seed N]\n"
           "  --root DIR   play the title whose data lies in DIR (default: the program's folder)\n"
           "  --headless   run without a display or sound device, on a virtual clock\n"
           "  --seed N     use a fixed random seed\n";
}

}  // namespace oppelby
