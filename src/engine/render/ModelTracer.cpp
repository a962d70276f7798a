/*
 * Projects models on the CPU and sorts their triangles into the batches of a view. AddBody brings
 * the eye into the model's space and hands each hull in sight to AddHull, which projects its
 * points, finds the faces turned to the eye, and from these adds faces and outline. AddShadow puts
 * the light in the eye's place and lays the hulls on the ground. The scratch vectors hold one hull
 * at a time, so FindFacing must have run for a hull before its faces or silhouette are used.
 */
#include "engine/render/ModelTracer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ViewShaders.h"
#include "engine/render/Viewpoint.h"
#include "engine/render/mesh/Mesh.h"

namespace gb {
namespace {

const Vec3 TO_LIGHT = glm::normalize(Vec3(-0.45f, 0.78f, -0.45f));
const Vec3 TO_RIM = glm::normalize(Vec3(0.85f, 0.35f, 0.4f));
/// Shadows are 70% of their true length. Its y is 1.
const Vec3 TO_SHADOW_LIGHT = TO_LIGHT / TO_LIGHT.y * Vec3(0.7f, 1, 0.7f);
/// Clears the patches and rings that lie on the ground.
constexpr float SHADOW_LIFT = 0.045f;
/// Shadows make do with the detail of a picture this many times smaller.
constexpr float SHADOW_COARSENESS = 2;
/// In pixels. What is smaller is nearly always within the shadow of what it is fixed to.
constexpr float SMALLEST_SHADOW_RADIUS = 4;
constexpr Color HOLOGRAM_OUTLINE{0.9f, 1, 1};
/// How far an outline may reach at a sharp corner, and how far its outer edge leans to the eye, in widths. The lean
/// keeps it from sinking into the ground that a shape stands on.
constexpr float LONGEST_MITRE = 1.2f;
constexpr float OUTLINE_LEAN = 0.5f;
constexpr uint32_t NO_VERTEX = UINT32_MAX;

void Light(ViewVertex& vertex, Vec3 normal, Vec3 towardsEye) {
    normal *= glm::inversesqrt(glm::dot(normal, normal) + 1e-30f);
    // The rim shows only on surfaces nearly edge-on to the eye: a cosine of 0.40 gives 0, 0.36
    // gives a half, 0.32 and below gives 1.
    const float grazing = glm::smoothstep(0.60f, 0.68f, 1 - glm::dot(normal, towardsEye));
    vertex.inputs.x = PackInput(glm::dot(normal, TO_LIGHT));
    vertex.inputs.y = PackInput(grazing * glm::smoothstep(0.15f, 0.4f, glm::dot(normal, TO_RIM)));
}

Vec3 OnGround(Vec3 point, float height) {
    // As the light's y is 1, the height above the ground is also the number of steps along it: a
    // point 2 up lands 0.81 further in x and z. Points below the ground do not slide.
    point -= TO_SHADOW_LIGHT * std::max(point.y - height, 0.0f);
    return {point.x, height + SHADOW_LIFT, point.z};
}

bool IsFlattened(const Mat4& placement) {
    // Written as a negated comparison so that a NaN determinant counts as flattened too. Such
    // placements have no inverse to work with.
    return !(std::abs(glm::determinant(glm::mat3(placement))) > 1e-15f);
}

}  // namespace

/// What the hulls of one model share.
struct ModelTracer::Body {
    Mat4 toClip;
    glm::mat3 normalToView;
    /// In the model's space.
    Vec4 eye;
    float scale;
    /// -1 when it is mirrored.
    float handedness;
    const ModelLook& look;

