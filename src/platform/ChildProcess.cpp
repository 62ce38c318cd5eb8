#include "platform/ChildProcess.h"

#include <cerrno>
#include <cstring>
#include <system_error>
#include <thread>

#include <signal.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace oppelby {
namespace {

void Fail(std::string* error, std::string text) {
    if (error != nullptr) {
        *error = std::move(text);
    }
}

std::optional<pid_t> Spawn(const std::vector<std::string>& arguments, std::string* error) {
    if (arguments.empty()) {
        Fail(error, "no program to run");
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
    return child;
}

// False only when the child was lost (waitpid failed for another reason than a signal).
bool Wait(pid_t child, int& status) {
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

void Reap(pid_t child) {
    int status = 0;
    Wait(child, status);
}

}  // namespace

std::optional<int> RunProcess(const std::vector<std::string>& arguments, std::string* error) {
    const std::optional<pid_t> child = Spawn(arguments, error);
    if (!child) {
        return std::nullopt;
    }
    int status = 0;
    if (!Wait(*child, status)) {
        Fail(error, "lost " + arguments[0] + ": " + std::strerror(errno));
        return std::nullopt;
    }
    if (WIFEXITED(status)) {
        return WEXITSTATUS(status);
    }
    Fail(error, arguments[0] + " was ended by signal " + std::to_string(WTERMSIG(status)));
    return std::nullopt;
}

std::optional<int> StartDetachedProcess(const std::vector<std::string>& arguments,
                                        std::string* error) {
    const std::optional<pid_t> child = Spawn(arguments, error);
    if (!child) {
        return std::nullopt;
    }
    try {
        std::thread(Reap, *child).detach();
    } catch (const std::system_error&) {
        // Without a waiter the finished child stays a zombie until we exit: a
        // small leak, not a reason to call the start a failure.
    }
    return static_cast<int>(*child);
}

}  // namespace oppelby
