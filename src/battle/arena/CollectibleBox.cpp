/*
 * Carries a box from hidden to loose to collected. SpawnHidden makes it untouchable,
 * DetachFromStageObject sends it flying and lists it in the stage's `boxesInFloor`, and the
 * trigger events then offer it to whatever robot touches it. The enabled collider is itself the
 * mark of a loose box, and a box leaves the list when it is collected or destroyed.
 */
#include "battle/arena/CollectibleBox.h"

#include "app/GameManager.h"
#include "app/assets/AssetManager.h"
#include "app/audio/SoundManager.h"
#include "app/config/Parameter.h"
#include "battle/arena/StageManager.h"
#include "battle/match/OfflineMatchManager.h"
#include "battle/robot/CharacterController.h"
#include "engine/flow/Tween.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Model.h"
#include "engine/scene/ComponentType.h"

namespace gb {

GB_COMPONENT(CollectibleBox);

CollectibleBox* CollectibleBox::SpawnHidden(GameManager& gameManager, SceneObject* container) {
    auto* box = gameManager.asset->SpawnCollectibleBox("Cube", container)->Get<CollectibleBox>();
    box->Object()->SetActive(false);
    box->Object()->SetLocalPosition(Vec3(0));
    box->Init(gameManager);
    return box;
}

void CollectibleBox::Init(GameManager& inGameManager) {
    gameManager = &inGameManager;
    // As a trigger it reports contact without pushing robots away.
    collider->SetTrigger(true);
    SetLoose(false);
    if (renderer) defaultColor = renderer->Tint();
}

// Neither activates the object nor changes its parent, so a hidden cube has to be made active by
// the caller.
void CollectibleBox::DetachFromStageObject(std::vector<Vec3> path, Vec3 rotation, DetachFrom from, bool destroyBox) {
    boxCollected = false;
    detachFrom = from;
    SetLoose(!destroyBox);
    gameManager->stageManager->boxesInFloor.push_back(this);

    // Earlier tweens go first, or they would compete with the new flight for the same object.
    Tween::KillAll(Object());
    Tween::LocalRotate(Object(), rotation, Parameter::BOX_DETACH_DURATION);
    const Tween flight = Tween::LocalPath(Object(), std::move(path), Parameter::BOX_DETACH_DURATION);
    if (!destroyBox) return;
    flight.OnComplete(this, [this] {
        // Leaves the list before it is destroyed, so that no entry for a dead box remains.
        std::erase(gameManager->stageManager->boxesInFloor, this);
        Object()->Destroy();
    });
}

bool CollectibleBox::IsLoose() const {
    return !boxCollected && collider->IsEnabled();
}

void CollectibleBox::OfferTo(const Collider& other) {
    // Contact before Init, with a box that is taken, or with a collider that has no body is
    // ignored.
    if (!gameManager || !IsLoose() || !other.Body()) return;
    CharacterController* robot = gameManager->offlineMatchManager->FindRobot(other.Body()->Object());
    if (!robot || robot->IsFull() || robot->currentState == CharacterState::Dead) return;

    // Marked as taken before the robot gets it, so a second robot touching it finds it no longer
    // loose. Ending the flight keeps the tween from moving a box that is now on a stack.
    boxCollected = true;
    SetLoose(false);
    Tween::KillAll(Object());
    robot->CollectBox(*this);
    std::erase(gameManager->stageManager->boxesInFloor, this);
    if (!robot->isBot) gameManager->soundManager->StopAndPlaySFX(SFX::material_get);
    if (robot->IsPlayer()) CountPickUp();
}

void CollectibleBox::CountPickUp() const {
    Game::MatchData& stats = gameManager->offlineMatchManager->matchData;
    switch (detachFrom) {
        case DetachFrom::StageObject: ++stats.spawnMaterialCollected; break;
        // Boxes from either side's base count as sabotage, and those from any robot's stack as
        // attack.
        case DetachFrom::PlayerBase:
        case DetachFrom::EnemyBase: ++stats.sabotagedMaterialCollected; break;
        case DetachFrom::Player:
        case DetachFrom::Enemy: ++stats.attackedMaterialCollected; break;
    }
}

void CollectibleBox::SetLoose(bool isLoose) {
    collider->SetEnabled(isLoose);
    if (halo) halo->SetActive(isLoose);
}

}  // namespace gb
