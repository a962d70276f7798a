/*
 * Keeps error reports and crash reports in a folder while collection is on. Log lines gather in
 * memory until ReportNonFatal writes them out under its message, and fatal signals are left to the
 * process-wide handlers. One mutex guards the shared state and also keeps the calls that install
 * and remove those handlers from overlapping.
 */
#include "platform/desktop/tracking/CrashFiles.h"

#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <ctime>
#include <utility>

#include <fmt/chrono.h>

#include "platform/desktop/tracking/FatalSignals.h"

namespace gb {

namespace {

constexpr size_t MAX_ERROR_BYTES = 256 * 1024;
constexpr size_t MAX_REPORTS_A_RUN = 200;

}  // namespace

CrashFiles::CrashFiles(const std::filesystem::path& folder)
    : errors(folder / "errors.log", MAX_ERROR_BYTES), crashFile(folder / "crash.log") {}

CrashFiles::~CrashFiles() {
    StopReportingFatalSignals();
}

void CrashFiles::SetCollectionEnabled(bool enabled) {
    const std::lock_guard lock(mutex);
    collects = enabled;
    enabled ? ReportFatalSignals(crashFile, Heading()) : StopReportingFatalSignals();
}

void CrashFiles::SetUserId(const std::string& id) {
    const std::lock_guard lock(mutex);
    userId = id;
    // The handlers work from a heading made beforehand, so a new user id reaches a crash report
    // only by installing them again.
    if (collects) ReportFatalSignals(crashFile, Heading());
}

std::string CrashFiles::Heading() const {
    return fmt::format("Gearbout {}, user {}\n", GEARBOUT_VERSION, userId);
}

std::string CrashFiles::CaptureStack() const {
    std::array<void*, MAX_STACK_FRAMES> frames{};
    const int count = backtrace(frames.data(), frames.size());
    char** names = backtrace_symbols(frames.data(), count);
    std::string stack;
    for (int i = 0; names && i < count; ++i) stack += fmt::format("  {}\n", names[i]);
    // The names are a single allocated block, so one free releases them all; it accepts the null
    // of a failed call too.
    std::free(static_cast<void*>(names));
    return stack;
}

void CrashFiles::AddLogLine(const std::string& line) {
    const std::lock_guard lock(mutex);
    if (collects) logLines += line + '\n';
}

void CrashFiles::ReportNonFatal(const std::string& message) {
    std::unique_lock lock(mutex);
    // The lines are taken even when the message is then dropped, so that they do not turn up under
    // a later, unrelated error.
    const std::string lines = std::exchange(logLines, {});
    // The insertion comes last: a message that arrives while collection is off is not marked as
    // reported, and can still be written once it is on.
    if (!collects || reported.size() >= MAX_REPORTS_A_RUN || !reported.insert(message).second) return;
    const std::string report =
        fmt::format("{:%F %T} UTC, {}{}\n{}\n", fmt::gmtime(std::time(nullptr)), Heading(), message, lines);
    const bool beginsFailing = errors.AppendQuietly(report);
    lock.unlock();
    // Not under the lock: a thread that logs an error holds the log's lock and then waits for this one.
    if (beginsFailing) errors.Warn();
}

}  // namespace gb
