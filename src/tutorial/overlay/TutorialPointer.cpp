#include "tutorial/overlay/TutorialPointer.h"

#include "app/GameManager.h"
#include "app/ui/UIManager.h"
#include "app/util/Util.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/RectTransform.h"
#include "tutorial/overlay/DialoguePopup.h"
#include "tutorial/overlay/TutorialUI.h"

namespace gb {

GB_COMPONENT(TutorialPointer);

namespace {

/// Pixels: over its target, and in from the screen's sides and ends.
constexpr Vec2 HOVER{0, 230};
constexpr Vec2 MARGIN{90, 260};
/// Pixels: half the arrow, and a little air, kept clear of the speech card and its portrait and name plate.
constexpr float CARD_CLEARANCE = 100;

}  // namespace

void TutorialPointer::DoInit(GameManager& inGameManager, SceneObject* inTarget) {
    gameManager = &inGameManager;
    target = inTarget;
    Object()->SetLocalPosition(Vec3(0));
    Object()->SetActive(true);
}

void TutorialPointer::OnLateUpdate() {
    if (!target) return;
    const RectTransform& canvas = *gameManager->ui->canvasRect;
    const Vec2 spot = Util::GetUIPosition(target->Position(), canvas);
    const Vec2 reach = canvas.Size() / 2.0f - MARGIN;
    const Vec2 place = ClearOfTheCard(glm::clamp(spot + HOVER, -reach, reach));
    Object()->SetLocalPosition(
        SmoothDamp(Object()->LocalPosition(), Vec3(place, 0), velocity, followSmooth, Time::Delta()));
    Object()->SetLocalEulerAngles({0, 0, glm::degrees(std::atan2(spot.x - place.x, place.y - spot.y))});
}

/// An arrow that would wait under the speech card waits beside it instead, on the side away from the screen's edge.
Vec2 TutorialPointer::ClearOfTheCard(Vec2 place) const {
    const DialoguePopup& card = *gameManager->ui->tutorialUI->dialoguePopup;
    if (!card.IsShown()) return place;
    const Area area = card.Rect().WorldArea();
    const Vec2 origin = Object()->Parent()->Rect().WorldArea().Center();
    const Vec2 low = area.min - origin - Vec2(CARD_CLEARANCE);
    const Vec2 high = area.Max() - origin + Vec2(CARD_CLEARANCE);
    if (glm::any(glm::lessThan(place, low)) || glm::any(glm::greaterThan(place, high))) return place;
    return {place.x, low.y + high.y > 0 ? low.y : high.y};
}

}  // namespace gb
