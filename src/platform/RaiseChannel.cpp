/*
 * Lets a second start of the game find the running one. Listen binds a listening socket at an
 * address derived from the lock file, AskToRaise connects to that same address and hangs up at
 * once, and TakeRequest drains pending connections without blocking. No bytes pass; a completed
 * connection is itself the request. Both ends must derive the address through AddressOf from the
 * same lock file.
 */
#include "platform/RaiseChannel.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

namespace oppelby {
namespace {

// A name in the abstract namespace (a leading zero byte), the same for every
// start on the same lock file.
socklen_t AddressOf(const std::filesystem::path& lockFile, sockaddr_un& address) {
    // When the path cannot be made canonical, the path as given is hashed instead, so two starts
    // that name the file differently may then miss each other.
    std::error_code error;
    std::filesystem::path whole = std::filesystem::weakly_canonical(lockFile, error);
    if (error) {
        whole = lockFile;
    }
    char name[64];
    std::snprintf(name, sizeof name, "marrowick-raise-%016zx",
                  std::hash<std::string>{}(whole.string()));
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    const std::size_t length = std::strlen(name);
    // sun_path[0] stays zero from the memset, which puts the name in the abstract namespace; the
    // returned length counts the name without any terminator.
    std::memcpy(address.sun_path + 1, name, length);
    return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + length);
}

}  // namespace

std::unique_ptr<RaiseChannel> RaiseChannel::Listen(const std::filesystem::path& lockFile) {
    const int descriptor = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (descriptor < 0) {
        return nullptr;
    }
    sockaddr_un address;
    const socklen_t length = AddressOf(lockFile, address);
    // Binding fails while another process holds the name, so only one game listens per lock file.
    if (bind(descriptor, reinterpret_cast<const sockaddr*>(&address), length) != 0 ||
        listen(descriptor, 4) != 0) {
        close(descriptor);
        return nullptr;
    }
    return std::make_unique<RaiseChannel>(PassKey{}, descriptor);
}

bool RaiseChannel::AskToRaise(const std::filesystem::path& lockFile) {
    const int descriptor = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (descriptor < 0) {
        return false;
    }
    sockaddr_un address;
    const socklen_t length = AddressOf(lockFile, address);
    const bool asked =
        connect(descriptor, reinterpret_cast<const sockaddr*>(&address), length) == 0;
    close(descriptor);
    return asked;
}

RaiseChannel::~RaiseChannel() {
    close(m_nDescriptor);
}

// Accepts until the non-blocking socket has none left, so several asks since the last call count
// as one.
bool RaiseChannel::TakeRequest() {
    bool asked = false;
    for (int caller = accept4(m_nDescriptor, nullptr, nullptr, SOCK_CLOEXEC); caller >= 0;
         caller = accept4(m_nDescriptor, nullptr, nullptr, SOCK_CLOEXEC)) {
        close(caller);
        asked = true;
    }
    return asked;
}

}  // namespace oppelby
