#pragma once

#include <string>

#include "engine/core/Record.h"

namespace gb {

/// The numbers are those of the debug protocol.
enum class LogType { Error, Assert, Warning, Log, Exception };
inline constexpr size_t LOG_TYPE_COUNT = 5;

struct LogHistoryItem {
    GB_FIELDS(type, time, logMessage, stackTrace, firstLineOfLogMessage);

    static LogHistoryItem Of(LogType type, float time, const std::string& message, std::string stackTrace = {}) {
        constexpr size_t LONGEST_FIRST_LINE = 150;
        return {type, time, message, std::move(stackTrace),
                message.substr(0, std::min(message.find('\n'), LONGEST_FIRST_LINE))};
    }

    LogType type{};
    /// Seconds since the history was made.
    float time = 0;
    std::string logMessage;
    std::string stackTrace;
    std::string firstLineOfLogMessage;
};

}  // namespace gb
