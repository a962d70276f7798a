/*
 * Shows a base's fill as a bar and a number. SetView ties the view to a base and starts it at
 * zero; StageObject::UpdateScore then passes in each new percentage.
 */
#include "battle/hud/BaseFloatingView.h"

#include "app/GameManager.h"
#include "battle/arena/StageObject.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace gb {

GB_COMPONENT(BaseFloatingView);

void BaseFloatingView::Init(GameManager& inGameManager) {
    gameManager = &inGameManager;
}

void BaseFloatingView::SetView(const StageObject& base) {
    Follow(base.Object());
    // Lets UpdatePercentage hand its number to the bar unscaled.
    percentageBar->maxValue = 100;
    UpdatePercentage(0);
}

void BaseFloatingView::UpdatePercentage(int percentage) {
    if (!IsInBattle()) return;
    percentageBar->value = static_cast<float>(percentage);
    percentageText->text = std::to_string(percentage) + "%";
}

}  // namespace gb
