/*
 * Turns the argument list into a CommandLine in one pass from left to right: flags set booleans,
 * the five path options and --seed take the next argument as their value, and the first unknown
 * option or missing or bad value ends the parse with an error. Only after the whole line is read
 * does Conflicts check how the options combine, so their order never matters to it. The usage and
 * version texts are built separately for the caller to print.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace oppelby {
namespace {

// The options that take a value, and where it goes.
std::optional<std::string>* PathOption(CommandLine& options, const std::string& argument) {
    // Returns the field the value belongs in, so the parser stores all five path options with one
    // branch; nullptr sends the argument on to the --seed test and then to the unknown-option
    // error.
    if (argument == "--root") {
        return &options.root;
    }
    if (argument == "--replay") {
        return &options.replay;
    }
    if (argument == "--record") {
        return &options.record;
    }
    if (argument == "--trace") {
        return &options.trace;
    }
    if (argument == "--out") {
        return &options.out;
    }
    return nullptr;
}

// Reports only the first rule broken, in this order, or an empty string when the set is allowed;
// for example --walk --replay F without --out reports the missing --out, not the clash with
// --replay.
std::string Conflicts(const CommandLine& options) {
    if (options.replay && !options.headless) {
        return "--replay plays on the headless platform; add --headless";
    }
    if (options.record && options.headless) {
        return "--record writes real play; it cannot be used with --headless";
    }
    if (options.walk && !options.out) {
        return "--walk needs --out DIR for its pictures";
    }
    if (options.out && !options.walk) {
        return "--out is the folder of --walk";
    }
    if (options.walk && (options.replay || options.record)) {
        return "--walk cannot be combined with --replay or --record";
    }
    if (options.checkData && (options.replay || options.record || options.walk || options.trace)) {
        return "--check-data only reads the data; it takes no --replay, --record, --walk or "
               "--trace";
    }
    if (options.author && (options.walk || options.checkData || options.record)) {
        return "--author plays the title for its author; it takes no --walk, --check-data or "
               "--record (its bug reports record the play)";
    }
    return {};
}

}  // namespace

CommandLineParse ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine options;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string& argument = arguments[at];
        // Worked out before any value is taken: for ["--root"], at is 0 and the size is 1, so
        // hasValue is false and the parse fails with "--root needs a value".
        const bool hasValue = at + 1 < arguments.size();
        if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--walk") {
            options.walk = true;
        } else if (argument == "--check-data") {
            options.checkData = true;
        } else if (argument == "--author") {
            options.author = true;
        } else if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--version") {
            options.version = true;
        } else if (std::optional<std::string>* path = PathOption(options, argument)) {
            if (!hasValue) {
                return {std::nullopt, argument + " needs a value"};
            }
            *path = arguments[++at];
        } else if (argument == "--seed") {
            if (!hasValue) {
                return {std::nullopt, argument + " needs a value"};
            }
            const std::string& value = arguments[++at];
            std::uint64_t seed = 0;
            // Base 10 into an unsigned type, so a sign, spaces or an empty value fail, and a
            // number above the 64-bit range fails with result_out_of_range.
            auto [end, failure] = std::from_chars(value.data(), value.data() + value.size(), seed);
            // The end test rejects trailing text: "12abc" parses 12 but stops before the end, so
            // it is refused.
            if (failure != std::errc() || end != value.data() + value.size()) {
                return {std::nullopt, "--seed needs a whole number, not \"" + value + "\""};
            }
            options.seed = seed;
        } else {
            // The parse stops here, so any later arguments are never looked at.
            return {std::nullopt, "unknown option \"" + argument + "\""};
        }
    }
    // Checked even when --help or --version is set, so "--help --walk" fails with the --walk
    // message instead of printing the usage.
    if (std::string conflict = Conflicts(options); !conflict.empty()) {
        return {std::nullopt, conflict};
    }
    // An empty error string goes with a successful parse.
    return {options, ""};
}

std::string UsageText(const std::string& programName) {
    return "Usage: " + programName +
           " [--root DIR] [--headless] [--seed N] [--trace FILE] [--author]\n"
           "       [--replay FILE | --record FILE | --walk --out DIR | --check-data]\n"
           "       " +
           programName +
           " --help | --version\n"
           "  --root DIR     play the title whose data lies in DIR (default: the program's\n"
           "                 folder, or the installed title's data)\n"
           "  --headless     run without a display or sound device, on a virtual clock\n"
           "  --seed N       use a fixed random seed\n"
           "  --trace FILE   write what happens (messages, screens, sounds, boxes) to FILE\n"
           "  --replay FILE  play the input script FILE (with --headless)\n"
           "  --record FILE  write the play as an input script to FILE\n"
           "  --walk         draw every screen and save it as a picture in --out DIR\n"
           "  --check-data   read the whole title without playing it and list what is wrong\n"
           "                 with its data as file:line: message (exit status 1 when any)\n"
           "  --author       the author's mode: a window, live reload of changed data files,\n"
           "                 the inspector (F2) and recorded bug reports (F3)\n"
           "  --help         print this and end\n"
           "  --version      print the version and end\n";
}

// The program's name, a space, the version built in at compile time, and a newline.
std::string VersionText(const std::string& programName) {
    return programName + " " + MARROWICK_VERSION + "\n";
}

}  // namespace oppelby
