#include "tutorial/overlay/TutorialPointer.h"

#include "app/GameManager.h"
#include "app/ui/UIManager.h"
#include "app/util/Util.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/RectTransform.h"

namespace gb {

GB_COMPONENT(TutorialPointer);

namespace {

/// Pixels: over its target, and in from the screen's sides and ends.
constexpr Vec2 HOVER{0, 230};
constexpr Vec2 MARGIN{90, 260};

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
    const Vec2 place = glm::clamp(spot + HOVER, -reach, reach);
    Object()->SetLocalPosition(
        SmoothDamp(Object()->LocalPosition(), Vec3(place, 0), velocity, followSmooth, Time::Delta()));
    Object()->SetLocalEulerAngles({0, 0, glm::degrees(std::atan2(spot.x - place.x, place.y - spot.y))});
}

}  // namespace gb