    bool IsHologram() const { return look.material.finish == Finish::Hologram; }
};

void ModelTracer::AddBody(const ViewContents::PlacedModel& model) {
    const Mat4& placement = model.placement;
    const float scale = LargestScale(placement);
    const Vec3 center = placement * Vec4(model.mesh->Bounds().center, 1);
    const float radius = model.mesh->Bounds().radius * scale;
    if (!viewpoint.Sees(center, radius) || IsFlattened(placement)) return;

    const glm::mat3 toModel = glm::inverse(glm::mat3(placement));
    // With a w of 0 the eye is a direction, and the model's place drops out of the sum.
    const Body body{
        .toClip = viewpoint.toClip * placement,
        .normalToView = glm::transpose(toModel),
        .eye = Vec4(toModel * (Vec3(viewpoint.eye) - Vec3(placement[3]) * viewpoint.eye.w), viewpoint.eye.w),
        .scale = scale,
        .handedness = glm::determinant(toModel) < 0 ? -1.0f : 1.0f,
        .look = model.look};
    // Detail is chosen for the ball's near side, where it shows most, and divided by the scale to
    // be in the model's units.
    for (const Hull& hull : model.mesh->Hulls(viewpoint.GrainAt(center - viewpoint.forward * radius) / scale)) {
        const Vec3 hullCenter = placement * Vec4(hull.bounds.center, 1);
        if (viewpoint.Sees(hullCenter, hull.bounds.radius * scale)) AddHull(hull, body, hullCenter);
    }
}

void ModelTracer::AddHull(const Hull& hull, const Body& body, Vec3 center) {
    Color color = hull.style.isTinted ? hull.style.color * body.look.material.tint : hull.style.color;
    color.a *= body.look.opacity;
    if (color.a <= 0) return;
    if (hull.style.form == Form::Halo) return AddHalo(center, hull.bounds.radius * body.scale, color);

    projected.resize(hull.points.size());
    for (size_t i = 0; i < projected.size(); ++i) projected[i] = body.toClip * Vec4(hull.points[i], 1);
    FindFacing(hull, body.eye);
    AddFaces(hull, body, color, viewpoint.TowardsEye(center));
    // A faded model's outline would show through it as a wire frame.
    if (hull.style.outline > 0 && viewpoint.outlineWidth > 0 && body.look.opacity >= 1) AddOutline(hull, body);
}

void ModelTracer::AddFaces(const Hull& hull, const Body& body, Color color, Vec3 towardsEye) {
    const ShapeStyle& style = hull.style;
    const bool isLit = style.shading != Shading::Unlit;
    const bool isSmooth = style.isSmooth && isLit;
    // See-through comes first: a hologram or smooth shape with an alpha below 1 goes there too,
    // not to its usual batch.
    ViewBatch& batch = color.a < 1                     ? batches.seeThrough
                       : isSmooth || body.IsHologram() ? batches.smooth
                                                       : batches.faceted;
    ViewVertex vertex{.color = PackColor(color),
                      .inputs = {0, 0, PackInput(body.look.flash), ShadingInput(style.shading, body.IsHologram())}};

    // Unless it is lit face by face, faces can share their vertices.
    const bool isShared = isSmooth || !isLit;
    if (isShared) vertexOf.assign(hull.points.size(), NO_VERTEX);
    const auto shared = [&](uint16_t point) {
        if (vertexOf[point] != NO_VERTEX) return vertexOf[point];
        if (isSmooth) Light(vertex, body.normalToView * hull.normals[point], towardsEye);
        vertex.position = projected[point];
        return vertexOf[point] = batch.Add(vertex);
    };

    for (size_t index = 0; index < hull.faces.size(); ++index) {
        // Faces turned away are dropped, but flat shapes show from both sides.
        if (!facing[index] && style.form != Form::Flat) continue;
        const Hull::Face& face = hull.faces[index];
        const uint16_t* corners = &hull.corners[face.first];
        if (isShared) {
            for (int i = 2; i < face.count; ++i) {
                batch.AddTriangle(shared(corners[0]), shared(corners[i - 1]), shared(corners[i]));
            }
            continue;
        }
        // One light value serves the whole face. A flat shape seen from behind has its plane
        // reversed, so that the side that shows is the one lit.
        Light(vertex, body.normalToView * Vec3(facing[index] ? face.plane : -face.plane), towardsEye);
        for (int i = 0; i < face.count; ++i) {
            vertex.position = projected[corners[i]];
            batch.Add(vertex);
        }
        batch.ClosePolygon(face.count);
    }
}

void ModelTracer::AddOutline(const Hull& hull, const Body& body) {
    FindSilhouette(hull);
    // A corner at or behind the eye has no place on screen, and the cross-multiplying below relies
    // on w being positive.
    std::erase_if(silhouette, [&](Segment edge) { return projected[edge.from].w <= 0 || projected[edge.to].w <= 0; });
    outwards.assign(hull.points.size(), Vec2(0));
    for (const auto [from, to] : silhouette) {
        const Vec4 a = projected[from], b = projected[to];
        // The direction on screen from a to b: b / b.w - a / a.w, multiplied by both w to spare
        // the divisions. The pixels make up for a picture that is not square.
        const Vec2 along = (Vec2(b) * a.w - Vec2(a) * b.w) * viewpoint.pixels;
        // A quarter turn gives the outward side. Mirroring reverses the run of the edges, so the
        // handedness turns it back. An edge seen end-on has no length and adds nothing.
        const Vec2 outward = Vec2(-along.y, along.x) * (body.handedness / (glm::length(along) + 1e-20f));
        outwards[from] += outward;
        outwards[to] += outward;
    }

    const float width = viewpoint.outlineWidth * hull.style.outline;
    // Clip space is 2 wide, so 4 pixels in a picture of 256 are 2 * 4 / 256 = 0.031.
    const Vec2 reach = 2 * width / viewpoint.pixels;
    const float lean = width * OUTLINE_LEAN * viewpoint.depthPerPixel;
    ViewBatch& batch = batches.faceted;
    ViewVertex vertex{.color = PackColor(body.IsHologram() ? HOLOGRAM_OUTLINE : hull.style.outlineColor),
                      .inputs = {0, 0, 0, ShadingInput(Shading::Unlit, false)}};
    vertexOf.assign(hull.points.size(), NO_VERTEX);
    // The inner of a point's two vertices; the outer comes next.
    const auto inner = [&](uint16_t point) {
        if (vertexOf[point] != NO_VERTEX) return vertexOf[point];
        const float length = glm::length(outwards[point]) + 1e-6f;
        // Two unit directions sum to a length of 2 on a straight run, giving a factor of 1. At a
        // right angle the sum is 1.41, and the factor of 1.41 that would keep the strip's width is
        // cut to 1.2.
        const Vec2 mitre = outwards[point] * (std::clamp(2 / length, 1.0f, LONGEST_MITRE) / length);
        vertex.position = projected[point];
        vertexOf[point] = batch.Add(vertex);
        // Multiplied by w to undo the later division by it, so the strip is as wide far away as
        // close by.
        vertex.position += Vec4(mitre * reach * vertex.position.w, -lean, 0);
        batch.Add(vertex);
        return vertexOf[point];
    };
    for (const auto [from, to] : silhouette) {
        const uint32_t a = inner(from), b = inner(to);
        batch.AddTriangle(a, b, b + 1);
        batch.AddTriangle(a, b + 1, a + 1);
    }
}

// It looks upright, but in depth it lies nearly level and a little low: so neither does the ground cut it, nor does it
// veil what glows.
void ModelTracer::AddHalo(Vec3 center, float radius, Color color) {
    constexpr int SIDES = 8;
    constexpr float SINK = 0.25f;
    // Pushing corners along the line of sight keeps their place on screen but tilts the halo in
    // depth. For a camera looking down by 45 degrees the slope is 1, which makes it level; for
    // flatter views it stops at 1.5.
    const float slope = std::min(viewpoint.up.y / std::max(-viewpoint.forward.y, 1e-3f), 1.5f);
    for (int i = 0; i < SIDES; ++i) {
        const Vec3 round = Arc().Direction(static_cast<float>(i) / SIDES);
        Vec3 corner = center + (viewpoint.right * round.x + viewpoint.up * round.z) * radius;
        corner -= viewpoint.TowardsEye(corner) * (round.z * slope + SINK) * radius;
        batches.halos.Add(
            {viewpoint.toClip * Vec4(corner, 1), PackColor(color), {PackInput(round.x), PackInput(round.z), 0, 0}});
    }
    batches.halos.ClosePolygon(SIDES);
}

void ModelTracer::AddShadow(const ViewContents::PlacedModel& model, const ViewContents::Ground& ground) {
    const Mat4& placement = model.placement;
    const float scale = LargestScale(placement);
    // Judges the shadow, not the ball: the ball must rise above the ground, and laid along the
    // light it stretches by the light's length, about 1.15.
    const auto isSeen = [&, stretch = glm::length(TO_SHADOW_LIGHT)](const Ball& ball) {
        const Vec3 center = placement * Vec4(ball.center, 1);
        return center.y + ball.radius * scale > ground.center.y &&
               viewpoint.Sees(OnGround(center, ground.center.y), ball.radius * scale * stretch);
    };
    if (!isSeen(model.mesh->Bounds()) || IsFlattened(placement)) return;

    const Vec4 light(glm::inverse(glm::mat3(placement)) * TO_SHADOW_LIGHT, 0);
    const float grain = viewpoint.GrainAt(placement * Vec4(model.mesh->Bounds().center, 1)) / scale;
    for (const Hull& hull : model.mesh->Hulls(grain * SHADOW_COARSENESS)) {
        // Both sides are in the model's units: with a pixel covering 0.01, hulls with a radius
        // below 0.04 cast nothing.
        if (!hull.style.castsShadow || hull.bounds.radius < SMALLEST_SHADOW_RADIUS * grain) continue;
        if (!isSeen(hull.bounds)) continue;
        FindFacing(hull, light);
        AddHullShadow(hull, placement, ground);
    }
}

void ModelTracer::AddHullShadow(const Hull& hull, const Mat4& placement, const ViewContents::Ground& ground) {
    const float floor = ground.center.y;
    const auto isAbove = [&](Vec3 point) { return (placement * Vec4(point, 1)).y > floor + SHADOW_LIFT; };
    if (std::ranges::none_of(hull.points, isAbove)) return;

    ViewBatch& batch = ground.radius > 0 ? batches.boundedShadows : batches.shadows;
    const float toStage = ground.radius > 0 ? view_shaders::STAGE_EDGE / ground.radius : 0;
    const glm::u8vec4 color = PackColor(ground.shadowColor);
    vertexOf.assign(hull.points.size(), NO_VERTEX);
    const auto vertex = [&](uint16_t point) {
        if (vertexOf[point] != NO_VERTEX) return vertexOf[point];
        const Vec3 fallen = OnGround(placement * Vec4(hull.points[point], 1), floor);
        const Vec3 place = (fallen - ground.center) * toStage;
        return vertexOf[point] = batch.Add(
                   {viewpoint.toClip * Vec4(fallen, 1), color, {PackInput(place.x), PackInput(place.z), 0, 0}});
    };

    if (hull.style.form == Form::Convex) {
        // The silhouette of a convex hull is one closed loop, so a fan from any of its points
        // fills it, whatever the order of the edges. Edges that touch the hub would give empty
        // triangles: six edges make four.
        FindSilhouette(hull);
        for (const auto [from, to] : silhouette) {
            const uint16_t hub = silhouette[0].from;
            if (from != hub && to != hub) batch.AddTriangle(vertex(hub), vertex(from), vertex(to));
        }
        return;
    }
    // A fan could spill over the dents of other forms, so they lay down each face turned to the
    // light.
    for (size_t index = 0; index < hull.faces.size(); ++index) {
        const uint16_t* corners = &hull.corners[hull.faces[index].first];
        for (int i = 2; facing[index] && i < hull.faces[index].count; ++i) {
            batch.AddTriangle(vertex(corners[0]), vertex(corners[i - 1]), vertex(corners[i]));
        }
    }
}

void ModelTracer::FindFacing(const Hull& hull, Vec4 eye) {
    facing.resize(hull.faces.size());
    // Edge-on counts as turned away. The plane (0, 1, 0, -1) with the eye at (0, 3, 0, 1) gives 3
    // - 1 = 2, so it faces the eye.
    for (size_t i = 0; i < facing.size(); ++i) facing[i] = glm::dot(hull.faces[i].plane, eye) > 0;
}

// Each segment runs round the face that is turned to the eye.
void ModelTracer::FindSilhouette(const Hull& hull) {
    silhouette.clear();
    for (const auto& [from, to, faces] : hull.edges) {
        if (facing[faces[0]] == facing[faces[1]]) continue;
        // An edge is stored in the direction of its first face, so it is turned round when the
        // second is the one that faces.
        silhouette.push_back(facing[faces[0]] ? Segment{from, to} : Segment{to, from});
    }
}

}  // namespace gb
