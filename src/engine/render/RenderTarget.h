#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

namespace gb {

class Texture;

/// An anti-aliased picture to draw a view into. It takes its GL objects when first used, and keeps the largest size
/// that it has had, so that a view that grows and shrinks costs nothing.
class RenderTarget {
public:
    RenderTarget() = default;
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget() { Release(); }

    /// Drawing goes here, with depth and stencil, until End puts back the framebuffer and viewport that were in use.
    void Begin(glm::ivec2 pixels);
    void End();

    /// The finished picture is this part of that texture.
    const std::shared_ptr<Texture>& GetTexture() const { return texture; }
    Area Uv() const;
    /// Into the framebuffer in use.
    void CopyTo(const Area& pixels) const;
    Bitmap Read() const;

private:
    void Allocate(glm::ivec2 capacity);
    void Release();

    glm::ivec2 size{0};
    std::shared_ptr<Texture> texture;
    unsigned sampledFrame = 0;
    unsigned resolvedFrame = 0;
    unsigned colorSamples = 0;
    unsigned depthSamples = 0;
    int epoch = 0;

    int outerFrame = 0;
    glm::ivec4 outerViewport{0};
    bool outerScissor = false;
};

}  // namespace gb
