// The game's own file chooser, for a desktop that has none the game can
// start: a window listing one folder at a time, its folders first and then
// the files that the request's first filter takes. A press on a folder
// opens it, a press on a file chooses it; "Up" goes to the folder above and
// "Cancel" (or the close) chooses nothing. Hidden entries are left out.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileChooser.h"
#include "platform/Platform.h"
#include "ui/DialogFonts.h"
#include "ui/PictureDialog.h"

namespace oppelby {

// Whether a file name fits a pattern of '*' (any run) and '?' (any one
// letter), letters compared without regard to case.
bool NameFitsPattern(std::string_view name, std::string_view pattern);

class FileChooserDialog {
public:
    static constexpr std::string_view kName = "frmChooseFile";
    static constexpr int kWidth = 480;
    static constexpr int kHeight = 420;
    static constexpr int kRows = 16;
    static constexpr int kRowHeight = 18;
    static constexpr int kListTop = 64;
    // Buttons: 1/2 up a folder, 3/4 cancel, 5/6 scroll up, 7/8 scroll down, 9/10 close.
    static constexpr int kParentButton = 1;
    static constexpr int kCancelButton = 3;
    static constexpr int kScrollUpButton = 5;
    static constexpr int kScrollDownButton = 7;
    static constexpr int kCloseButton = 9;

    struct Entry {
        std::string name;
        bool folder = false;
    };
    using Answer = std::function<void(std::optional<std::string> chosen)>;

    static std::unique_ptr<FileChooserDialog> Create(Platform& platform,
                                                     std::shared_ptr<DialogFonts> fonts,
                                                     RgbColor background, RgbColor text);
    explicit FileChooserDialog(std::unique_ptr<PictureDialog> dialog);

    // Shows the dialog at folder; the answer comes once, when the dialog closes.
    void Open(const FileChooserRequest& request, const std::filesystem::path& folder,
              Answer onAnswer);
    void ShowFolder(const std::filesystem::path& folder);

    const std::filesystem::path& Folder() const { return m_folder; }
    const std::vector<Entry>& Entries() const { return m_cEntries; }
    PictureDialog& Dialog() { return *m_ptrDialog; }

private:
    void OnButton(int button);
    void OnPress(int x, int y);
    void Draw(Surface& picture) const;
    void Finish(std::optional<std::string> chosen);

    std::unique_ptr<PictureDialog> m_ptrDialog;
    FileFilter m_filter;
    std::filesystem::path m_folder;
    std::vector<Entry> m_cEntries;
    std::size_t m_nFirstRow = 0;
    std::size_t m_nTitleText = 0;
    Answer m_onAnswer;
};

}  // namespace oppelby
