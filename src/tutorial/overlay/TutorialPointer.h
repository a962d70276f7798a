#pragma once

#include "engine/scene/Component.h"

namespace gb {

class GameManager;

/// An arrow over something in the arena. When that is out of sight, it waits at the screen's edge and points the way.
/// The overlay moves it after the camera has moved, so that arrows never lie on one another. Places are in its
/// parent's space, which is the canvas's, from the middle.
class TutorialPointer : public Component {
public:
    static constexpr bool IS_RECTANGULAR = true;
    GB_FIELDS(followSmooth);

    void DoInit(GameManager& inGameManager, SceneObject* inTarget);

    /// Over its target, or at the edge nearest to it; the arrow's bob included.
    Area Aim();
    /// Where arrows may stand.
    Area Reach() const;
    /// Glides to that middle, and points at the target from there.
    void Settle(Vec2 place);

    Handle<SceneObject> target;

private:
    /// Where the target is, and what over it the arrow must stay clear of.
    Vec2 Spot() const;
    Vec2 Hover() const;

    /// Seconds of lag.
    float followSmooth = 0;
    Handle<GameManager> gameManager;
    Vec3 velocity{0};
    Vec2 spot{0};
};

}  // namespace gb
