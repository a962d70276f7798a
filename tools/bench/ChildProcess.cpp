/*
 * Starts a program with its standard output and error joined in one pipe, and reads that pipe
 * through the buffer `unread`. ReadSome fills the buffer; ReadLine, WaitForLine and Finish take
 * from it. Reap collects the exit status and the memory peak and sets `pid` to 0, which tells the
 * destructor that nothing is left to kill.
 */
#include "bench/ChildProcess.h"

#include <csignal>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace gb {
namespace {

// The pointers lead into `texts`, which must stay alive and unchanged while they are used. The
// null at the end is how posix_spawn finds the end of the list.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

std::chrono::steady_clock::time_point Deadline(double seconds) {
    using namespace std::chrono;
    return steady_clock::now() + duration_cast<steady_clock::duration>(duration<double>(seconds));
}

}  // namespace

ChildProcess::ChildProcess(std::vector<std::string> arguments, std::vector<std::string> variables) {
    int ends[2];
    // With O_CLOEXEC the child loses both original ends at exec and keeps only the duplicates made
    // below, which don't inherit the flag.
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe for a child's output");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    // The inherited variables go after the given ones, so a lookup that takes the first match
    // finds the given value.
    for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);

    start = Stopwatch::now();
    const int failure = posix_spawn(&pid, arguments.at(0).c_str(), &actions, nullptr, Pointers(arguments).data(),
                                    Pointers(variables).data());
    posix_spawn_file_actions_destroy(&actions);
    // While this process held a writing end, the pipe would never report its end, and Finish would
    // wait until its deadline.
    close(ends[1]);
    output = ends[0];
    if (failure != 0) {
        // No destructor runs after a constructor throws, so the reading end is closed here.
        pid = 0;
        close(output);
        throw std::runtime_error("cannot start " + arguments[0]);
    }
}

ChildProcess::~ChildProcess() {
    if (pid > 0) {
        kill(pid, SIGKILL);
        Reap();
    }
    close(output);
}

bool ChildProcess::ReadSome(Stopwatch::time_point end) {
    // The deadline is checked only when 100 ms pass with nothing to read, so output already
    // waiting is still taken after it.
    for (pollfd ready{.fd = output, .events = POLLIN}; poll(&ready, 1, 100) <= 0;) {
        if (Stopwatch::now() > end) throw std::runtime_error("a child took too long: " + unread);
    }
    char buffer[4096];
    const ssize_t count = read(output, buffer, sizeof buffer);
    if (count > 0) unread.append(buffer, count);
    return count > 0;
}

std::string ChildProcess::ReadLine(double seconds) {
    const auto end = Deadline(seconds);
    while (unread.find('\n') == std::string::npos) {
        if (!ReadSome(end)) throw std::runtime_error("a child ended while more of its output was awaited: " + unread);
    }
    // One read may bring several lines: from "a\nb\nc" this returns "a" and leaves "b\nc" for the
    // next call.
    const size_t lineEnd = unread.find('\n');
    std::string line = unread.substr(0, lineEnd);
    unread.erase(0, lineEnd + 1);
    return line;
}

double ChildProcess::WaitForLine(const std::string& text, double seconds) {
    const auto end = Deadline(seconds);
    // Each line gets only the time that remains, so all of them share one deadline. Lines without
    // `text` are dropped.
    while (ReadLine(std::chrono::duration<double>(end - Stopwatch::now()).count()).find(text) == std::string::npos) {
    }
    return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

void ChildProcess::Stop() {
    kill(pid, SIGTERM);
    Reap();
}

std::string ChildProcess::Finish(double seconds) {
    const auto end = Deadline(seconds);
    while (ReadSome(end)) {
    }
    Reap();
    // A child ended by a signal counts as failed too, whatever it wrote.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("a child failed: " + unread);
    return std::exchange(unread, {});
}

// wait4 reports the usage of this child alone. Linux gives ru_maxrss in KiB, so 204800 becomes
// 200.
void ChildProcess::Reap() {
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    pid = 0;
    peakMebibytes = usage.ru_maxrss / 1024.0;
}

}  // namespace gb
