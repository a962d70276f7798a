#include "bench/FrameTimes.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/Renderer.h"

namespace gb {

void FrameTimes::Tick(const Renderer& renderer) {
    glFinish();
    const auto now = std::chrono::steady_clock::now();
    if (last) milliseconds.push_back(std::chrono::duration<double, std::milli>(now - *last).count());
    last = now;
    drawCalls = std::max(drawCalls, renderer.DrawCalls());
}

Json FrameTimes::Report() const {
    std::vector<double> sorted = milliseconds;
    std::ranges::sort(sorted);
    const auto at = [&](size_t percent) {
        return std::round(sorted.at((sorted.size() - 1) * percent / 100) * 10) / 10;
    };
    return {{"frame_ms_p50", at(50)}, {"frame_ms_p99", at(99)}, {"frame_ms_max", at(100)}, {"draw_calls", drawCalls}};
}

}  // namespace gb
