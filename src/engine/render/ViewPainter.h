#pragma once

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

    /// Leaves the depth and stencil tests off, and blending on for premultiplied colours.
    void Paint(const ViewContents& contents, const Viewpoint& viewpoint, RenderTarget& target);

private:
    void Trace(const ViewContents& contents, const Viewpoint& viewpoint);
    void AddSky(const Sky& sky);
    void DrawParticles(const ViewContents& contents, const Viewpoint& viewpoint);
    void Draw(ViewBatch& batch, const ShaderProgram& program);

    ShaderProgram faceted, smooth, plain, bounded, halo, sprite;
    TriangleStream stream;
    ViewBatches batches;
};

}  // namespace gb
