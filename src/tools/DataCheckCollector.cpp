/*
 * Collects the checker's problems as file, line and message, turning paths into root-relative
 * backslash form and taking the root out of messages. BeginUnit sets the fallback file and marks
 * where its problems begin; Report and MessageBoxShown append; Problems sorts and deduplicates a
 * copy.
 */
#include "tools/DataCheckCollector.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace oppelby {
namespace {

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

}  // namespace

DataCheckCollector::DataCheckCollector(std::string dataRoot) : m_strRoot(std::move(dataRoot)) {}

void DataCheckCollector::BeginUnit(std::string_view file) {
    m_strUnit = RootRelative(file);
    m_nUnitStart = m_cProblems.size();
}

void DataCheckCollector::Report(std::string_view file, int line, std::string_view message) {
    DataProblem problem;
    problem.file = file.empty() ? m_strUnit : RootRelative(file);
    problem.line = file.empty() ? 0 : std::max(line, 0);
    problem.message = WithoutRoot(message);
    m_cProblems.push_back(std::move(problem));
}

void DataCheckCollector::MessageBoxShown(std::string_view text) {
    const std::string said = WithoutRoot(text);
    const auto repeats = [&said](const DataProblem& problem) {
        return problem.message.find(said) != std::string::npos;
    };
    // Only the current unit's problems count; a box is dropped when its text appears inside one of
    // their messages.
    const auto unitBegin = m_cProblems.begin() + static_cast<std::ptrdiff_t>(m_nUnitStart);
    if (std::any_of(unitBegin, m_cProblems.end(), repeats)) {
        return;
    }
    m_cProblems.push_back(DataProblem{m_strUnit, 0, said});
}

std::vector<DataProblem> DataCheckCollector::Problems() const {
    std::vector<DataProblem> problems = m_cProblems;
    std::sort(problems.begin(), problems.end());
    // unique after the sort drops entries equal in file, line and message.
    problems.erase(std::unique(problems.begin(), problems.end()), problems.end());
    return problems;
}

std::string DataCheckCollector::RootRelative(std::string_view file) const {
    std::string relative(file);
    // The root is matched case-sensitively as a prefix: root "C:\T" turns "C:\T/a.txt" into
    // "\a.txt".
    if (!m_strRoot.empty() && file.substr(0, m_strRoot.size()) == m_strRoot) {
        relative = file.substr(m_strRoot.size());
    }
    std::replace(relative.begin(), relative.end(), '/', '\\');
    return relative;
}

std::string DataCheckCollector::WithoutRoot(std::string_view text) const {
    std::string result;
    std::size_t at = 0;
    while (!m_strRoot.empty()) {
        const std::size_t found = text.find(m_strRoot, at);
        // Only where a path goes on below the root: "<root>x" names no data file.
        if (found == std::string_view::npos) {
            break;
        }
        const std::size_t after = found + m_strRoot.size();
        // With root "C:\T", "open C:\T\a.bmp" becomes "open \a.bmp", while "C:\Tx" keeps the
        // root's text.
        const bool isPath = after < text.size() && IsSeparator(text[after]);
        result.append(text.substr(at, isPath ? found - at : after - at));
        at = after;
    }
    result.append(text.substr(at));
    return result;
}

}  // namespace oppelby
