#pragma once

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace gb {

/// Collects the errors and exceptions that are logged while it lives.
class ErrorLog {
public:
    /// Those since the last call.
    std::vector<std::string> Take() {
        const std::scoped_lock lock(mutex);
        return std::exchange(errors, {});
    }

private:
    std::mutex mutex;
    std::vector<std::string> errors;
    Log::Subscription subscription{[this](LogLevel level, const std::string& message) {
        const std::scoped_lock lock(mutex);
        if (level >= LogLevel::Error) errors.push_back(message);
    }};
};

}  // namespace gb
