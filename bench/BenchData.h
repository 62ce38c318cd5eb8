// Writing the small data trees the benchmarks load.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace oppelby::bench {

// A data file of CR LF lines, its folders made as needed.
inline void WriteLines(const std::filesystem::path& file, const std::vector<std::string>& lines) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    for (const std::string& line : lines) {
        out << line << "\r\n";
    }
}

}  // namespace oppelby::bench
