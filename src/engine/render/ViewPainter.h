#pragma once

#include <functional>

#include "engine/render/Gl.h"
#include "engine/render/ViewBatches.h"

namespace gb {

class RenderTarget;
class Sky;
class ViewContents;
class Viewpoint;

/// Draws the models and particles of a view in the toon look.
class ViewPainter {
public:
    ViewPainter();

    /// Leaves the depth and stencil tests off, and blending on for premultiplied colours. `meanwhile` runs once every
    /// triangle has been sent, while the driver's threads draw them and before the picture is read: CPU work that needs
    /// none of it (it may paint other views) then costs no time, where the driver draws in software.
    void Paint(const ViewContents& contents, const Viewpoint& viewpoint, RenderTarget& target,
               const std::function<void()>& meanwhile = {});
    /// The driver readies a shader for each set of states it is drawn with when it is first so drawn, which can take
    /// longer than a frame: this draws every batch once into `target`, which is left holding nothing of use.
    void WarmUp(RenderTarget& target);

    /// The size of a picture to warm up with: of no power of two, like those of views, which the driver tells apart.
    static constexpr int WARM_UP_PIXELS = 3;

private:
    void Trace(const ViewContents& contents, const Viewpoint& viewpoint);
    void AddSky(const Sky& sky);
    /// All but the particles. Leaves the depth test on and depth writes off.
    void DrawBatches(float pixelScale);
    void DrawParticles(const ViewContents& contents, const Viewpoint& viewpoint);
    void Draw(ViewBatch& batch, const ShaderProgram& program);

    ShaderProgram faceted, smooth, plain, bounded, halo, sprite;
    TriangleStream stream;
    ViewBatches batches;
};

}  // namespace gb
