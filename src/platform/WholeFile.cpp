/*
 * Writes files below a trusted folder without following links, and reads them back.
 * OpenFolderWithin opens each folder under the trusted one with openat and O_NOFOLLOW, relative to
 * the descriptor opened before, and CheckTarget then examines the final name through that
 * descriptor. ReplaceWholeFile writes a temporary beside the target, syncs it and renames it over
 * the target; OpenFileToAppend opens the target itself. Temporary names carry the writer's process
 * ID, which IsLeftoverTemporaryFile reads back.
 */
#include "platform/WholeFile.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace oppelby {
namespace {

namespace fs = std::filesystem;

bool Fail(std::string* error, const std::string& reason) {
    if (error != nullptr) {
        *error = reason;
    }
    return false;
}

std::string SystemError(int code) {
    return std::generic_category().message(code);
}

// Loops because write may take fewer bytes than asked; a zero-byte write sets errno to EIO so
// callers reporting errno never see an unrelated value.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            errno = written == 0 ? EIO : errno;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A descriptor closed with its owner.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor(Descriptor&& other) noexcept : m_fd(other.Release()) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (this != &other) {
            // The old descriptor moves into a local Descriptor that closes it on leaving the
            // block; a self-move leaves everything as it was.
            Descriptor old(m_fd);
            m_fd = other.Release();
        }
        return *this;
    }

    int Get() const { return m_fd; }
    int Release() {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }

private:
    int m_fd;
};

std::string LinkReason(const fs::path& link) {
    return "a link stands at " + link.string() + ", and the game writes no file through a link";
}

