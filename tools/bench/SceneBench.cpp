/*
 * Draws one scene offscreen and reports its frame times after a warm-up. The clock is advanced by
 * hand, a sixtieth of a second per frame, so the scene sees the same time steps however fast the
 * machine draws.
 */
#include "app/config/Parameter.h"
#include "bench/Benches.h"
#include "bench/FrameTimes.h"
#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "engine/core/Json.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "view/Stage.h"

namespace gb {

Json MeasureScene(const std::filesystem::path& scene) {
    Window window({.size = Vec2(540, 960), .offscreen = true});
    Renderer renderer;
    ManualClock clock;
    const StageSetup stage{.path = scene};
    Engine engine({.clock = clock,
                   .windowSize = window.PixelSize(),
                   .content = StageContent(stage),
                   .text = Parameter::TEXT_SOURCES});
    SetStage(stage);

    constexpr int WARM_UP = 20;
    FrameTimes frames;
    for (int frame = 0; frame < WARM_UP + 300; ++frame) {
        clock.Advance(1.0 / 60);
        engine.Step([&] { renderer.Draw(window.PixelSize()); });
        // The first Tick only sets the starting point: 300 calls give 299 times.
        if (frame >= WARM_UP) frames.Tick(renderer);
    }
    return frames.Report();
}

}  // namespace gb
