// The file watcher of the headless platform: the system is never asked; a
// test says which files changed, as the notifications would have.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/FileWatcher.h"

namespace oppelby {

class FakeFileWatcher : public FileWatcher {
public:
    bool Watch(const std::filesystem::path& root, std::string* = nullptr) override {
        m_roots.push_back(root);
        return true;
    }
    std::vector<std::filesystem::path> TakeChanges() override {
        return std::exchange(m_changes, {});
    }

    void NoteChanged(const std::filesystem::path& realPath) { m_changes.push_back(realPath); }
    const std::vector<std::filesystem::path>& WatchedRoots() const { return m_roots; }

private:
    std::vector<std::filesystem::path> m_roots;
    std::vector<std::filesystem::path> m_changes;
};

}  // namespace oppelby
