/*
 * Fills stage objects with boxes, knocks the boxes off again and runs the respawn timer. The
 * length of `boxes` doubles as the index of the next free blueprint slot, so boxes are added and
 * removed at the end only. Init must come first, since it copies the database record that the
 * other methods rely on. Bases start empty and grow through BuildObject, while other objects are
 * filled at once by InstantBuild, both in Init and on each respawn.
 */
#include "battle/arena/StageObject.h"

#include <algorithm>
#include <tuple>

#include "app/GameManager.h"
#include "app/config/Parameter.h"
#include "app/db/DBManager.h"
#include "app/ui/UIManager.h"
#include "battle/arena/BaseView.h"
#include "battle/arena/CollectibleBox.h"
#include "battle/arena/StageManager.h"
#include "battle/hud/BaseFloatingView.h"
#include "battle/hud/GameplayView.h"
#include "battle/match/OfflineMatchManager.h"
#include "battle/match/Ranking.h"
#include "battle/robot/CharacterController.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/core/Files.h"
#include "engine/core/RecordJson.h"
#include "engine/flow/Tween.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Model.h"
#include "engine/scene/ComponentType.h"

namespace gb {

GB_COMPONENT(StageObject);

void StageObject::Init(GameManager& inGameManager, std::optional<StageObjectBlueprint> inBlueprint) {
    gameManager = &inGameManager;
    random.Init();
    // The choice for an object with a single variant; BuildModel draws again only when there are
    // more.
    if (!modelObjects.empty()) modelObject = modelObjects.front();

    const StageObjectDB& record = gameManager->db->GetStageObjectDB(objectType);
    actionType = record.actionType;
    respawnType = record.respawnType;
    boxCount = record.boxCount;
    // The record gives the radius in tiles, while positions and distances are in units.
    radius = record.radius * Parameter::TILE_TO_UNIT;
    cooldownTimer = respawnCooldown = record.respawnCooldown;
    collider->SetTrigger(true);

    if (actionType == ActionType::Build) {
        // Set here but not built: a base gets its boxes one by one from its robot.
        blueprint = StageManager::GenerateBaseBP(boxCount);
        // The base's footprint with its scale applied, over which DetachBoxes scatters the boxes.
        objectSizeX = Object()->LocalScale().x * collider->Size().x;
        objectSizeZ = Object()->LocalScale().z * collider->Size().z;
    } else {
        blueprint = std::move(inBlueprint);
        InstantBuild();
    }
}

// In Box mode the boxes still in place are kept and the gaps filled. In Full mode the old ones are
// destroyed and `boxCount` new ones are hidden in the model.
void StageObject::InstantBuild() {
    if (mode == Mode::Box) return BuildFromBlueprint();

    BuildModel();
    for (CollectibleBox* box : std::exchange(boxes, {})) box->Object()->Destroy();
    for (int i = 0; i < boxCount; ++i) boxes.push_back(CollectibleBox::SpawnHidden(*gameManager, Object()));
    Trigger("Show");
}

void StageObject::BuildModel() {
    // All variants are hidden first, so that the one shown before the respawn does not stay
    // visible beside the new one.
    if (modelObjects.size() > 1) {
        for (SceneObject* variant : modelObjects) variant->SetActive(false);
        modelObject = modelObjects[random.NextRandomRange(0, static_cast<int>(modelObjects.size()))];
    }
    if (!modelObject) return;
    // The model of a battery waits for RespawnBattery to show it.
    if (actionType != ActionType::Energy) modelObject->SetActive(true);
    Vec3 angles = modelObject->LocalEulerAngles();
    angles.y = random.NextRandomRange(0.0f, 360.0f);
    modelObject->SetLocalEulerAngles(angles);
}

void StageObject::BuildFromBlueprint() {
    // Read once by the object's name, then kept for later respawns. A missing file throws.
    if (!blueprint) {
        const std::string path = "Blueprints/StageObjects/" + Object()->name;
        const std::optional<std::string> text = Resources::FindText(path);
        if (!text) throw std::runtime_error(path + ".json is missing");
        blueprint = FromJson<StageObjectBlueprint>(*text);
    }
    collider->SetSize(blueprint->colliderSize);
    collider->SetCenter(blueprint->colliderCenter);
    // Goes on from the first empty slot: with 7 boxes left of 10, it builds slots 7, 8 and 9.
    while (boxes.size() < blueprint->components.size()) {
        const StageObjectComponent& slot = blueprint->components[boxes.size()];
        auto* box = Resources::Load<Template>("Prefab/Box/" + slot.assetName)->Instantiate<CollectibleBox>(Object());
        box->Object()->SetLocalScale(Vec3(1));
        box->Object()->SetLocalPosition(slot.position);
        box->Object()->SetLocalEulerAngles(slot.rotation);
        box->Init(*gameManager);
        boxes.push_back(box);
    }
}

void StageObject::DetachBoxes(int count, bool destroy) {
    const StageManager& stage = *gameManager->stageManager;
    const bool isBase = actionType == ActionType::Build;
    DetachFrom origin = DetachFrom::StageObject;
    if (isBase) origin = baseOwner && baseOwner->IsPlayer() ? DetachFrom::PlayerBase : DetachFrom::EnemyBase;

    // With 10 boxes, a count of 3 keeps 7, while -1, 0 or 12 keeps none.
    const size_t kept = count > 0 && count < std::ssize(boxes) ? boxes.size() - count : 0;
    // Taken from the end, so those left still fill the first slots without a gap and BuildObject
    // can carry on after them.
    for (; boxes.size() > kept; boxes.pop_back()) {
        SceneObject& box = *boxes.back()->Object();
        // The parent changes before the position is read, so the flight starts and ends in the
        // stage's space.
        box.SetParent(stage.Object());
        box.SetActive(true);
        const Vec3 from = box.LocalPosition();
        const Vec3 landing = stage.Landing(from, DrawScatter(random, {objectSizeX, objectSizeZ}));
        const Vec3 rotation(0, random.NextRandomRange(0, 360), 0);
        boxes.back()->DetachFromStageObject(DrawArc(random, from, landing), rotation, origin, destroy);
    }

    // A base keeps its model, and an object in Box mode has only its boxes to lose.
    if (mode != Mode::Full || isBase) return;
    if (modelObject) modelObject->SetActive(false);
    Trigger("Hide");
}

void StageObject::Trigger(const std::string& trigger) {
    if (!anim) return;
    // A trigger the animator has not used yet could otherwise fire after the new one, say a late
    // "Show" after "Hide".
    if (!lastAnimTrigger.empty()) anim->ResetTrigger(lastAnimTrigger);
    anim->SetTrigger(trigger);
    lastAnimTrigger = trigger;
}

// Returns before it touches the box when there is no free slot, so the caller still holds it as it
// was.
bool StageObject::BuildObject(CollectibleBox& box) {
    if (!blueprint || boxes.size() >= blueprint->components.size()) return false;
    const StageObjectComponent& slot = blueprint->components[boxes.size()];
    box.Object()->SetParent(Object());
    // The box may still be in flight from an earlier move, which would fight with the one to its
    // slot.
    Tween::KillAll(box.Object());
    Tween::LocalMove(box.Object(), slot.position, Parameter::BOX_ATTACH_DURATION);
    Tween::LocalRotate(box.Object(), slot.rotation, Parameter::BOX_ATTACH_DURATION);
    box.boxCollected = true;
    boxes.push_back(&box);
    UpdateScore();
    return true;
}

void StageObject::UpdateScore() {
    // Outside Gameplay the count of boxes may change without reaching the ranking or the screen.
    if (gameManager->ui->currentState != GameState::Gameplay) return;
    OfflineMatchManager& match = *gameManager->offlineMatchManager;
    const int percentage = FillPercentage(static_cast<int>(boxes.size()), boxCount);
    match.basePercentages.at(baseId) = percentage;
    match.gameplayView->baseFloatingView.at(baseId)->UpdatePercentage(percentage);
    match.UpdateRanking(*this);
    match.UpdateProgressBar();
}

void StageObject::SetModelByIndex(int index) {
    if (baseModels.empty()) return;
    // Wraps round, so index 5 of 4 models gives model 1, and a single model serves each index.
    baseModel = baseModels[index % baseModels.size()];
    for (BaseView* model : baseModels) model->Object()->SetActive(model == baseModel);
}

// Respawns once the timer drops below zero, not at zero itself. The timer is then refilled even if
// RespawnResource turned the object away.
void StageObject::DoRespawnCooldown(float dt) {
    if (respawnType == RespawnType::NoRespawn) return;
    cooldownTimer -= dt;
    if (cooldownTimer >= 0) return;
    gameManager->stageManager->RespawnResource(*this);
    cooldownTimer = respawnCooldown;
}

// Orders the boxes by height, then x, then z. As slots are filled in that order and emptied from
// the end, the lowest boxes go in first and come off last.
StageObjectBlueprint StageObject::GenerateBlueprint(const std::string& folder) const {
    std::vector<CollectibleBox*> placed = Object()->GetAllInChildren<CollectibleBox>();
    std::ranges::stable_sort(placed, {}, [](const CollectibleBox* box) {
        const Vec3 at = box->Object()->Position();
        return std::tuple(at.y, at.x, at.z);
    });

    StageObjectBlueprint drawn{.colliderSize = collider->Size(), .colliderCenter = collider->Center()};
    for (const CollectibleBox* box : placed) {
        const SceneObject& object = *box->Object();
        // Drops a copy number and the spaces: "Wood Box (2)" becomes "WoodBox". A name without a
        // bracket is kept whole, since substr then runs to its end.
        std::string assetName = object.name.substr(0, object.name.find('('));
        std::erase(assetName, ' ');
        drawn.components.push_back({assetName, object.LocalPosition(), object.LocalEulerAngles(), object.LocalScale()});
    }
    const std::string json = ToJson(drawn);
    Log::Info("{}", json);
    WriteFile(std::filesystem::path(folder) / (Object()->name + ".json"), json);
    return drawn;
}

}  // namespace gb
