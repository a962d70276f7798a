#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

union SDL_Event;

namespace gb {

struct Bitmap;

struct WindowSetup {
    std::string title;
    /// A phone's shape that fits the display when not given.
    std::optional<Vec2> size;
    /// Draws the same pixels with no display at all.
    bool offscreen = false;
};

/// "540x960". Throws std::runtime_error on anything else.
Vec2 ParseWindowSize(std::string_view text);

/// A resizable window with a current OpenGL ES 3 context. SIGINT and SIGTERM count as closing it.
class Window {
public:
    /// Throws std::runtime_error, with a sentence for the player, when there is no display or no GL.
    explicit Window(const WindowSetup& setup);
    ~Window();

    Vec2 PixelSize() const;
    void SetIcon(const Bitmap& icon);

    /// Sends what the player did to the engine's Input, in screen pixels.
    void PollEvents();
    bool IsCloseRequested() const { return closeRequested; }
    bool IsMinimised() const { return minimised; }
    void Minimise();

    void Present();
    /// Sleeps out the rest of the frame. A display that paces the frames itself leaves nothing to sleep.
    void WaitForNextFrame(int framesPerSecond);

private:
    struct Context;

    void Handle(const SDL_Event& event);
    void HandleWindowEvent(const SDL_Event& event);
    /// From fractions of the window, counted from its top left.
    Vec2 ToScreen(Vec2 fraction) const;
    Vec2 MouseToScreen(int x, int y) const;

    std::unique_ptr<Context> context;
    std::chrono::steady_clock::time_point nextFrame;
    bool closeRequested = false;
    bool minimised = false;
};

}  // namespace gb
