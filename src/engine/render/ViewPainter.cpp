/*
 * Paints a view in two stages: the CPU traces models, their shadows and the sky into batches of
 * clip-space triangles, then GL draws the batches into the target in a fixed order. Particles come
 * last and are batched by texture as they are drawn. The batches and the stream are shared by
 * successive views, so Draw empties each batch as it sends it, and a view may be painted from
 * within another's `meanwhile`.
 */
#include "engine/render/ViewPainter.h"

#include <string>

#include "engine/animation/ParticleSystem.h"
#include "engine/render/ModelTracer.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Scenery.h"
#include "engine/render/Texture.h"
#include "engine/render/ViewShaders.h"
#include "engine/render/Viewpoint.h"

namespace gb {
namespace {

using namespace view_shaders;

/// In screen pixels.
constexpr float SCAN_LINE_PERIOD = 8;

// GLSL needs a function declared before its use, so Place and Shade come ahead of the main that
// calls them.
std::string VertexShader(std::string_view main) {
    return std::string(VERTEX_INPUTS).append(SHADE).append(main);
}

// Adds one quad, turned to the eye or laid flat on the ground, and rotated within that plane.
void AddParticle(const ParticleQuad& quad, const ParticleLook& look, const Viewpoint& viewpoint, ViewBatch& batch) {
    const bool liesFlat = look.facing == ParticleFacing::Ground;
    const Vec3 right = liesFlat ? RIGHT : viewpoint.right;
    const Vec3 up = liesFlat ? FORWARD : viewpoint.up;
    float angle = glm::radians(quad.degrees);
    // Turns the sprite's right side to its motion as seen in this plane: straight up is atan2(1,
    // 0), a quarter turn more.
    if (look.facing == ParticleFacing::Velocity) angle += std::atan2(dot(quad.velocity, up), dot(quad.velocity, right));
    const Vec3 across = (right * std::cos(angle) + up * std::sin(angle)) * quad.size.x;
    const Vec3 along = (up * std::cos(angle) - right * std::sin(angle)) * quad.size.y;
    // An upright sprite is drawn a little nearer than it is, or the ground would cut it.
    const Vec3 center = quad.position + viewpoint.TowardsEye(quad.position) * (liesFlat ? 0.05f : quad.size.y / 2);
    // Here y runs down as in the texture: (0, 1) is the lower left corner and takes the sprite's
    // largest v.
    for (const Vec2& corner : {Vec2(0, 1), Vec2(1, 1), Vec2(1, 0), Vec2(0, 0)}) {
        const Vec2 uv = look.sprite->uv.min + look.sprite->uv.size * corner;
        // The third input takes the vertex's alpha to 0 when it is 1, so that the blend adds the
        // sprite's colour without dimming what is behind.
        batch.Add({viewpoint.toClip * Vec4(center + across * (corner.x - 0.5f) + along * (0.5f - corner.y), 1),
                   PackColor(quad.color),
                   {PackInput(uv.x), PackInput(uv.y), PackInput(look.additive), 0}});
    }
    batch.ClosePolygon(4);
}

}  // namespace

// The stream's attributes stand in the order of locations 0 to 2 in VERTEX_INPUTS; a change to
// ViewVertex has to be made in all three places.
ViewPainter::ViewPainter()
    : faceted(VertexShader(FACETED_VERTEX), PLAIN_FRAGMENT),
      smooth(VertexShader(SMOOTH_VERTEX), std::string(SHADE).append(SMOOTH_FRAGMENT)),
      plain(VertexShader(PLAIN_VERTEX), PLAIN_FRAGMENT),
      bounded(VertexShader(MAPPED_VERTEX), BOUNDED_FRAGMENT),
      halo(VertexShader(MAPPED_VERTEX), HALO_FRAGMENT),
      sprite(VertexShader(MAPPED_VERTEX), SPRITE_FRAGMENT),
      stream(sizeof(ViewVertex), {{4, GL_FLOAT, offsetof(ViewVertex, position)},
                                  {4, GL_UNSIGNED_BYTE, offsetof(ViewVertex, color)},
                                  {4, GL_SHORT, offsetof(ViewVertex, inputs)}}) {}

void ViewPainter::Paint(const ViewContents& contents, const Viewpoint& viewpoint, RenderTarget& target,
                        const std::function<void()>& meanwhile) {
    Trace(contents, viewpoint);
    // The clear alone paints a sky of one colour; a quad is added just for a gradient.
    const Color back = contents.sky ? contents.sky->top : CLEAR;
    if (contents.sky && contents.sky->bottom != back) AddSky(*contents.sky);

    target.Begin(viewpoint.pixels);
    // The target holds premultiplied colours, so the clear colour is multiplied by its alpha too.
    glClearColor(back.r * back.a, back.g * back.a, back.b * back.a, back.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    DrawBatches(viewpoint.pixelScale);
    DrawParticles(contents, viewpoint);

    // Depth writes have to be on again before another view clears its depth, as the mask applies
    // to clears. That may be as soon as `meanwhile`, so the state is put right before it runs.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    if (meanwhile) {
        // Without it the driver would start drawing only when the picture is read.
        glFlush();
        meanwhile();
    }
    target.End();
}

void ViewPainter::WarmUp(RenderTarget& target) {
    // Each batch but the sprites, whose shader is made ready for the sampler state of the texture it is drawn with.
    for (ViewBatch* batch : {&batches.faceted, &batches.smooth, &batches.seeThrough, &batches.shadows,
                             &batches.boundedShadows, &batches.halos}) {
        // One triangle over half of the picture is enough to make each batch issue a draw.
        for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1)}) {
            batch->Add({Vec4(corner, 0, 1), PackColor(CLEAR), {0, 0, 0, 0}});
        }
        batch->ClosePolygon(3);
    }
    target.Begin(glm::ivec2(WARM_UP_PIXELS));
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    DrawBatches(1);
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    target.End();
}

