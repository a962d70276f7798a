#pragma once

#include "battle/match/OccluderFade.h"
#include "engine/scene/Component.h"

namespace gb {

class Camera;
class CharacterController;
class GameManager;

/// The battle's camera, rigidly attached to a robot. Lengths are units and angles degrees.
class CameraController : public Component {
public:
    GB_FIELDS(camera, isOrthographic, defaultOrthographicSize, defaultFieldOfView, defaultOffsetPosX, defaultOffsetPosY,
              defaultOffsetPosZ, defaultRotationX, defaultRotationY, defaultRotationZ);

    /// Returns to the defaults, and follows the player's robot.
    void DoInit(GameManager& gameManager);
    void DoUpdate() { FollowCharacter(); }
    void FollowCharacter();
    void SetRotation();
    void ChangeCharacterTarget(CharacterController* robot);

    Handle<Camera> camera;
    bool isOrthographic = true;
    float defaultOrthographicSize = 15;
    float defaultFieldOfView = 70;
    float defaultOffsetPosX = 0;
    float defaultOffsetPosY = 20;
    float defaultOffsetPosZ = -20;
    float defaultRotationX = 40;
    float defaultRotationY = 0;
    float defaultRotationZ = 0;

    bool cameraFollow = false;
    Handle<CharacterController> characterToFollow;
    float offsetPosX = 0;
    float offsetPosY = 0;
    float offsetPosZ = 0;
    float rotationX = 0;
    float rotationY = 0;
    float rotationZ = 0;

private:
    /// The match's step misses a frame now and then, in which the robot would slip on the screen.
    void OnLateUpdate() override;

    Handle<GameManager> gameManager;
    OccluderFade occluderFade;
};

}  // namespace gb
