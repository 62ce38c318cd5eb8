/*
 * Builds the zenity or kdialog command that asks for one file, and reads the chosen path back from
 * the chooser's output. FilterPatterns splits a filter's ';' list and adds case variants, and
 * Label cleans texts. ChooserCommand joins both into each chooser's filter syntax.
 */
#include "platform/FileChooser.h"

#include <algorithm>
#include <cctype>

namespace oppelby {
namespace {

std::string Changed(std::string text, int (*change)(int)) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [change](unsigned char letter) { return static_cast<char>(change(letter)); });
    return text;
}

std::string Joined(const std::vector<std::string>& words, std::string_view between) {
    std::string joined;
    for (const std::string& word : words) {
        joined += (joined.empty() ? "" : std::string(between)) + word;
    }
    return joined;
}

// Kept to one line and free of the separators the choosers' filter syntax uses.
std::string Label(std::string_view label) {
    std::string clean;
    for (const char letter : label) {
        clean.push_back(letter == '|' || letter == '\n' || letter == '\r' ? ' ' : letter);
    }
    return clean;
}

}  // namespace

std::vector<std::string> FilterPatterns(const FileFilter& filter) {
    std::vector<std::string> patterns;
    std::size_t start = 0;
    // The test start <= size lets the piece after the last ';' be taken; empty pieces, as in
    // "*.a;;*.b", are skipped.
    while (start <= filter.patterns.size()) {
        const std::size_t end = std::min(filter.patterns.find(';', start), filter.patterns.size());
        const std::string pattern = filter.patterns.substr(start, end - start);
        if (!pattern.empty()) {
            for (const std::string& form :
                 {pattern, Changed(pattern, ::tolower), Changed(pattern, ::toupper)}) {
                // Duplicates and forms holding a space, '|' or line break, the separators of both
                // filter syntaxes, are left out. For example, "*.jpg;*.JPEG" gives *.jpg, *.JPG,
                // *.JPEG, *.jpeg.
                if (std::find(patterns.begin(), patterns.end(), form) == patterns.end() &&
                    form.find_first_of(" |\n\r") == std::string::npos) {
                    patterns.push_back(form);
                }
            }
        }
        start = end + 1;
    }
    return patterns;
}

std::vector<std::string> ChooserCommand(DesktopChooser chooser, const FileChooserRequest& request) {
    if (chooser == DesktopChooser::Zenity) {
        std::vector<std::string> command{"zenity", "--file-selection",
                                         "--title=" + Label(request.title)};
        for (const FileFilter& filter : request.filters) {
            command.push_back("--file-filter=" + Label(filter.label) + " | " +
                              Joined(FilterPatterns(filter), " "));
        }
        return command;
    }
    std::vector<std::string> lines;
    for (const FileFilter& filter : request.filters) {
        // kdialog's form is one line per filter, patterns then '|' then label, with lines joined
        // by newlines; "." starts in the current folder.
        lines.push_back(Joined(FilterPatterns(filter), " ") + "|" + Label(filter.label));
    }
    return {"kdialog",           "--title", Label(request.title),
            "--getopenfilename", ".",       Joined(lines, "\n")};
}

std::optional<std::string> ChosenPathFrom(std::string_view output) {
    // With no newline, find gives npos, and substr then keeps the whole output.
    const std::string_view line = output.substr(0, output.find('\n'));
    if (line.empty() || line.front() != '/') {
        return std::nullopt;
    }
    return std::string(line);
}

}  // namespace oppelby
