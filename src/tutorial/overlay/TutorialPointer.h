#pragma once

#include "engine/scene/Component.h"

namespace gb {

class GameManager;

/// An arrow over something in the arena. When that is out of sight, it waits at the screen's edge and points the way.
class TutorialPointer : public Component {
public:
    static constexpr bool IS_RECTANGULAR = true;
    GB_FIELDS(followSmooth);

    void DoInit(GameManager& inGameManager, SceneObject* inTarget);

    Handle<SceneObject> target;

private:
    /// After the camera has moved.
    void OnLateUpdate() override;
    Vec2 ClearOfTheCard(Vec2 place) const;

    /// Seconds of lag.
    float followSmooth = 0;
    Handle<GameManager> gameManager;
    Vec3 velocity{0};
};

}  // namespace gb
