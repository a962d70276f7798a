#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace gb {

class GameManager;
class RectTransform;

/// A piece of the battle screen that hangs over something in the arena, at CHAR_FLOAT_OBJ_OFFSET. The battle screen
/// moves it after the camera has moved, every frame, so that it does not tremble against the arena, and lets those
/// that stand together make room for one another.
class OverheadView : public Component {
public:
    static constexpr bool IS_RECTANGULAR = true;
    GB_FIELDS(followSmooth);

    /// Catches up at once.
    void BlinkToAdjustedPosition();
    /// Goes to where it hangs this frame, before making room; false when it follows nothing that is shown.
    bool Track();
    /// Whether what it follows is on the screen.
    bool IsOwnerInSight() const;
    /// What of it shows, in world space.
    Area Footprint() const;
    /// Eases to that offset from where it hangs.
    void MakeRoom(Vec2 offset);
    bool Follows(const SceneObject& object) const { return followed == &object; }

protected:
    void Follow(SceneObject* object);
    bool IsInBattle() const;

    Handle<GameManager> gameManager;

private:
    void OnEnable() override { BlinkToAdjustedPosition(); }
    Vec3 Goal() const;

    /// Seconds of lag.
    float followSmooth = 0.3f;
    Handle<SceneObject> followed;
    /// Its pieces that have a size, found once: the sparks that fly into it are left out.
    mutable std::vector<Handle<RectTransform>> pieces;
    Vec3 velocity{0};
    Vec3 room{0};
    Vec3 roomVelocity{0};
};

}  // namespace gb
