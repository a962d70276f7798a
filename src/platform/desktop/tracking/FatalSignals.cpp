#include "platform/desktop/tracking/FatalSignals.h"

#include <execinfo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <string_view>

namespace gb {

namespace {

struct FatalSignal {
    int number;
    std::string_view name;
    struct sigaction previous{};
};

// All that the handler needs is made beforehand: it may not allocate or lock.
std::array<FatalSignal, 5> fatalSignals{
    {{SIGSEGV, "SIGSEGV\n"}, {SIGBUS, "SIGBUS\n"}, {SIGFPE, "SIGFPE\n"}, {SIGILL, "SIGILL\n"}, {SIGABRT, "SIGABRT\n"}}};
std::string reportFile;
std::string reportHeading;
bool isInstalled = false;

void WriteReport(const FatalSignal& fatal) {
    const int file = open(reportFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0) return;
    if (write(file, reportHeading.data(), reportHeading.size()) > 0 &&
        write(file, fatal.name.data(), fatal.name.size()) > 0) {
        std::array<void*, MAX_STACK_FRAMES> frames{};
        backtrace_symbols_fd(frames.data(), backtrace(frames.data(), frames.size()), file);
    }
    close(file);
}

void OnFatalSignal(int number, siginfo_t* info, void* /*context*/) {
    StopReportingFatalSignals();
    for (const FatalSignal& fatal : fatalSignals) {
        if (fatal.number == number) WriteReport(fatal);
    }
    // A fault happens again on return; a signal that was sent has to be sent again.
    if (info->si_code <= 0) raise(number);
}

/// So that this thread's stack overflow can be reported too.
void ProvideSpareStack() {
    static std::array<char, 128 * 1024> spare;
    stack_t current{};
    if (sigaltstack(nullptr, &current) != 0 || !(current.ss_flags & SS_DISABLE)) return;
    const stack_t stack{.ss_sp = spare.data(), .ss_flags = 0, .ss_size = spare.size()};
    sigaltstack(&stack, nullptr);
}

}  // namespace

void ReportFatalSignals(const std::filesystem::path& file, const std::string& heading) {
    StopReportingFatalSignals();
    reportFile = file;
    reportHeading = heading;
    // The first call loads the unwinder, which allocates.
    void* frame = nullptr;
    backtrace(&frame, 1);
    ProvideSpareStack();

    struct sigaction action{};
    action.sa_sigaction = OnFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    isInstalled = true;
    for (FatalSignal& fatal : fatalSignals) sigaction(fatal.number, &action, &fatal.previous);
}

void StopReportingFatalSignals() {
    if (!isInstalled) return;
    isInstalled = false;
    for (const FatalSignal& fatal : fatalSignals) sigaction(fatal.number, &fatal.previous, nullptr);
}

}  // namespace gb
