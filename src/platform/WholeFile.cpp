#include "platform/WholeFile.h"

#include <atomic>
#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>

#include <fcntl.h>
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

}  // namespace

bool ReplaceWholeFile(const fs::path& path, std::string_view bytes, std::string* error) {
    std::error_code problem;
    fs::path target = path;
    if (fs::is_symlink(target, problem)) {
        target = fs::canonical(target, problem);
        if (problem) {
            return Fail(error, problem.message());
        }
    }
    // A leading dot, the process and a count: no data file is named like this,
    // and neither two running copies of the engine nor two saves share one.
    static std::atomic<unsigned> s_nTemporaries{0};
    const fs::path temporary = target.parent_path() / ('.' + target.filename().string() + ".tmp-" +
                                                       std::to_string(::getpid()) + "-" +
                                                       std::to_string(++s_nTemporaries));
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        return Fail(error, "cannot create a file there: " + SystemError(errno));
    }
    // On disk before the rename, or a crash could leave the name on an empty file.
    bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    int reason = written ? 0 : errno;
    if (::close(fd) != 0 && written) {
        written = false;
        reason = errno;
    }
    if (written) {
        fs::file_status old = fs::status(target, problem);
        if (!problem && fs::exists(old)) {
            fs::permissions(temporary, old.permissions(), problem);
        }
        fs::rename(temporary, target, problem);
    }
    if (!written || problem) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return Fail(error, written ? problem.message() : SystemError(reason));
    }
    return true;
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

}  // namespace oppelby
