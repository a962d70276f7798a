#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace gb {

enum class LogLevel { Info, Warning, Error, Exception };

/// The process's log. Every function may be called from any thread.
class Log {
public:
    /// Called on the thread that logged. What a listener logs itself is printed but not passed to listeners.
    using Listener = std::function<void(LogLevel level, const std::string& message)>;

    /// Listens from construction to destruction; the destructor waits for a call in progress. A listener may end its
    /// own subscription, as long as it touches nothing of its own afterwards.
    class Subscription {
    public:
        explicit Subscription(Listener listener);
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;
        ~Subscription();

    private:
        Listener listener;
    };

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    /// Logs the exception being handled. Call it inside a catch block.
    static void CurrentException();
    static void Write(LogLevel level, const std::string& message);

    /// Lines below this level reach the listeners but not the terminal. Warning at first.
    static void SetPrintLevel(LogLevel level);
};

/// Runs game code on the engine's behalf: an exception is logged and goes no further.
template <class Function>
void Guarded(Function&& function) {
    try {
        function();
    } catch (...) {
        Log::CurrentException();
    }
}

}  // namespace gb