// The folder of path opened below within, each step refusing a link. The
// folder within itself is trusted: it is the data folder or the player's own.
Descriptor OpenFolderWithin(const fs::path& within, const fs::path& path, std::string* error) {
    // With no within, the top is the file's own folder, so relative is "." and no folder is
    // walked; for example, path "save/a.dat" opens "save" and checks only "a.dat".
    const fs::path top = within.empty() ? path.parent_path() : within;
    const fs::path relative = path.parent_path().lexically_relative(top);
    // Empty means the two paths cannot be related (one absolute, one not). For example, within
    // "/data" and path "/data/../etc/x" give "../etc", which is refused here.
    if (relative.empty() || *relative.begin() == "..") {
        Fail(error, path.string() + " lies outside " + top.string());
        return Descriptor();
    }
    Descriptor folder(::open(top.empty() ? "." : top.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.Get() < 0) {
        Fail(error, top.string() + ": " + SystemError(errno));
        return Descriptor();
    }
    fs::path walked = top;
    for (const fs::path& part : relative) {
        if (part == ".") {
            continue;
        }
        walked /= part;
        Descriptor next(
            ::openat(folder.Get(), part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (next.Get() < 0) {
            // errno is saved before fstatat can change it; fstatat tells a link, which O_NOFOLLOW
            // refuses, from other failures so the message can name it.
            const int reason = errno;
            struct stat entry {};
            const bool link =
                ::fstatat(folder.Get(), part.c_str(), &entry, AT_SYMLINK_NOFOLLOW) == 0 &&
                S_ISLNK(entry.st_mode);
            Fail(error, link ? LinkReason(walked) : walked.string() + ": " + SystemError(reason));
            return Descriptor();
        }
        folder = std::move(next);
    }
    return folder;
}

// False with the reason when the name in folder is a link or not a plain file.
bool CheckTarget(int folder, const fs::path& path, struct stat& old, bool& exists,
                 std::string* error) {
    // A missing name is not a failure: exists stays false and the caller creates the file.
    exists = ::fstatat(folder, path.filename().c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (exists && S_ISLNK(old.st_mode)) {
        return Fail(error, LinkReason(path));
    }
    if (exists && !S_ISREG(old.st_mode)) {
        return Fail(error, path.string() + " is not a plain file");
    }
    return true;
}

}  // namespace

bool ReplaceWholeFile(const fs::path& path, std::string_view bytes, std::string* error,
                      const fs::path& within) {
    const Descriptor folder = OpenFolderWithin(within, path, error);
    if (folder.Get() < 0) {
        return false;
    }
    struct stat old {};
    bool exists = false;
    if (!CheckTarget(folder.Get(), path, old, exists, error)) {
        return false;
    }
    // The process and a count: neither two running copies of the engine nor
    // two saves share a temporary file.
    static std::atomic<unsigned> s_nTemporaries{0};
    const std::string name = path.filename().string();
    // For example, "save.dat" written by process 4321 as its third temporary gives
    // ".save.dat.tmp-4321-3".
    const std::string temporary = std::string(kTemporaryPrefix) + name +
                                  std::string(kTemporaryMarker) + std::to_string(::getpid()) + "-" +
                                  std::to_string(++s_nTemporaries);
    // Only the permission bits of an existing file are kept; the fchmod below applies them again
    // because the umask can strip bits at creation.
    const mode_t mode = exists ? (old.st_mode & 07777) : 0644;
    Descriptor file(::openat(folder.Get(), temporary.c_str(),
                             O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    if (file.Get() < 0) {
        return Fail(error, "cannot create a file there: " + SystemError(errno));
    }
    // On disk before the rename, or a crash could leave the name on an empty file.
    bool written = WriteAll(file.Get(), bytes) && (!exists || ::fchmod(file.Get(), mode) == 0) &&
                   ::fsync(file.Get()) == 0;
    int reason = written ? 0 : errno;
    // close can report a delayed write error; it replaces the reason only when everything before
    // succeeded, so the first failure is the one reported.
    if (::close(file.Release()) != 0 && written) {
        written = false;
        reason = errno;
    }
    // A rename replaces a link swapped in meanwhile rather than following it.
    if (written && ::renameat(folder.Get(), temporary.c_str(), folder.Get(), name.c_str()) != 0) {
        written = false;
        reason = errno;
    }
    if (!written) {
        ::unlinkat(folder.Get(), temporary.c_str(), 0);
        return Fail(error, SystemError(reason));
    }
    // The new name itself on disk, so a power cut after the save keeps it.
    ::fsync(folder.Get());
    return true;
}

std::FILE* OpenFileToAppend(const fs::path& path, std::string* error, const fs::path& within) {
    const Descriptor folder = OpenFolderWithin(within, path, error);
    if (folder.Get() < 0) {
        return nullptr;
    }
    struct stat old {};
    bool exists = false;
    if (!CheckTarget(folder.Get(), path, old, exists, error)) {
        return nullptr;
    }
    // O_NOFOLLOW makes a link swapped in after CheckTarget fail with ELOOP, which is reported as a
    // link.
    Descriptor file(::openat(folder.Get(), path.filename().c_str(),
                             O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (file.Get() < 0) {
        Fail(error, errno == ELOOP ? LinkReason(path) : SystemError(errno));
        return nullptr;
    }
    std::FILE* stream = ::fdopen(file.Get(), "ab");
    if (stream == nullptr) {
        Fail(error, SystemError(errno));
        return nullptr;
    }
    // The stream now owns the descriptor, so Descriptor must not close it; on an fdopen failure
    // above, Descriptor still closed it.
    file.Release();
    return stream;
}

std::optional<std::string> ReadWholeFile(const fs::path& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Fail(error, "cannot open the file");
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) {
        Fail(error, "cannot read the file");
        return std::nullopt;
    }
    return bytes.str();
}

bool IsTemporaryFileName(std::string_view name) {
    return name.starts_with(kTemporaryPrefix) &&
           name.find(kTemporaryMarker) != std::string_view::npos;
}

bool IsLeftoverTemporaryFile(std::string_view name) {
    if (!IsTemporaryFileName(name)) {
        return false;
    }
    // rfind uses the last marker, so ".a.tmp-b.dat.tmp-4321-3" yields "4321" after cutting at the
    // first '-'.
    std::string_view rest = name.substr(name.rfind(kTemporaryMarker) + kTemporaryMarker.size());
    rest = rest.substr(0, rest.find('-'));
    pid_t writer = 0;
    const auto [end, problem] = std::from_chars(rest.data(), rest.data() + rest.size(), writer);
    // A process ID that does not parse, is not positive, or is this process's own marks the file
    // as leftover.
    if (problem != std::errc() || end != rest.data() + rest.size() || writer <= 0 ||
        writer == ::getpid()) {
        return true;
    }
    // Signal 0 only checks that the process exists; EPERM, a process of another user, counts as
    // still running.
    return ::kill(writer, 0) != 0 && errno == ESRCH;
}

}  // namespace oppelby
