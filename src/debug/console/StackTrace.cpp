#include "debug/console/StackTrace.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include <fmt/core.h>

// The unwinder that comes with the compiler's runtime, which reads the line tables of the running program.
extern "C" {
struct backtrace_state;
using backtrace_error_callback = void (*)(void* data, const char* message, int errnum);
using backtrace_full_callback = int (*)(void* data, uintptr_t pc, const char* file, int line, const char* function);
backtrace_state* backtrace_create_state(const char* filename, int threaded, backtrace_error_callback onError,
                                        void* data);
int backtrace_full(backtrace_state* state, int skip, backtrace_full_callback onFrame, backtrace_error_callback onError,
                   void* data);
}

namespace gb {
namespace {

constexpr size_t DEEPEST = 24;
constexpr size_t LONGEST_NAME = 160;

void IgnoreError(void*, const char*, int) {}

std::string Demangle(const char* name) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                            &std::free);
    return status == 0 && plain ? plain.get() : name;
}

struct Frame {
    std::string text;
    bool isLog = false;
};

int OnFrame(void* data, uintptr_t, const char* file, int line, const char* function) {
    auto& frames = *static_cast<std::vector<Frame>*>(data);
    if (!function) return 0;
    static const std::regex LAMBDA(R"(\(lambda at [^)]*\))");
    std::string name = std::regex_replace(Demangle(function), LAMBDA, "(lambda)");
    const bool isLast = name == "main";
    // Templates spell out their arguments at length, which says little in a console row.
    if (name.size() > LONGEST_NAME) name = name.substr(0, LONGEST_NAME - 3) + "...";
    const std::string path = file ? file : "";
    if (!path.empty() && line > 0)
        name += fmt::format(" ({}:{})", std::filesystem::path(path).filename().string(), line);
    frames.push_back({std::move(name), path.ends_with("engine/core/Log.h") || path.ends_with("engine/core/Log.cpp")});
    return isLast;
}

}  // namespace

std::string CaptureStackTrace() {
    // Made once: it keeps what it has read of the program's debug information.
    static backtrace_state* const state = backtrace_create_state(nullptr, 1, IgnoreError, nullptr);
    std::vector<Frame> frames;
    if (state) backtrace_full(state, 0, OnFrame, IgnoreError, &frames);
    // What lies inside the log's own calls is the console's and the log's.
    const auto logged = std::find_if(frames.rbegin(), frames.rend(), [](const Frame& frame) { return frame.isLog; });
    std::string trace;
    size_t count = 0;
    for (auto frame = logged.base(); frame != frames.end() && count < DEEPEST; ++frame, ++count) {
        trace += frame->text + "\n";
    }
    if (!trace.empty()) trace.pop_back();
    return trace;
}

}  // namespace gb
