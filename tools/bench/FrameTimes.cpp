/*
 * Turns the moments at which frames end into figures per frame. Each Tick reads three clocks and
 * stores the differences from the Tick before; Report sorts copies of those lists for its
 * percentiles. At least two Ticks must come before Report, because Percentile throws on an empty
 * list.
 */
#include "bench/FrameTimes.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <ctime>

#include "engine/render/Renderer.h"

namespace gb {
namespace {

double Milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// To a tenth.
double Percentile(std::vector<double> values, size_t percent) {
    std::ranges::sort(values);
    // The index is rounded down: of 300 values, 99 percent gives 299 * 99 / 100 = 296, and 100
    // percent the last, 299.
    return std::round(values.at((values.size() - 1) * percent / 100) * 10) / 10;
}

}  // namespace

void FrameTimes::Tick(const Renderer& renderer) {
    // Waits for the GL commands issued so far, so that their cost falls into this frame and not
    // the next.
    glFinish();
    // The thread clock is that of the caller, so every Tick must come from the same thread.
    const Sample now{Milliseconds(CLOCK_MONOTONIC), Milliseconds(CLOCK_THREAD_CPUTIME_ID),
                     Milliseconds(CLOCK_PROCESS_CPUTIME_ID)};
    if (last) {
        milliseconds.push_back(now.wall - last->wall);
        mainThread.push_back(now.mainThread - last->mainThread);
        allThreads.push_back(now.allThreads - last->allThreads);
    }
    last = now;
    drawCalls = std::max(drawCalls, renderer.DrawCalls());
}

Json FrameTimes::Report() const {
    return {
        {"frame_ms_p50", Percentile(milliseconds, 50)},          {"frame_ms_p99", Percentile(milliseconds, 99)},
        {"frame_ms_max", Percentile(milliseconds, 100)},         {"draw_calls", drawCalls},
        {"main_thread_cpu_ms", Percentile(mainThread, 50)},      {"main_thread_cpu_ms_p99", Percentile(mainThread, 99)},
        {"main_thread_cpu_ms_max", Percentile(mainThread, 100)}, {"all_threads_cpu_ms", Percentile(allThreads, 50)},
        {"all_threads_cpu_ms_p99", Percentile(allThreads, 99)}};
}

}  // namespace gb
