// Asking the person at the computer for a file to open: the request (a
// title and filters, the first chosen at the start) and the command lines
// of the desktop's own choosers, zenity and kdialog. Every command is run
// as an argument vector, never through a shell, so no title, filter or
// answer can change what runs.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace oppelby {

struct FileFilter {
    std::string label;     // "JPEG Files (*.jpg, *.jpeg)"
    std::string patterns;  // "*.jpg;*.jpeg", separated by ';'
};

struct FileChooserRequest {
    std::string title;
    std::vector<FileFilter> filters;
};

enum class ChooserOutcome {
    Chosen,
    Cancelled,
    Unavailable,  // no chooser of the desktop could be shown: the caller shows its own
};

struct ChooserAnswer {
    ChooserOutcome outcome = ChooserOutcome::Cancelled;
    std::string path;  // when chosen: an absolute path
};

enum class DesktopChooser { Zenity, KDialog };

// The patterns of a filter, each in its letter cases as written, in lower
// case and in upper case, since the desktop's choosers match case exactly.
std::vector<std::string> FilterPatterns(const FileFilter& filter);

// The argument vector that asks the chooser for one existing file.
std::vector<std::string> ChooserCommand(DesktopChooser chooser, const FileChooserRequest& request);

// The chosen file from what the chooser wrote (its first line); nothing for
// an empty answer or one that is not an absolute path.
std::optional<std::string> ChosenPathFrom(std::string_view output);

}  // namespace oppelby
