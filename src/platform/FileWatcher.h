// Tells which files below a folder changed, from the operating system's file
// notifications rather than by looking at every file: what the author's live
// reload waits on. inotify for real play; the headless platform hands out a
// fake that tests feed.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace oppelby {

class FileWatcher {
public:
    virtual ~FileWatcher() = default;

    // Watches root and every folder below it, folders made there later
    // included. False, with error (when given) set, when it cannot.
    virtual bool Watch(const std::filesystem::path& root, std::string* error = nullptr) = 0;
    // The real paths of the files written, made, moved in or removed since the
    // last call, each once, in the order they changed. Never waits. When the
    // system lost notifications, the watched root itself is among them.
    virtual std::vector<std::filesystem::path> TakeChanges() = 0;
};

// The watcher over the operating system's notifications.
std::unique_ptr<FileWatcher> CreateSystemFileWatcher();

}  // namespace oppelby
