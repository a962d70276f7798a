/*
 * Takes an offline match out of its usual course and gives scripts the moves to stage it: drop the
 * player in, pan the camera, freeze the controls, steer a bot. TakeOver comes first, and leaves
 * the bots and much of the HUD switched off, so a script has to show what it needs. The accessors
 * reach through the current match for its map, robots and HUD.
 */
#include "tutorial/scripts/ScriptedMatch.h"

#include <memory>

#include "app/GameManager.h"
#include "battle/arena/StageManager.h"
#include "battle/arena/StageObject.h"
#include "battle/hud/CharacterFloatingView.h"
#include "battle/hud/GameplayView.h"
#include "battle/hud/SkillView.h"
#include "battle/hud/VirtualJoystick.h"
#include "battle/match/CameraController.h"
#include "battle/match/OfflineMatchManager.h"
#include "battle/robot/CharacterController.h"
#include "engine/flow/Tween.h"
#include "engine/scene/Component.h"

namespace gb {

bool ScriptedMatch::IsPreparing() const {
    return Match().currentMatchState == OfflineMatchState::Init;
}

Routine ScriptedMatch::TakeOver(int mapFromEnd) {
    OfflineMatchManager& match = Match();
    match.forceMap = true;
    // Counted from the end: with ten maps, 1 gives index 9, the last. It must lie between 1 and
    // the number of maps.
    match.forceMapIndex = static_cast<int>(match.maps.size()) - mapFromEnd;
    match.shouldShuffleBase = match.fallSpawn = match.useEncore = false;
    match.holdTimer = true;
    // All of the above is set before the first wait, so that it is in place when the preparation
    // goes on.
    match.matchCountdown = 0;
    co_await Until([&] { return match.currentMatchState == OfflineMatchState::Playing && match.matchPrepareFinish; });
    match.disableMatchTimer = match.holdSpawnBattery = true;

    for (SceneObject* part : {Hud().progressBarsRoot.Get(), Hud().rootTimer.Get()}) part->SetActive(false);
    Show(Hud().virtualJoystick, false);
    Show(Hud().skillView, false);
    for (const auto& view : Hud().characterFloatingView) Show(view, false);
    for (const auto& robot : match.characterObjDictionary) Show(robot, !robot->isBot);
}

Routine ScriptedMatch::DropPlayerIn() const {
    // Shared with the callback, which could otherwise write to a local of a coroutine that has
    // been stopped.
    const auto hasLanded = std::make_shared<bool>(false);
    Show(&PlayerRobot(), true);
    PlayerRobot().DoSpawnAnimation([hasLanded] { *hasLanded = true; });
    co_await Until([hasLanded] { return *hasLanded; });
}

Routine ScriptedMatch::PanTo(Vec3 place, float seconds) const {
    CameraController& camera = *game.cameraController;
    // Following would pull against the pan.
    camera.cameraFollow = false;
    const Tween pan =
        Tween::Move(camera.Object(), place + Vec3(camera.offsetPosX, camera.offsetPosY, camera.offsetPosZ), seconds);
    co_await Until([pan] { return !pan.IsPlaying(); });
}

void ScriptedMatch::FreezePlayer(bool isFrozen) const {
    Hud().virtualJoystick->disableJoystick = isFrozen;
    // Freezing leaves the camera alone. Only the release turns following on, which also ends the
    // stay that PanTo began.
    if (!isFrozen) game.cameraController->cameraFollow = true;
}

bool ScriptedMatch::DriveToPatrolPoint(CharacterController& bot, size_t index) const {
    const Vec3 way = Arena().patrolPos.at(index)->Position() - bot.Object()->Position();
    const bool isThere = glm::length(way) <= 1.25f;
    // The direction is set once per call, so this has to be called again and again until it
    // returns true. From 3 units off along x it is (1, 0, 0); within 1.25 units it is zero, which
    // also keeps Normalized from a vector without length.
    bot.botDirection = isThere ? Vec3(0) : Normalized(way);
    return isThere;
}

CharacterController& ScriptedMatch::Robot(int id) const {
    return *Match().characterObjDictionary.at(id);
}

StageObject& ScriptedMatch::Base(int id) const {
    return *Arena().baseBuildings.at(id);
}

StageManager& ScriptedMatch::Arena() const {
    return *Match().currentMap;
}

GameplayView& ScriptedMatch::Hud() const {
    return *Match().gameplayView;
}

float ScriptedMatch::Distance(const Component& one, const Component& other) {
    return glm::distance(one.Object()->Position(), other.Object()->Position());
}

void ScriptedMatch::Show(const Component* part, bool isShown) {
    part->Object()->SetActive(isShown);
}

}  // namespace gb
