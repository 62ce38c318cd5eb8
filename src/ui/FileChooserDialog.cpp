/*
 * Builds the game's own file chooser on a PictureDialog, whose callbacks the constructor routes to
 * OnButton, OnPress, Draw and Finish. Open stores the filter, title and answer callback, then
 * ShowFolder lists the folder into m_cEntries and resets scrolling. m_nFirstRow is the scroll
 * position that OnButton changes and that OnPress and Draw read. Finish hides the window and calls
 * the stored answer at most once, with a path or with nothing.
 */
#include "ui/FileChooserDialog.h"

#include <algorithm>
#include <system_error>

#include "core/TextCompare.h"

namespace oppelby {
namespace {

FontSpec ListFont() {
    return {"Arial", 9.75, false};
}

// Lowers ASCII only; other bytes, including those of multi-byte UTF-8 letters, are compared as
// they are.
char Lower(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

}  // namespace

bool NameFitsPattern(std::string_view name, std::string_view pattern) {
    // Greedy matching with one step back to the last '*', which is enough
    // for patterns without character classes.
    std::size_t at = 0;
    std::size_t from = 0;
    std::size_t star = std::string_view::npos;
    std::size_t resumeAt = 0;
    const auto same = [](char a, char b) { return Lower(a) == Lower(b); };
    while (at < name.size()) {
        if (from < pattern.size() && (pattern[from] == '?' || same(pattern[from], name[at]))) {
            ++at;
            ++from;
        } else if (from < pattern.size() && pattern[from] == '*') {
            star = from++;
            resumeAt = at;
        } else if (star != std::string_view::npos) {
            from = star + 1;
            at = ++resumeAt;
        } else {
            return false;
        }
    }
    // Trailing stars match an empty rest, so "abc" fits "abc*" and an empty name fits "*".
    while (from < pattern.size() && pattern[from] == '*') {
        ++from;
    }
    return from == pattern.size();
}

std::unique_ptr<FileChooserDialog> FileChooserDialog::Create(Platform& platform,
                                                             std::shared_ptr<DialogFonts> fonts,
                                                             RgbColor background, RgbColor text) {
    const AppWindowStyle style{std::string(kName), "Open", kWidth, kHeight, false};
    std::unique_ptr<PictureDialog> dialog =
        PictureDialog::Create(platform, style, background, text, std::move(fonts));
    if (!dialog) {
        return nullptr;
    }
    return std::make_unique<FileChooserDialog>(std::move(dialog));
}

FileChooserDialog::FileChooserDialog(std::unique_ptr<PictureDialog> dialog)
    : m_ptrDialog(std::move(dialog)) {
    PictureDialog& made = *m_ptrDialog;
    made.AddButton(kParentButton, {"folderup", "Up", 120, 36}, 16, kHeight - 52);
    made.AddButton(kCancelButton, {"cancel", "Cancel", 120, 36}, kWidth - 136, kHeight - 52);
    made.AddButton(kScrollUpButton, {"up", "^", 32, 32}, kWidth - 48, kListTop);
    made.AddButton(kScrollDownButton, {"down", "v", 32, 32}, kWidth - 48,
                   kListTop + kRows * kRowHeight - 32);
    made.AddTitleButtons(11, 13, kCloseButton);
    m_nTitleText = made.AddText(PlainText("", 16, 12, {"Arial", 12, true}));
    made.SetOnButton([this](int button) { OnButton(button); });
    made.SetOnBackgroundPress([this](int x, int y) { OnPress(x, y); });
    made.SetOnDraw([this](Surface& picture) { Draw(picture); });
    made.SetOnClose([this] { Finish(std::nullopt); });
}

void FileChooserDialog::Open(const FileChooserRequest& request, const std::filesystem::path& folder,
                             Answer onAnswer) {
    // Only the request's first filter applies.
    m_filter = request.filters.empty() ? FileFilter{"", "*"} : request.filters.front();
    m_onAnswer = std::move(onAnswer);
    m_ptrDialog->Text(m_nTitleText).text = request.title;
    ShowFolder(folder);
    m_ptrDialog->Show();
}

void FileChooserDialog::ShowFolder(const std::filesystem::path& folder) {
    m_folder = folder;
    m_cEntries.clear();
    m_nFirstRow = 0;
    const std::vector<std::string> patterns = FilterPatterns(m_filter);
    std::error_code problem;
    // An error opening or stepping the folder ends the listing quietly and keeps the entries read
    // so far, so an unreadable folder shows empty.
    std::filesystem::directory_iterator entries(folder, problem);
    for (; !problem && entries != std::filesystem::directory_iterator();
         entries.increment(problem)) {
        const std::string name = entries->path().filename().string();
        if (name.empty() || name.front() == '.') {
            continue;
        }
        // A failed is_directory check counts as "not a folder", and the name is then tried against
        // the patterns.
        std::error_code kind;
        if (entries->is_directory(kind)) {
            m_cEntries.push_back({name, true});
        } else if (std::any_of(patterns.begin(), patterns.end(), [&](const std::string& pattern) {
                       return NameFitsPattern(name, pattern);
                   })) {
            m_cEntries.push_back({name, false});
        }
    }
    // Folders sort before files, and each group sorts by ASCII-lowered name. std::sort is not
    // stable, so names that differ only in case may come in either order.
    std::sort(m_cEntries.begin(), m_cEntries.end(), [](const Entry& a, const Entry& b) {
        if (a.folder != b.folder) {
            return a.folder;
        }
        return ToLowerAscii(a.name) < ToLowerAscii(b.name);
    });
    // Open calls ShowFolder before Show, while the window may still be hidden.
    if (m_ptrDialog->Window().IsVisible()) {
        m_ptrDialog->Redraw();
    }
}

void FileChooserDialog::OnButton(int button) {
    switch (button) {
        case kParentButton:
            ShowFolder(m_folder.has_parent_path() ? m_folder.parent_path() : m_folder);
            break;
        case kScrollUpButton:
            // Moves back one page less a row (15), so one row stays in view, and stops at 0; from
            // row 10 it goes to 0.
            m_nFirstRow -= std::min<std::size_t>(m_nFirstRow, kRows - 1);
            m_ptrDialog->Redraw();
            break;
        case kScrollDownButton:
            // Moves down only while entries lie past the 16 shown. Example, 40 entries: 0 goes to
            // 15, then to 30; at 30, 30 + 16 = 46 is not below 40, so scrolling stops with rows
            // 30–39 shown.
            if (m_nFirstRow + kRows < m_cEntries.size()) {
                m_nFirstRow += kRows - 1;
                m_ptrDialog->Redraw();
            }
            break;
        case kCancelButton:
        case kCloseButton:
            Finish(std::nullopt);
            break;
        default:
            break;
    }
}

void FileChooserDialog::OnPress(int x, int y) {
    // Only presses inside the list count: x from 16 to below 424 (the scroll buttons start at 432)
    // and y from 64 to below 64 + 16 * 18 = 352.
    if (x < 16 || x >= kWidth - 56 || y < kListTop || y >= kListTop + kRows * kRowHeight) {
        return;
    }
    // Example: y 100 with first row 15 is list row (100 - 64) / 18 = 2, so entry 17.
    const std::size_t row = m_nFirstRow + static_cast<std::size_t>((y - kListTop) / kRowHeight);
    if (row >= m_cEntries.size()) {
        return;
    }
    // The entry is copied because ShowFolder clears m_cEntries, which a reference would point
    // into.
    const Entry entry = m_cEntries[row];
    if (entry.folder) {
        ShowFolder(m_folder / entry.name);
    } else {
        Finish((m_folder / entry.name).string());
    }
}

void FileChooserDialog::Draw(Surface& picture) const {
    DialogFonts& fonts = m_ptrDialog->Fonts();
    const RgbColor text{255, 255, 192};
    const std::string folder = m_folder.string();
    // The end of a long folder name tells the most.
    std::string shown = folder;
    // Each pass drops four leading characters and adds "...", so the text shrinks by one until it
    // fits 448 pixels or is down to four characters.
    while (shown.size() > 4 && fonts.TextWidth(ListFont(), shown) > kWidth - 32) {
        shown = "..." + shown.substr(4);
    }
    fonts.DrawLine(picture, ListFont(), shown, 16, 40, text);
    picture.FillRect({16, kListTop, kWidth - 72, kRows * kRowHeight}, picture.MapRgb({32, 32, 32}));
    for (std::size_t row = 0; row < kRows && m_nFirstRow + row < m_cEntries.size(); ++row) {
        const Entry& entry = m_cEntries[m_nFirstRow + row];
        fonts.DrawLine(picture, ListFont(), entry.folder ? "[" + entry.name + "]" : entry.name, 20,
                       kListTop + static_cast<int>(row) * kRowHeight + 2,
                       entry.folder ? RgbColor{160, 200, 255} : text);
    }
}

void FileChooserDialog::Finish(std::optional<std::string> chosen) {
    // The callback is moved out and cleared before it runs. A second Finish, such as a close after
    // Cancel, then does not repeat the answer, and an answer that calls Open again keeps its new
    // callback.
    m_ptrDialog->Hide();
    if (m_onAnswer) {
        const Answer answer = std::move(m_onAnswer);
        m_onAnswer = nullptr;
        answer(std::move(chosen));
    }
}

}  // namespace oppelby