void ViewPainter::DrawBatches(float pixelScale) {
    // The uniform is set with its program in use. The period follows the window: at a scale of 2,
    // 8 screen pixels become 16.
    smooth.Use();
    smooth.Set("scanLinePixels", SCAN_LINE_PERIOD * pixelScale);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    Draw(batches.faceted, faceted);
    Draw(batches.smooth, smooth);

    // Blended triangles are still hidden by solid ones in front, but write no depth, so they do
    // not hide each other.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Draw(batches.seeThrough, faceted);

    // Each sample is darkened once, however many shadows fall on it.
    glEnable(GL_STENCIL_TEST);
    // The stencil starts at 0. The first shadow on a sample passes and writes 1, and later ones
    // then fail, in either shadow batch. Fragments discarded beyond a stage's edge write nothing,
    // so another shadow can still fall there.
    glStencilFunc(GL_NOTEQUAL, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    Draw(batches.shadows, plain);
    Draw(batches.boundedShadows, bounded);
    glDisable(GL_STENCIL_TEST);

    Draw(batches.halos, halo);
}

void ViewPainter::Trace(const ViewContents& contents, const Viewpoint& viewpoint) {
    ModelTracer tracer(viewpoint, batches);
    for (const ViewContents::PlacedModel& model : contents.models) {
        tracer.AddBody(model);
        // Without a shadow catcher in the view, `ground` is an index into an empty list.
        if (!contents.grounds.empty()) tracer.AddShadow(model, contents.grounds[model.ground]);
    }
}

void ViewPainter::DrawParticles(const ViewContents& contents, const Viewpoint& viewpoint) {
    Texture* texture = nullptr;
    // Draws what has gathered under the texture it was gathered for, so it has to run before
    // `texture` changes. Systems using textures A, A, B take two draws. The first call finds no
    // texture and an empty batch, and does nothing.
    const auto flush = [&] {
        if (texture) texture->Bind();
        Draw(batches.sprites, sprite);
    };
    for (const auto& [system, placement] : contents.particles) {
        for (const ParticleQuad& quad : system->Quads(placement)) {
            // The radius is the whole diagonal, twice the reach of the corners, which leaves room
            // for any rotation and for the shift towards the eye.
            if (!viewpoint.Sees(quad.position, glm::length(quad.size))) continue;
            if (texture != system->sprite->texture.get()) flush();
            texture = system->sprite->texture.get();
            AddParticle(quad, *system, viewpoint, batches.sprites);
        }
    }
    flush();
}

// Lies just in front of the cleared depth of 1, so it passes where no model was drawn and fails
// behind those that were. The colours blend from the lower corners to the upper ones.
void ViewPainter::AddSky(const Sky& sky) {
    constexpr float DEPTH = 0.999999f;
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        batches.smooth.Add({Vec4(corner, DEPTH, 1),
                            PackColor(corner.y > 0 ? sky.top : sky.bottom),
                            {0, 0, 0, ShadingInput(Shading::Unlit, false)}});
    }
    batches.smooth.ClosePolygon(4);
}

// An empty batch costs no draw call or change of program.
void ViewPainter::Draw(ViewBatch& batch, const ShaderProgram& program) {
    if (batch.indices.empty()) return;
    program.Use();
    stream.Draw(batch.vertices, batch.indices);
    batch.Clear();
}

}  // namespace gb
