#pragma once

#include <vector>

#include "engine/render/ViewBatches.h"
#include "engine/render/ViewContents.h"

namespace gb {

struct Hull;
class Viewpoint;

/// Turns models into the triangles that show: the faces towards the eye, a strip of ink along each shape's
/// silhouette, and its silhouette from the light laid on the ground. Doing this here keeps a view at a few draw calls
/// whatever is in it, and sends a fraction of the triangles, which is what a software driver is slow at.
class ModelTracer {
public:
    ModelTracer(const Viewpoint& viewpoint, ViewBatches& batches) : viewpoint(viewpoint), batches(batches) {}

    void AddBody(const ViewContents::PlacedModel& model);
    void AddShadow(const ViewContents::PlacedModel& model, const ViewContents::Ground& ground);

private:
    struct Body;
    struct Segment {
        uint16_t from;
        uint16_t to;
    };

    void AddHull(const Hull& hull, const Body& body, Vec3 center);
    void AddFaces(const Hull& hull, const Body& body, Color color, Vec3 towardsEye);
    void AddOutline(const Hull& hull, const Body& body);
    void AddHalo(Vec3 center, float radius, Color color);
    void AddHullShadow(const Hull& hull, const Mat4& placement, const ViewContents::Ground& ground);

    void FindFacing(const Hull& hull, Vec4 eye);
    void FindSilhouette(const Hull& hull);

    const Viewpoint& viewpoint;
    ViewBatches& batches;

    // Of the hull in hand.
    std::vector<uint8_t> facing;
    std::vector<Segment> silhouette;
    std::vector<Vec4> projected;
    std::vector<Vec2> outwards;
    std::vector<uint32_t> vertexOf;
};

}  // namespace gb
