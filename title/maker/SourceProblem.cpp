/*
 * Prints each problem as "path:line: message" on the error stream, and cuts a trailing comment off
 * a source line.
 */
#include "SourceProblem.h"

#include <iostream>

namespace oppelby::maker {

void PrintProblems(std::string_view sourcePath, const std::vector<SourceProblem>& problems) {
    for (const SourceProblem& problem : problems) {
        std::cerr << sourcePath << ':' << problem.line << ": " << problem.message << '\n';
    }
}

std::string_view WithoutComment(std::string_view line) {
    for (std::size_t at = 0; at < line.size(); ++at) {
        // A "#" starts a comment only at the line's start or after a space or tab, so "a#b" is
        // kept whole, while in "a #b" the first such "#" cuts the rest.
        const bool wordStart = at == 0 || line[at - 1] == ' ' || line[at - 1] == '\t';
        if (line[at] == '#' && wordStart) {
            return line.substr(0, at);
        }
    }
    return line;
}

}  // namespace oppelby::maker
