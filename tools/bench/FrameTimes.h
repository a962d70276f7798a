#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "engine/core/Json.h"

namespace gb {

class Renderer;

/// Collects how long drawn frames take, from one call of Tick to the next: on the clock, and in processor time, which
/// other work on the machine changes less.
class FrameTimes {
public:
    /// Call it when a frame has been drawn. It waits for the picture to be finished.
    void Tick(const Renderer& renderer);
    /// "frame_ms_p50", "frame_ms_p99", "frame_ms_max" and "draw_calls", the most in any frame; then the median
    /// processor time of a frame on the main thread, "main_thread_cpu_ms", and on every thread of the process (the
    /// driver's rasterisers and any built-in server's among them), "all_threads_cpu_ms", each with its "_p99", and the
    /// main thread's "_max". The p99s tell what the slowest frames cost on a busy machine, whose clock figures swing.
    Json Report() const;

private:
    struct Sample {
        double wall;
        double mainThread;
        double allThreads;
    };

    std::optional<Sample> last;
    std::vector<double> milliseconds;
    std::vector<double> mainThread;
    std::vector<double> allThreads;
    int drawCalls = 0;
};

}  // namespace gb
