/*
 * Runs a program from the program folder as a child process and tells how it ended. Idle and
 * Played build argument lists whose first entry is a bare program name, which the constructor
 * turns into a full path. The process id also marks ownership: Wait collects the child and clears
 * it, and the destructor kills a child that nobody has waited for.
 */
#include "playtest/scenarios/RealGame.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/core/Files.h"

namespace gb {
namespace {

// The pointers lead into the given strings, which must outlive them unchanged. The null at the end
// is how posix_spawn finds where the list stops.
std::vector<char*> Pointers(const std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (const std::string& text : texts) pointers.push_back(const_cast<char*>(text.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

/// Ours, with no display, no sound and a country that is not asked for consent, in place of the caller's.
std::vector<std::string> Environment() {
    std::vector<std::string> environment{"SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=null", "XDG_RUNTIME_DIR=/nowhere",
                                         "LC_ALL=en_US.UTF-8"};
    for (char** line = environ; *line; ++line) {
        const std::string_view text(*line);
        // The two display variables are dropped without a new value; the other four would
        // otherwise appear twice.
        const bool isReplaced = text.starts_with("DISPLAY=") || text.starts_with("WAYLAND_DISPLAY=") ||
                                text.starts_with("SDL_VIDEODRIVER=") || text.starts_with("ALSOFT_DRIVERS=") ||
                                text.starts_with("XDG_RUNTIME_DIR=") || text.starts_with("LC_ALL=");
        if (!isReplaced) environment.emplace_back(text);
    }
    return environment;
}

}  // namespace

std::vector<std::string> RealGame::Idle(const std::filesystem::path& dataFolder) {
    return {"gearbout", "--size", "90x160", "--data-dir", dataFolder.string()};
}

std::vector<std::string> RealGame::Played(const std::filesystem::path& dataFolder, uint64_t seed) {
    return {"gearbout-playtest", "kill-nine-life", "--data-dir", dataFolder.string(), "--seed", std::to_string(seed)};
}

RealGame::RealGame(const std::vector<std::string>& given, const std::filesystem::path& printed) {
    std::vector<std::string> arguments = given;
    arguments.at(0) = (ProgramFolder() / arguments.at(0)).string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, printed.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Must follow the open above, so that errors land in the same file as the output.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // The temporary lists last until the end of this statement, which covers the whole call.
    const int result = posix_spawn(&process, arguments[0].c_str(), &actions, nullptr, Pointers(arguments).data(),
                                   Pointers(Environment()).data());
    posix_spawn_file_actions_destroy(&actions);
    if (result != 0) throw std::runtime_error("cannot start " + arguments[0]);
}

RealGame::~RealGame() {
    if (process > 0) KillNow();
}

// True only if the kill is what ended it: a program that had already exited with 0 gives 0, not
// -9. Call it before Wait, which leaves the id at 0, and kill takes 0 to mean the caller's own
// process group.
bool RealGame::KillNow() {
    kill(process, SIGKILL);
    return Wait() == -SIGKILL;
}

// Gives the exit code, or the signal's number negated: 3 for an exit with 3, -9 for SIGKILL. The
// id is cleared so that the destructor does not signal a process already collected.
int RealGame::Wait() {
    int status = 0;
    waitpid(std::exchange(process, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

}  // namespace gb
