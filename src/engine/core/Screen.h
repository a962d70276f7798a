#pragma once

#include "engine/core/Math.h"
#include "engine/core/Singleton.h"

namespace gb {

/// The phone that the game sees, whatever the window's size. Its size is fixed for a run; pixels count from the
/// bottom left.
class Screen : public Singleton<Screen> {
public:
    static constexpr float WIDTH = 1080;
    static constexpr float MIN_HEIGHT = 1920;
    static constexpr float MAX_HEIGHT = 2400;

    /// Takes the window's shape, as far as a phone can have it.
    explicit Screen(Vec2 windowSize)
        : size(WIDTH, glm::clamp(glm::round(WIDTH * windowSize.y / windowSize.x), MIN_HEIGHT, MAX_HEIGHT)) {}

    static Vec2 Size() { return Instance().size; }
    static float Width() { return Size().x; }
    static float Height() { return Size().y; }

    /// Where the screen lies in a window of this size, in the window's pixels: centred, as large as fits.
    static Area PlaceIn(Vec2 windowSize) {
        const Vec2 shown = glm::round(Size() * glm::min(windowSize.x / Width(), windowSize.y / Height()));
        return {glm::floor((windowSize - shown) * 0.5f), shown};
    }

    static int TargetFrameRate() { return Instance().targetFrameRate; }
    static void SetTargetFrameRate(int framesPerSecond) { Instance().targetFrameRate = framesPerSecond; }

private:
    Vec2 size;
    int targetFrameRate = 60;
};

}  // namespace gb
