#pragma once

#include <filesystem>
#include <mutex>
#include <set>

#include "platform/CrashReporter.h"
#include "platform/desktop/tracking/BoundedFile.h"

namespace gb {

/// The crash reporter's twin. Errors go to `errors.log`, each message once in a run; a fatal signal writes `crash.log`
/// and then takes its course.
class CrashFiles final : public CrashReporter {
public:
    explicit CrashFiles(const std::filesystem::path& folder);
    ~CrashFiles() override;

    void SetCollectionEnabled(bool enabled) override;
    void SetUserId(const std::string& id) override;
    std::string CaptureStack() const override;
    void AddLogLine(const std::string& line) override;
    void ReportNonFatal(const std::string& message) override;

private:
    std::string Heading() const;

    std::mutex mutex;
    BoundedFile errors;
    std::filesystem::path crashFile;
    std::string userId;
    std::string logLines;
    std::set<std::string> reported;
    bool collects = false;
};

}  // namespace gb
