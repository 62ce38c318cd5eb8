// The file watcher over Linux's inotify: one watch per folder, read without
// waiting, so the game's own loop asks for changes when it likes.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/FileWatcher.h"

namespace oppelby {

class InotifyFileWatcher : public FileWatcher {
public:
    InotifyFileWatcher() = default;
    ~InotifyFileWatcher() override;
    InotifyFileWatcher(const InotifyFileWatcher&) = delete;
    InotifyFileWatcher& operator=(const InotifyFileWatcher&) = delete;

    bool Watch(const std::filesystem::path& root, std::string* error = nullptr) override;
    std::vector<std::filesystem::path> TakeChanges() override;

private:
    // Watches folder and the folders below it; a folder that vanished meanwhile
    // is skipped. With found given, the files already there are changes (a
    // folder made, and filled, before its watch began).
    void WatchTree(const std::filesystem::path& folder,
                   std::vector<std::filesystem::path>* found = nullptr);
    void Note(const std::filesystem::path& path, std::vector<std::filesystem::path>& changes) const;

    int m_nDescriptor = -1;
    std::filesystem::path m_root;
    std::map<int, std::filesystem::path> m_cFolders;
};

}  // namespace oppelby
