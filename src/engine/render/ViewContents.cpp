#include "engine/render/ViewContents.h"

#include <algorithm>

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

void Prefetch(const SceneObject& object) {
    constexpr size_t CACHE_LINE = 64;
    const auto* bytes = reinterpret_cast<const char*>(&object);
    for (size_t at = 0; at < sizeof(SceneObject); at += CACHE_LINE) __builtin_prefetch(bytes + at);
}

/// The walk waits on memory far more than it computes (a third of its time, in a scene of a thousand objects). So
/// while one child is visited, the one after next is fetched, and so are the components and first children of the
/// next one, which that fetch brought in.
void FetchAhead(const SceneObject& parent, int visiting) {
    constexpr int FIRST_CHILDREN = 4;
    const int count = parent.ChildCount();
    if (visiting + 2 < count) Prefetch(*parent.Child(visiting + 2));
    if (visiting + 1 >= count) return;
    const SceneObject& next = *parent.Child(visiting + 1);
    for (const auto& component : next.Components()) __builtin_prefetch(component.get());
    for (int i = 0; i < std::min(next.ChildCount(), FIRST_CHILDREN); ++i) Prefetch(*next.Child(i));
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
        FetchAhead(parent, i);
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
