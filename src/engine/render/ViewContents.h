#pragma once

#include <vector>

#include "engine/render/Model.h"

namespace gb {

class Camera;
class ParticleSystem;
class Sky;

/// The object's placement in the space of `view`, which is above it, or in the world when that is null.
Mat4 PlacementWithin(const SceneObject* view, const SceneObject& object);

/// What is live in one view this frame, placed in that view's space. Good until the scene next changes.
class ViewContents {
public:
    struct PlacedModel {
        const Mesh* mesh;
        Mat4 placement;
        ModelLook look;
        /// Index into `grounds`, which may be empty.
        size_t ground;
    };

    struct Ground {
        Color shadowColor;
        Vec3 center;
        float radius;
    };

    struct PlacedParticles {
        const ParticleSystem* system;
        Mat4 placement;
    };

    /// What is below `view` or, when that is null, outside the interface.
    explicit ViewContents(const SceneObject* view);

    std::vector<PlacedModel> models;
    std::vector<Ground> grounds;
    std::vector<PlacedParticles> particles;
    const Sky* sky = nullptr;
    const Camera* camera = nullptr;

private:
    void VisitChildren(const SceneObject& parent, const PlacedModel& above);
    void Visit(const SceneObject& object, PlacedModel placed);

    bool isWorld;
};

}  // namespace gb
