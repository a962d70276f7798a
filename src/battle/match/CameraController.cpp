/*
 * Keeps the camera at a fixed offset from the followed robot and has what hides that robot faded.
 * DoInit copies the defaults into the working offsets and angles, which FollowCharacter and
 * SetRotation then read; changed angles show only after another SetRotation, while changed offsets
 * take effect at the next follow.
 */
#include "battle/match/CameraController.h"

#include "app/GameManager.h"
#include "app/ui/UIManager.h"
#include "battle/match/OfflineMatchManager.h"
#include "battle/robot/CharacterController.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentType.h"

namespace gb {

GB_COMPONENT(CameraController);

void CameraController::DoInit(GameManager& inGameManager) {
    gameManager = &inGameManager;
    offsetPosX = defaultOffsetPosX;
    offsetPosY = defaultOffsetPosY;
    offsetPosZ = defaultOffsetPosZ;
    rotationX = defaultRotationX;
    rotationY = defaultRotationY;
    rotationZ = defaultRotationZ;
    SetRotation();
    camera->orthographic = isOrthographic;
    camera->fieldOfView = defaultFieldOfView;
    camera->orthographicSize = defaultOrthographicSize;

    // The player's robot must exist by now for the closing FollowCharacter to place the camera at
    // once.
    characterToFollow = gameManager->offlineMatchManager->playerCharacter;
    cameraFollow = true;
    FollowCharacter();
}

void CameraController::OnLateUpdate() {
    FollowCharacter();
    const bool isInBattle = gameManager && gameManager->ui->currentState == GameState::Gameplay;
    // Outside the battle, whatever was faded turns solid again.
    if (!isInBattle || !characterToFollow || !gameManager->stageManager) return occluderFade.Clear();
    occluderFade.Update(Object()->Rotation() * Vec3(0, 0, 1), *characterToFollow->Object(), *gameManager->stageManager,
                        Time::Delta());
}

void CameraController::FollowCharacter() {
    if (!characterToFollow || !cameraFollow) return;
    // The offset does not turn with the robot. With the default offsets, a robot at (3, 0, 5) puts
    // the camera at (3, 20, -15).
    Object()->SetLocalPosition(characterToFollow->Object()->LocalPosition() + Vec3(offsetPosX, offsetPosY, offsetPosZ));
}

void CameraController::SetRotation() {
    Object()->SetLocalEulerAngles({rotationX, rotationY, rotationZ});
}

void CameraController::ChangeCharacterTarget(CharacterController* robot) {
    characterToFollow = robot;
}

}  // namespace gb
