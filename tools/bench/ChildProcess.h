#pragma once

#include <chrono>
#include <string>
#include <vector>

#include <sys/types.h>

namespace gb {

/// A program started with its output, both streams, read by this one. It is killed when dropped unfinished.
class ChildProcess {
public:
    /// `arguments` starts with the program's path; `variables` are added to this process's environment.
    ChildProcess(std::vector<std::string> arguments, std::vector<std::string> variables = {});
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    /// The next line of its output, without the line end; throws when it ends first or `seconds` pass.
    std::string ReadLine(double seconds);
    /// Milliseconds from the start of the process to the first line from now on that holds `text`.
    double WaitForLine(const std::string& text, double seconds);
    /// Ends it, and waits.
    void Stop();
    /// Its output until it ends by itself, within `seconds`; throws unless it ends well.
    std::string Finish(double seconds);
    /// The most memory that it had in RAM, once it has ended.
    double PeakMebibytes() const { return peakMebibytes; }

private:
    /// False once the output has ended.
    bool ReadSome(std::chrono::steady_clock::time_point end);
    void Reap();

    using Stopwatch = std::chrono::steady_clock;
    pid_t pid = 0;
    int output = -1;
    std::string unread;
    Stopwatch::time_point start;
    int status = 0;
    double peakMebibytes = 0;
};

}  // namespace gb
