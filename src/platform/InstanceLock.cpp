#include "platform/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace oppelby {
namespace {

void SetError(std::string* error, const std::string& text) {
    if (error != nullptr) {
        *error = text + ": " + std::strerror(errno);
    }
}

}  // namespace

std::unique_ptr<InstanceLock> InstanceLock::Acquire(const std::filesystem::path& realPath,
                                                    Outcome* outcome, std::string* error) {
    *outcome = Outcome::Failed;
    // A lock needs no write access, so a running game's file is only read;
    // O_NOFOLLOW keeps a link from leading the new file out of the folder.
    int descriptor = open(realPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor < 0 && errno == ENOENT) {
        descriptor =
            open(realPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    }
    if (descriptor < 0) {
        SetError(error, "cannot open " + realPath.string());
        return nullptr;
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const bool taken = errno == EWOULDBLOCK;
        SetError(error, "cannot lock " + realPath.string());
        close(descriptor);
        *outcome = taken ? Outcome::TakenByAnother : Outcome::Failed;
        return nullptr;
    }
    *outcome = Outcome::Held;
    return std::make_unique<InstanceLock>(PassKey{}, descriptor);
}

InstanceLock::~InstanceLock() {
    if (m_nDescriptor >= 0) {
        flock(m_nDescriptor, LOCK_UN);
        close(m_nDescriptor);
    }
}

}  // namespace oppelby
