/*
 * Starts a program with both outputs joined in one pipe, reads the pipe to its end and only then
 * waits for the exit status. Waiting first could hang, since a child that has filled the pipe
 * stops until somebody reads.
 */
#include "Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <fmt/core.h>

namespace gb {
namespace {

/// Returns 0 or an errno value.
int Spawn(const std::vector<std::string>& command, int output, pid_t& child) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
    // The argument array must end in a null pointer.
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // Copies made by dup2 lose the close-on-exec flag, so the child keeps these two but not the
    // pipe's own ends.
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output, STDERR_FILENO);
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

std::string ReadToEnd(int input) {
    std::string text;
    char buffer[4096];
    while (const ssize_t count = read(input, buffer, sizeof buffer)) {
        // A read interrupted by a signal is tried again; another error ends the text there.
        if (count < 0 && errno != EINTR) break;
        if (count > 0) text.append(buffer, count);
    }
    return text;
}

bool Succeeded(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    // A child killed by a signal has no exit code and counts as failed.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

std::string RunProcess(const std::vector<std::string>& command) {
    const std::string& program = command.at(0);
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        throw std::runtime_error(fmt::format("Cannot start {}: {}.", program, std::strerror(errno)));
    }
    pid_t child = 0;
    const int error = Spawn(command, ends[1], child);
    // While this end stayed open here, the read below would never meet the end of the pipe.
    close(ends[1]);
    const std::string printed = ReadToEnd(ends[0]);
    close(ends[0]);

    if (error != 0) {
        throw std::runtime_error(
            fmt::format("Cannot start {}: {}. ./run installs the packages it needs.", program, std::strerror(error)));
    }
    if (!Succeeded(child)) throw std::runtime_error(fmt::format("{} failed: {}", program, printed));
    return printed;
}

}  // namespace gb
