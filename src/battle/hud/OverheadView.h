#pragma once

#include "engine/scene/Component.h"

namespace gb {

class GameManager;

/// A piece of the battle screen that hangs over something in the arena, at CHAR_FLOAT_OBJ_OFFSET.
class OverheadView : public Component {
public:
    static constexpr bool IS_RECTANGULAR = true;
    GB_FIELDS(followSmooth);

    /// Catches up at once.
    void BlinkToAdjustedPosition();

protected:
    void Follow(SceneObject* object);
    bool IsInBattle() const;

    Handle<GameManager> gameManager;

private:
    void OnEnable() override { BlinkToAdjustedPosition(); }
    /// After the camera has moved, and in every frame, so that it does not tremble against the arena.
    void OnLateUpdate() override;
    Vec3 Goal() const;

    /// Seconds of lag.
    float followSmooth = 0.3f;
    Handle<SceneObject> followed;
    Vec3 velocity{0};
};

}  // namespace gb
