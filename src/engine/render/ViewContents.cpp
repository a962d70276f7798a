#include "engine/render/ViewContents.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelView.h"
#include "engine/render/Scenery.h"
#include "engine/scene/Scene.h"

namespace gb {
namespace {

Mat4 LocalMatrix(const SceneObject& object) {
    Mat4 local = glm::mat4_cast(object.LocalRotation());
    for (int axis = 0; axis < 3; ++axis) local[axis] *= object.LocalScale()[axis];
    local[3] = Vec4(object.LocalPosition(), 1);
    return local;
}

}  // namespace

// Multiplied down from the view, whose own matrix has no inverse while a popup grows from nothing.
Mat4 PlacementWithin(const SceneObject* view, const SceneObject& object) {
    if (!view) return object.WorldMatrix();
    return &object == view ? Mat4(1) : PlacementWithin(view, *object.Parent()) * LocalMatrix(object);
}

ViewContents::ViewContents(const SceneObject* view) : isWorld(!view) {
    const PlacedModel top{.placement = Mat4(1)};
    if (view) {
        Visit(*view, top);
    } else {
        VisitChildren(Scene::Root(), top);
    }
}

void ViewContents::VisitChildren(const SceneObject& parent, const PlacedModel& above) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        const SceneObject& child = *parent.Child(i);
        if (!child.IsActive() || (child.FindRect() && (isWorld || child.Get<ModelView>()))) continue;
        PlacedModel placed = above;
        placed.placement = isWorld ? child.WorldMatrix() : above.placement * LocalMatrix(child);
        Visit(child, placed);
    }
}

void ViewContents::Visit(const SceneObject& object, PlacedModel placed) {
    const size_t firstModel = models.size();
    for (const auto& owned : object.Components()) {
        const Component& component = *owned;
        if (const auto* model = dynamic_cast<const Model*>(&component)) {
            placed.look = model->LookBelow(placed.look);
            placed.mesh = model->GetMesh();
            if (placed.mesh && model->IsEnabled()) models.push_back(placed);
        } else if (!component.IsEnabled()) {
            continue;
        } else if (const auto* system = dynamic_cast<const ParticleSystem*>(&component)) {
            particles.push_back({system, placed.placement});
        } else if (const auto* catcher = dynamic_cast<const ShadowCatcher*>(&component)) {
            placed.ground = grounds.size();
            grounds.push_back({catcher->color, placed.placement[3], catcher->radius});
            for (size_t i = firstModel; i < models.size(); ++i) models[i].ground = placed.ground;
        } else {
            if (!sky) sky = dynamic_cast<const Sky*>(&component);
            if (!camera) camera = dynamic_cast<const Camera*>(&component);
        }
    }
    VisitChildren(object, placed);
}

}  // namespace gb
