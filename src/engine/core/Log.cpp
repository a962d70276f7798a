/*
 * Sends each message to the terminal logger and then to the subscribed listeners. The terminal
 * filters by level; listeners get every level. One recursive mutex guards the listener list and is
 * held while listeners run, which is why ending a subscription on another thread waits for them.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace gb {
namespace {

struct Outlets {
    Outlets() {
        terminal.set_pattern("%T.%e %^%l%$ %v");
        terminal.set_level(spdlog::level::warn);
    }

    spdlog::logger terminal{"gearbout", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
    // Recursive, since a listener may log or end a subscription while its own thread holds the
    // lock.
    std::recursive_mutex mutex;
    std::vector<Log::Listener*> listeners;
    bool notifying = false;
};

Outlets& TheOutlets() {
    // Built on first use, so logging also works while other static objects are being constructed.
    static Outlets outlets;
    return outlets;
}

spdlog::level::level_enum TerminalLevel(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        default: return spdlog::level::err;
    }
}

}  // namespace

Log::Subscription::Subscription(Listener listener) : listener(std::move(listener)) {
    const std::scoped_lock lock(TheOutlets().mutex);
    // The list holds the member's address, which stays valid because a Subscription can be neither
    // copied nor moved.
    TheOutlets().listeners.push_back(&this->listener);
}

Log::Subscription::~Subscription() {
    const std::scoped_lock lock(TheOutlets().mutex);
    std::erase(TheOutlets().listeners, &listener);
}

void Log::Write(LogLevel level, const std::string& message) {
    Outlets& outlets = TheOutlets();
    outlets.terminal.log(TerminalLevel(level), message);

    const std::scoped_lock lock(outlets.mutex);
    // Other threads wait at the lock, so only a listener's own logging finds this set.
    if (outlets.notifying) return;
    outlets.notifying = true;
    // A listener may end its own subscription or another's: the ones that have ended are passed over.
    const std::vector<Log::Listener*> listening = outlets.listeners;
    for (Log::Listener* listener : listening) {
        if (std::ranges::find(outlets.listeners, listener) == outlets.listeners.end()) continue;
        // Guarded keeps a throwing listener from skipping the rest or leaving `notifying` set.
        Guarded([&] { (*listener)(level, message); });
    }
    outlets.notifying = false;
}

void Log::CurrentException() {
    try {
        // Rethrowing recovers the exception's type; with none being handled, this would terminate
        // the process.
        throw;
    } catch (const std::exception& exception) {
        Write(LogLevel::Exception, exception.what());
    } catch (...) {
        Write(LogLevel::Exception, "unknown exception");
    }
}

void Log::SetPrintLevel(LogLevel level) {
    TheOutlets().terminal.set_level(TerminalLevel(level));
}

}  // namespace gb
