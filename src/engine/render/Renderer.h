#pragma once

#include "engine/core/Math.h"
#include "engine/core/Singleton.h"
#include "engine/render/Bitmap.h"

namespace gb {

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
    int DrawCalls() const;
};

}  // namespace gb
