#include "tutorial/overlay/TutorialPointer.h"

#include "app/GameManager.h"
#include "app/ui/UIManager.h"
#include "app/util/Util.h"
#include "battle/hud/GameplayView.h"
#include "battle/hud/OverheadView.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/RectTransform.h"

namespace gb {

GB_COMPONENT(TutorialPointer);

namespace {

/// Pixels: over its target, and in from the screen's sides and ends.
constexpr Vec2 HOVER{0, 230};
constexpr Vec2 MARGIN{90, 260};
/// Pixels: a square that holds the arrow whichever way it turns, and its bob.
constexpr float ROOM = 150;
/// Pixels from the top of a robot's name to the middle of the arrow over it.
constexpr float OVER_NAME = ROOM / 2 + 10;

}  // namespace

void TutorialPointer::DoInit(GameManager& inGameManager, SceneObject* inTarget) {
    gameManager = &inGameManager;
    target = inTarget;
    Object()->SetLocalPosition(Vec3(0));
    Object()->SetActive(true);
}

Area TutorialPointer::Aim() {
    spot = Spot();
    const Vec2 reach = gameManager->ui->canvasRect->Size() / 2.0f - MARGIN;
    const Vec2 place = glm::clamp(Hover(), -reach, reach);
    return {place - ROOM / 2, Vec2(ROOM)};
}

Area TutorialPointer::Reach() const {
    const Vec2 reach = gameManager->ui->canvasRect->Size() / 2.0f - MARGIN;
    return {-reach - ROOM / 2, 2.0f * reach + ROOM};
}

void TutorialPointer::Settle(Vec2 place) {
    Object()->SetLocalPosition(
        SmoothDamp(Object()->LocalPosition(), Vec3(place, 0), velocity, followSmooth, Time::Delta()));
    Object()->SetLocalEulerAngles({0, 0, glm::degrees(std::atan2(spot.x - place.x, place.y - spot.y))});
}

Vec2 TutorialPointer::Spot() const {
    return Util::GetUIPosition(target->Position(), *gameManager->ui->canvasRect);
}

Vec2 TutorialPointer::Hover() const {
    // A robot's name and bars hang over it, and a rover's fill beside it: the arrow goes above them.
    const GameplayView* battle = gameManager->ui->CurrentScreen<GameplayView>();
    const OverheadView* overhead = battle ? battle->OverheadOf(*target) : nullptr;
    if (!overhead) return spot + HOVER;
    const Area plate = overhead->Footprint();
    const float top = Object()->Parent()->WorldToLocal(Vec3(plate.Max(), 0)).y;
    return {spot.x, std::max(spot.y + HOVER.y, top + OVER_NAME)};
}

}  // namespace gb
