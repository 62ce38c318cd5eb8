// Gathers what the data checker finds: every report the engine's readers make
// while the checker loads the title, and what the message boxes they show say,
// as problems of a data file and line. A report or box that names no file goes
// on the file being read when it came: the screen's header, the global list.
#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <vector>

namespace oppelby {

struct DataProblem {
    std::string file;  // root-relative with backslashes, as the data writes it
    int line = 0;      // 0 when the whole file is meant
    std::string message;

    auto operator<=>(const DataProblem&) const = default;
};

class DataCheckCollector {
public:
    // dataRoot: the root as data paths begin with it (g_strAppPath).
    explicit DataCheckCollector(std::string dataRoot);

    // Reports and boxes naming no file go to this file (a data path or
    // root-relative) until the next unit begins.
    void BeginUnit(std::string_view file);
    // A report of the engine: what DataReport hands its sink.
    void Report(std::string_view file, int line, std::string_view message);
    // What a message box said while the unit was read. A box that only repeats
    // a report of the same unit (a player's error is both) is left out.
    void MessageBoxShown(std::string_view text);

    // Sorted by file, line and message, each once.
    std::vector<DataProblem> Problems() const;

    // A data path or real path under the root as the data writes it:
    // root-relative, with backslashes.
    std::string RootRelative(std::string_view file) const;

private:
    // The text with the data root taken out of every path in it.
    std::string WithoutRoot(std::string_view text) const;

    std::string m_strRoot;
    std::string m_strUnit;
    std::vector<DataProblem> m_cProblems;
    // Where the unit's own problems begin in m_cProblems.
    std::size_t m_nUnitStart = 0;
};

}  // namespace oppelby
