#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "engine/core/Json.h"

namespace gb {

class Renderer;

/// Collects how long drawn frames take, from one call of Tick to the next.
class FrameTimes {
public:
    /// Call it when a frame has been drawn. It waits for the picture to be finished.
    void Tick(const Renderer& renderer);
    /// "frame_ms_p50", "frame_ms_p99", "frame_ms_max" and "draw_calls", the most in any frame.
    Json Report() const;

private:
    std::optional<std::chrono::steady_clock::time_point> last;
    std::vector<double> milliseconds;
    int drawCalls = 0;
};

}  // namespace gb
