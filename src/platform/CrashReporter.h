#pragma once

#include <string>

#include "engine/core/Singleton.h"

namespace gb {

/// Reports errors, and a crash of the process, once it is switched on. Every function may be called from any thread.
class CrashReporter : public Singleton<CrashReporter> {
public:
    virtual ~CrashReporter() = default;

    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(const std::string& id) = 0;

    /// Of the calling thread, one frame a line.
    virtual std::string CaptureStack() const = 0;
    /// Goes out with the next report.
    virtual void AddLogLine(const std::string& line) = 0;
    virtual void ReportNonFatal(const std::string& message) = 0;
};

}  // namespace gb
