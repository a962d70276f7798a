/*
 * Decides what happens when a robot touches a stage object, by the object's action type.
 * Breakables and rival bases go to DestroyResource, batteries give energy first, and a base takes
 * boxes from its owner at a steady pace while the owner stays inside. The delay, the lamp and the
 * rising pitch belong to one visit and are reset on leaving.
 */
#include "app/GameManager.h"
#include "app/Main.h"
#include "app/audio/SoundManager.h"
#include "app/config/Parameter.h"
#include "app/device/HapticManager.h"
#include "battle/arena/BaseView.h"
#include "battle/arena/StageManager.h"
#include "battle/arena/StageObject.h"
#include "battle/hud/CharacterFloatingView.h"
#include "battle/match/OfflineMatchManager.h"
#include "battle/robot/CharacterController.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"

namespace gb {

// Negative, as DetachBoxes takes a count of 0 or less to mean all.
constexpr int ALL_BOXES = -1;
constexpr float PITCH_RISE_PER_BOX = 0.01f;

// Null before Init has run as well as for anything but a robot, so early contacts are ignored.
CharacterController* StageObject::RobotOf(const Collider& other) const {
    return gameManager ? gameManager->offlineMatchManager->FindRobot(other.Object()) : nullptr;
}

void StageObject::OnCollisionEnter(const Collision& collision) {
    if (actionType != ActionType::Destroy || !RobotOf(collision.other)) return;
    gameManager->stageManager->DestroyResource(*this, collision.other.Object(), ALL_BOXES);
}

void StageObject::OnTriggerEnter(Collider& other) {
    CharacterController* robot = RobotOf(other);
    // The owner may enter its own base without breaking it.
    if (!robot || robot == baseOwner) return;
    if (actionType == ActionType::Energy) return GiveEnergy(*robot);

    gameManager->stageManager->DestroyResource(*this, robot->Object(), ALL_BOXES);
    gameManager->soundManager->PlaySFX(actionType == ActionType::Build ? SFX::crash : SFX::building_destroy);
}

void StageObject::OnTriggerStay(Collider& other) {
    CharacterController* robot = RobotOf(other);
    if (!robot) return;
    // A robot that spends its energy while it stands on a battery would otherwise have to leave and come back.
    if (actionType == ActionType::Energy) return GiveEnergy(*robot);
    if (actionType != ActionType::Build) return;
    // Past this line the owner is here with at least one box, which TakeDelivery relies on.
    if (robot != baseOwner || robot->boxesInHand.empty()) return ShowLamp(false);

    buildingBuffer -= Time::Delta();
    if (buildingBuffer > 0) return;
    TakeDelivery();
    // Adding keeps the overshoot: with a delay of 0.1, a buffer of -0.01 becomes 0.09, so the pace
    // does not drift with the frame rate.
    buildingBuffer += Parameter::BUILD_DELAY;
}

void StageObject::OnTriggerExit(Collider& other) {
    if (actionType != ActionType::Build || !RobotOf(other)) return;
    ShowLamp(false);
    // The first box of the next visit goes in without a wait.
    buildingBuffer = 0;
    collectBoxSfxPitch = 1;
}

void StageObject::GiveEnergy(CharacterController& robot) {
    const CharacterStatus& status = robot.characterStatus;
    // The disabled collider marks a spent battery, so enter and stay events cannot both drain it.
    // A robot with full energy leaves it untouched.
    if (!collider->IsEnabled() || status.energy >= status.maxEnergy) return;
    const int small = gameManager->main->gameConfig.generalConfig.energyRestoreValue;
    robot.AddEnergy(objectType == ObjectType::BigBattery ? status.maxEnergy : small);
    collider->SetEnabled(false);
    gameManager->stageManager->DestroyResource(*this, robot.Object(), ALL_BOXES);
    if (!robot.isBot) gameManager->soundManager->PlaySFX(SFX::genericCling1);
}

void StageObject::TakeDelivery() {
    // The box leaves the robot's hands only once the base has accepted it; otherwise both would
    // lose or share it.
    if (BuildObject(*baseOwner->boxesInHand.back())) baseOwner->boxesInHand.pop_back();
    if (!baseOwner->isBot) {
        gameManager->soundManager->StopAndPlaySFX(SFX::material_submit, collectBoxSfxPitch);
        collectBoxSfxPitch += PITCH_RISE_PER_BOX;
        gameManager->haptic->LightHaptic();
    }
    ShowLamp(true);
    baseOwner->Overhead().UpdateCapacityIndicator();
}

void StageObject::ShowLamp(bool isOn) {
    if (baseModel) baseModel->ShowBaseLamp(isOn);
}

}  // namespace gb
