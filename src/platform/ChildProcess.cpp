/*
 * Starts programs with posix_spawnp from an argument vector, with no shell involved, and collects
 * their ends. Spawn builds the argv and starts the child. RunProcess and RunProcessForOutput then
 * block in AwaitExit, which turns the wait status into an exit code or an error.
 * StartDetachedProcess instead hands the pid to a detached thread that reaps it. Every message
 * goes through Fail, so callers may pass a null error pointer to skip the text.
 */
#include "platform/ChildProcess.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <thread>

#include <fcntl.h>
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

// outputPipe, when not -1, becomes the child's standard output.
std::optional<pid_t> Spawn(const std::vector<std::string>& arguments, std::string* error,
                           int outputPipe = -1) {
    if (arguments.empty()) {
        Fail(error, "no program to run");
        return std::nullopt;
    }
    // posix_spawnp wants char* rather than const char*, so the arguments are copied into strings
    // owned here; argv points into copies, which must outlive the spawn call.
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
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The pipe's ends are close-on-exec; dup2 gives standard output a new descriptor without that
    // flag, so the program keeps only this copy of the write end.
    if (outputPipe >= 0) {
        posix_spawn_file_actions_adddup2(&actions, outputPipe, STDOUT_FILENO);
    }
    pid_t child = 0;
    // posix_spawnp searches PATH for argv[0] and returns an error number on failure rather than
    // setting errno.
    const int failure =
        ::posix_spawnp(&child, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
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

// The child's exit status once it has ended; none when it was lost or killed.
std::optional<int> AwaitExit(pid_t child, const std::string& name, std::string* error) {
    int status = 0;
    if (!Wait(child, status)) {
        Fail(error, "lost " + name + ": " + std::strerror(errno));
        return std::nullopt;
    }
    // A normal end yields the exit code, so exit(3) gives 3; any other end was by a signal.
    if (WIFEXITED(status)) {
        return WEXITSTATUS(status);
    }
    Fail(error, name + " was ended by signal " + std::to_string(WTERMSIG(status)));
    return std::nullopt;
}

}  // namespace

std::optional<int> RunProcess(const std::vector<std::string>& arguments, std::string* error) {
    const std::optional<pid_t> child = Spawn(arguments, error);
    if (!child) {
        return std::nullopt;
    }
    return AwaitExit(*child, arguments[0], error);
}

std::optional<int> RunProcessForOutput(const std::vector<std::string>& arguments,
                                       std::string& output, std::string* error,
                                       std::size_t maxOutput) {
    output.clear();
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        Fail(error, std::string("cannot make a pipe: ") + std::strerror(errno));
        return std::nullopt;
    }
    // The parent's write end is closed at once, whether or not the spawn worked, so that read sees
    // end-of-file when the program, the last writer, exits.
    const std::optional<pid_t> child = Spawn(arguments, error, ends[1]);
    ::close(ends[1]);
    if (!child) {
        ::close(ends[0]);
        return std::nullopt;
    }
    char buffer[4096];
    // Reading goes on after output is full so the program never stalls on a full pipe; it stops at
    // end-of-file or on a read error.
    for (;;) {
        const ssize_t got = ::read(ends[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        // room is what is left of maxOutput, and min keeps it from dropping below zero. With
        // maxOutput 65536, 65000 bytes kept and 4096 read, 536 are appended and the rest are
        // dropped.
        const std::size_t room = maxOutput - std::min(maxOutput, output.size());
        output.append(buffer, std::min(room, static_cast<std::size_t>(got)));
    }
    ::close(ends[0]);
    return AwaitExit(*child, arguments[0], error);
}

std::optional<int> StartDetachedProcess(const std::vector<std::string>& arguments,
                                        std::string* error) {
    const std::optional<pid_t> child = Spawn(arguments, error);
    if (!child) {
        return std::nullopt;
    }
    try {
        // The waiter runs apart from the caller, so this returns at once with the pid.
        std::thread(Reap, *child).detach();
    } catch (const std::system_error&) {
        // Without a waiter the finished child stays a zombie until we exit: a
        // small leak, not a reason to call the start a failure.
    }
    return static_cast<int>(*child);
}

}  // namespace oppelby
