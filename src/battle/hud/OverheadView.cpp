/*
 * Keeps a piece of UI hanging over a scene object. The position on screen is the sum of a followed
 * place, smoothed towards Goal, and `room`, the eased offset that parts it from its neighbours. In
 * a frame Track must come first, then Footprint, then MakeRoom, because Track takes `room` out of
 * the position and MakeRoom puts it back.
 */
#include "battle/hud/OverheadView.h"

#include "app/GameManager.h"
#include "app/config/Parameter.h"
#include "app/ui/UIManager.h"
#include "app/util/Util.h"
#include "battle/match/CameraController.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"

namespace gb {

namespace {

/// Seconds to make room: quick, yet no jump when two that stand level swap places.
constexpr float ROOM_SMOOTH = 0.12f;

}  // namespace

void OverheadView::Follow(SceneObject* object) {
    followed = object;
    BlinkToAdjustedPosition();
}

void OverheadView::BlinkToAdjustedPosition() {
    if (!followed || !IsInBattle()) return;
    Object()->SetPosition(Goal() + room);
    // Speed left from before the jump would carry the next smoothing step past the goal.
    velocity = Vec3(0);
}

bool OverheadView::Track() {
    if (!followed || !IsInBattle() || !Object()->IsActiveInHierarchy() || !followed->IsActiveInHierarchy()) {
        return false;
    }
    const Vec3 goal = Goal();
    // The smoothing starts from the place without the offset: a view at 108 with a room of 8 goes
    // on from 100. If MakeRoom were left out after this, the next call would subtract an offset
    // that is not in the position.
    Object()->SetPosition(followSmooth <= 0
                              ? goal
                              : SmoothDamp(Object()->Position() - room, goal, velocity, followSmooth, Time::Delta()));
    return true;
}

bool OverheadView::IsOwnerInSight() const {
    const Vec3 seen = Camera::Main()->WorldToViewport(followed->Position());
    return seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1;
}

Area OverheadView::Footprint() const {
    // Searched while the list is empty, and kept once a piece with a size turns up.
    if (pieces.empty()) {
        for (RectTransform* rect : Object()->GetAllInChildren<RectTransform>()) {
            if (rect->Size().x > 0 && rect->Size().y > 0) pieces.emplace_back(rect);
        }
    }
    Area footprint{Vec2(Object()->Position()), Vec2(0)};
    for (const RectTransform* rect : pieces) {
        if (!rect || !rect->Object()->IsActiveInHierarchy()) continue;
        const Area area = rect->WorldArea();
        // The first visible piece replaces the empty start area, so the view's own position does
        // not stretch the result. With no visible piece, that empty area at its position is
        // returned.
        if (footprint.size == Vec2(0)) footprint = area;
        const Vec2 low = glm::min(footprint.min, area.min);
        footprint = {low, glm::max(footprint.Max(), area.Max()) - low};
    }
    return footprint;
}

void OverheadView::MakeRoom(Vec2 offset) {
    room = SmoothDamp(room, Vec3(offset, 0), roomVelocity, ROOM_SMOOTH, Time::Delta());
    Object()->SetPosition(Object()->Position() + room);
}

Vec3 OverheadView::Goal() const {
    // It hangs as far above its owner on the screen when the camera draws back to show more of the arena.
    const RectTransform& canvas = *gameManager->ui->canvasRect;
    const Vec2 foot = Util::GetUIPosition(followed->Position(), canvas);
    const Vec2 head = Util::GetUIPosition(followed->Position() + Parameter::CHAR_FLOAT_OBJ_OFFSET, canvas);
    const CameraController& rig = *gameManager->cameraController;
    // With a default size of 5 and a gap of 60 between foot and head, drawing back to 6 shrinks
    // the gap to 50, and the factor 1.2 restores 60. A perspective camera gets no correction.
    const float zoom = rig.isOrthographic ? rig.camera->orthographicSize / rig.defaultOrthographicSize : 1.0f;
    return canvas.Object()->LocalToWorld(Vec3(foot + (head - foot) * zoom, 0));
}

bool OverheadView::IsInBattle() const {
    // The game manager is not set in this class, and OnEnable may run before it is, hence the null
    // test.
    return gameManager && gameManager->ui->currentState == GameState::Gameplay;
}

}  // namespace gb
