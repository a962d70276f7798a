#pragma once

#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Singleton.h"
#include "engine/render/Bitmap.h"

namespace gb {

class ViewPainter;

/// Draws the scene. It needs a current GL context (a Window) for as long as it lives; engines may come and go
/// meanwhile.
class Renderer : public Singleton<Renderer> {
public:
    Renderer();
    ~Renderer();

    /// The main camera's picture and then the canvases, where Screen::PlaceIn puts them, with bars around.
    void Draw(Vec2 windowPixels);

    /// The screen as last drawn, without the bars. Call it before the window presents the frame.
    Bitmap Capture() const;
    /// Of the last frame.
    int DrawCalls() const { return drawCalls; }

    /// For whatever draws a view of its own.
    ViewPainter& Views();
    /// The window's pixels to a screen pixel.
    float PixelScale() const;

private:
    struct Painters;

    /// Has the driver ready the views' shaders and the copies of their pictures before the first frame, so that the
    /// first frame to show a new kind of view takes no longer than the next.
    void WarmUp();
    /// Runs `meanwhile` once, while the driver draws the view when there is one.
    void DrawMainView(const std::function<void()>& meanwhile);

    std::unique_ptr<Painters> painters;
    /// In the window's pixels.
    Area screen;
    int drawCalls = 0;
    bool isWarm = false;
};

}  // namespace gb
