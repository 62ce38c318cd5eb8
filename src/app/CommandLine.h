// The program's command line, used by tests and tools:
//   --root DIR   the data root (default: the program's folder)
//   --headless   no display and no audio device; a virtual clock
//   --seed N     a fixed random seed
//   --trace FILE, --replay FILE, --record FILE, --walk --out DIR: the tooling
//   --author     the author's mode (windowed, live reload, inspector, bug reports)
//   --check-data  report what is wrong with the title's data, and end
//   --help, --version
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace oppelby {

struct CommandLine {
    std::optional<std::string> root;
    bool headless = false;
    std::optional<std::uint64_t> seed;
    std::optional<std::string> trace;
    std::optional<std::string> replay;
    std::optional<std::string> record;
    bool walk = false;
    bool checkData = false;
    // Only ever set by this flag: no settings file turns it on.
    bool author = false;
    std::optional<std::string> out;
    bool help = false;
    bool version = false;
};

struct CommandLineParse {
    std::optional<CommandLine> options;  // empty when the line is wrong
    std::string error;                   // what was wrong
};

CommandLineParse ParseCommandLine(const std::vector<std::string>& arguments);
std::string UsageText(const std::string& programName);
// "marrowick 0.1": the program's name and version.
std::string VersionText(const std::string& programName);

}  // namespace oppelby
