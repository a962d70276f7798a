#include "battle/match/OccluderFade.h"

#include <algorithm>
#include <limits>

#include "battle/arena/StageManager.h"
#include "battle/arena/StageObject.h"
#include "engine/render/Model.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace gb {

namespace {

/// Units above a robot's feet: the middle of its body, which must stay in sight.
constexpr float ROBOT_MIDDLE = 1;
/// How much of an occluder still shows, so that the arena keeps its shape.
constexpr float FADED = 0.35f;
/// Seconds from solid to faded, and back.
constexpr float FADE_SECONDS = 0.2f;
/// Seconds between looks for what hides the robot: a rover's load is hundreds of models to walk, and a fade that
/// starts a few frames late is not seen.
constexpr float LOOK_SECONDS = 0.1f;

/// Units from its middle to the farthest corner of the largest arena object, a rover with its load: objects that
/// stand farther from the line to the camera are not looked into.
constexpr float LARGEST_REACH = 5;
/// Units a pixel of the battle camera spans, about: the detail whose shapes are tested.
constexpr float GRAIN = 1.0f / 32;

/// Whether the ray from `origin` along `way` passes through the convex shape, all in its model's space.
bool Crosses(const Hull& hull, Vec3 origin, Vec3 way) {
    float enter = 0;
    float leave = std::numeric_limits<float>::max();
    for (const Hull::Face& face : hull.faces) {
        const float outside = glm::dot(face.plane, Vec4(origin, 1));
        const float rate = glm::dot(Vec3(face.plane), way);
        if (rate == 0) {
            if (outside > 0) return false;
            continue;
        }
        const float at = -outside / rate;
        if (rate < 0) enter = std::max(enter, at);
        if (rate > 0) leave = std::min(leave, at);
        if (enter > leave) return false;
    }
    return true;
}

/// Whether the model lies on the line from that point to the camera.
bool Hides(const Model& model, Vec3 point, Vec3 towardsScene) {
    const Mat4& placement = model.Object()->WorldMatrix();
    const Ball& bounds = model.GetMesh()->Bounds();
    const Vec3 fromPoint = Vec3(placement * Vec4(bounds.center, 1)) - point;
    const float nearer = -glm::dot(fromPoint, towardsScene);
    const Vec3 across = fromPoint + towardsScene * nearer;
    const float radius = bounds.radius * LargestScale(placement);
    if (nearer < -radius || glm::length(across) > radius) return false;

    const Mat4 toModel = glm::inverse(placement);
    const Vec3 origin = toModel * Vec4(point, 1);
    const Vec3 way = glm::mat3(toModel) * -towardsScene;
    return std::ranges::any_of(model.GetMesh()->Hulls(GRAIN), [&](const Hull& hull) {
        return hull.style.form == Form::Convex && Crosses(hull, origin, way);
    });
}

}  // namespace

void OccluderFade::Update(Vec3 towardsScene, const SceneObject& robot, const StageManager& stage, float seconds) {
    if (untilLook <= 0) {
        untilLook = LOOK_SECONDS;
        Look(towardsScene, robot, stage);
    }
    untilLook -= seconds;
    for (const Handle<Model>& model : hiding) {
        if (model && std::ranges::find(faded, model.Get(), &Handle<Model>::Get) == faded.end()) faded.push_back(model);
    }
    const float step = (1 - FADED) * seconds / FADE_SECONDS;
    std::erase_if(faded, [&](const Handle<Model>& model) {
        if (!model) return true;
        const bool isHiding = std::ranges::find(hiding, model.Get(), &Handle<Model>::Get) != hiding.end();
        const float opacity =
            isHiding ? std::max(FADED, model->Opacity() - step) : std::min(1.0f, model->Opacity() + step);
        model->SetOpacity(opacity);
        return opacity >= 1;
    });
}

void OccluderFade::Look(Vec3 towardsScene, const SceneObject& robot, const StageManager& stage) {
    const Vec3 point = robot.Position() + Vec3(0, ROBOT_MIDDLE, 0);
    hiding.clear();
    const auto look = [&](const StageObject* object) {
        if (!object || !object->Object()->IsActiveInHierarchy()) return;
        const Vec3 fromPoint = object->Object()->Position() - point;
        const float nearer = -glm::dot(fromPoint, towardsScene);
        if (nearer < -LARGEST_REACH || glm::length(fromPoint + towardsScene * nearer) > LARGEST_REACH) return;
        for (Model* model : object->Object()->GetAllInChildren<Model>()) {
            if (model->GetMesh() && model->Object()->IsActiveInHierarchy() && Hides(*model, point, towardsScene)) {
                hiding.emplace_back(model);
            }
        }
    };
    for (const StageObject* object : stage.activeObjects) look(object);
    for (const StageObject* object : stage.baseBuildings) look(object);
}

void OccluderFade::Clear() {
    for (const Handle<Model>& model : faded) {
        if (model) model->SetOpacity(1);
    }
    faded.clear();
    hiding.clear();
    untilLook = 0;
}

}  // namespace gb
