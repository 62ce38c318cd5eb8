/*
 * Follows a folder tree through one non-blocking inotify descriptor. Watch registers the root and
 * each folder below it in m_cFolders, keyed by watch descriptor. TakeChanges drains the pending
 * events into a list of changed paths with no duplicates. Folders that appear later are watched as
 * they come, and a queue overflow is reported as the root itself.
 */
#include "platform/InotifyFileWatcher.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace oppelby {
namespace {

// A save through a temporary file ends in a move; a save in place in a close
// after writing. Made folders are watched in turn.
constexpr std::uint32_t kFolderEvents =
    IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE | IN_CREATE | IN_DELETE_SELF;

}  // namespace

std::unique_ptr<FileWatcher> CreateSystemFileWatcher() {
    return std::make_unique<InotifyFileWatcher>();
}

InotifyFileWatcher::~InotifyFileWatcher() {
    if (m_nDescriptor >= 0) {
        ::close(m_nDescriptor);
    }
}

bool InotifyFileWatcher::Watch(const std::filesystem::path& root, std::string* error) {
    if (m_nDescriptor < 0) {
        // Made on the first call only; later calls add to the same descriptor and the same folder
        // map.
        m_nDescriptor = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (m_nDescriptor < 0) {
            if (error != nullptr) {
                *error = std::strerror(errno);
            }
            return false;
        }
    }
    m_root = root;
    WatchTree(root);
    // Success means at least one folder is in the map, which watches from an earlier call also
    // satisfy.
    if (m_cFolders.empty() && error != nullptr) {
        *error = "the folder " + root.string() + " cannot be watched";
    }
    return !m_cFolders.empty();
}

void InotifyFileWatcher::WatchTree(const std::filesystem::path& folder,
                                   std::vector<std::filesystem::path>* found) {
    // Watching a folder that is already watched yields the same descriptor, so the map entry is
    // overwritten rather than doubled.
    const int watch =
        ::inotify_add_watch(m_nDescriptor, folder.c_str(), kFolderEvents | IN_ONLYDIR);
    if (watch < 0) {
        return;
    }
    m_cFolders[watch] = folder;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        // Links to folders are not followed, so a loop of links cannot recurse; when found is
        // given, they are noted like files.
        if (entry->is_directory(error) && !entry->is_symlink(error)) {
            WatchTree(entry->path(), found);
        } else if (found != nullptr) {
            Note(entry->path(), *found);
        }
    }
}

void InotifyFileWatcher::Note(const std::filesystem::path& path,
                              std::vector<std::filesystem::path>& changes) const {
    if (std::find(changes.begin(), changes.end(), path) == changes.end()) {
        changes.push_back(path);
    }
}

std::vector<std::filesystem::path> InotifyFileWatcher::TakeChanges() {
    std::vector<std::filesystem::path> changes;
    if (m_nDescriptor < 0) {
        return changes;
    }
    alignas(inotify_event) std::array<char, 16384> buffer{};
    for (;;) {
        // Reads repeat until the non-blocking read returns nothing, so one call empties the queue.
        const ssize_t length = ::read(m_nDescriptor, buffer.data(), buffer.size());
        if (length <= 0) {
            break;
        }
        for (ssize_t at = 0; at < length;) {
            inotify_event event{};
            // Each event is a fixed header followed by len bytes of null-terminated, padded name,
            // and at moves past both.
            std::memcpy(&event, buffer.data() + at, sizeof event);
            const char* name = buffer.data() + at + sizeof event;
            at += static_cast<ssize_t>(sizeof event + event.len);
            // An overflow carries no folder, so it is checked before the lookup; reporting the
            // root tells the caller that events were lost.
            if ((event.mask & IN_Q_OVERFLOW) != 0) {
                Note(m_root, changes);
                continue;
            }
            const auto folder = m_cFolders.find(event.wd);
            if (folder == m_cFolders.end()) {
                continue;
            }
            // The watch ends once its folder is deleted or the watch is removed, so the map drops
            // it.
            if ((event.mask & (IN_DELETE_SELF | IN_IGNORED)) != 0) {
                m_cFolders.erase(folder);
                continue;
            }
            const std::filesystem::path path =
                event.len > 0 ? folder->second / std::string(name) : folder->second;
            // A folder made or moved in is watched along with its subtree, and the files already
            // inside are returned as changes; a folder deleted or moved out adds nothing here.
            if ((event.mask & IN_ISDIR) != 0) {
                if ((event.mask & (IN_CREATE | IN_MOVED_TO)) != 0) {
                    WatchTree(path, &changes);
                }
                continue;
            }
            // A file made is reported when its writer closes it.
            if ((event.mask & IN_CREATE) == 0) {
                // Closed writes, files moved in or out, and deletions all count as changes.
                Note(path, changes);
            }
        }
    }
    return changes;
}

}  // namespace oppelby
