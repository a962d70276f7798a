#include "battle/match/OccluderFade.h"

#include <algorithm>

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

/// Whether the model's bounds lie on the line from the camera to that point, nearer the camera.
bool Hides(const Model& model, Vec3 point, Vec3 towardsScene) {
    const Mat4& placement = model.Object()->WorldMatrix();
    const Ball& bounds = model.GetMesh()->Bounds();
    const Vec3 center = placement * Vec4(bounds.center, 1);
    const Vec3 fromPoint = center - point;
    const float nearer = -glm::dot(fromPoint, towardsScene);
    const Vec3 across = fromPoint + towardsScene * nearer;
    return nearer > 0 && glm::length(across) < bounds.radius * LargestScale(placement);
}

}  // namespace

void OccluderFade::Update(Vec3 towardsScene, const SceneObject& robot, const StageManager& stage, float seconds) {
    const Vec3 point = robot.Position() + Vec3(0, ROBOT_MIDDLE, 0);
    std::vector<Model*> hiding;
    const auto look = [&](const StageObject* object) {
        if (!object || !object->Object()->IsActiveInHierarchy()) return;
        for (Model* model : object->Object()->GetAllInChildren<Model>()) {
            if (model->GetMesh() && model->Object()->IsActiveInHierarchy() && Hides(*model, point, towardsScene)) {
                hiding.emplace_back(model);
            }
        }
    };
    for (const StageObject* object : stage.activeObjects) look(object);
    for (const StageObject* object : stage.baseBuildings) look(object);

    for (Model* model : hiding) {
        if (std::ranges::find(faded, model, &Handle<Model>::Get) == faded.end()) faded.emplace_back(model);
    }
    const float step = (1 - FADED) * seconds / FADE_SECONDS;
    std::erase_if(faded, [&](const Handle<Model>& model) {
        if (!model) return true;
        const bool isHiding = std::ranges::find(hiding, model.Get()) != hiding.end();
        const float opacity =
            isHiding ? std::max(FADED, model->Opacity() - step) : std::min(1.0f, model->Opacity() + step);
        model->SetOpacity(opacity);
        return opacity >= 1;
    });
}

void OccluderFade::Clear() {
    for (const Handle<Model>& model : faded) {
        if (model) model->SetOpacity(1);
    }
    faded.clear();
}

}  // namespace gb
