#include "platform/DetachedProcess.h"

#include <cerrno>
#include <cstring>
#include <system_error>
#include <thread>

#include <signal.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>

extern char** environ;

namespace oppelby {
namespace {

void Fail(std::string* error, std::string text) {
    if (error != nullptr) {
        *error = std::move(text);
    }
}

void Reap(pid_t child) {
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace

std::optional<int> StartDetachedProcess(const std::vector<std::string>& arguments,
                                        std::string* error) {
    if (arguments.empty()) {
        Fail(error, "no program to start");
        return std::nullopt;
    }
    std::vector<std::string> copies = arguments;
    std::vector<char*> argv;
    argv.reserve(copies.size() + 1);
    for (std::string& argument : copies) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    // The child starts with no signal blocked, whatever the calling thread blocks.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
    pid_t child = 0;
    const int failure = ::posix_spawnp(&child, argv[0], nullptr, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    if (failure != 0) {
        Fail(error, "cannot start " + arguments[0] + ": " + std::strerror(failure));
        return std::nullopt;
    }
    try {
        std::thread(Reap, child).detach();
    } catch (const std::system_error&) {
        // Without a waiter the finished child stays a zombie until we exit: a
        // small leak, not a reason to call the start a failure.
    }
    return static_cast<int>(child);
}

}  // namespace oppelby
