// A mistake in a media source, found by line, and how the makers print them:
// "file:line: message", one a line on the error stream, as compilers do, so an
// editor can jump to the line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace oppelby::maker {

struct SourceProblem {
    int line = 0;  // 1-based
    std::string message;
};

void PrintProblems(std::string_view sourcePath, const std::vector<SourceProblem>& problems);

// The source's text without a comment: "#" at the start of a word begins one.
std::string_view WithoutComment(std::string_view line);

}  // namespace oppelby::maker
