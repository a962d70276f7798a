/*
 * Keeps a row of skill buttons and passes cooldown changes on to the one in the given slot. DoInit
 * comes first, since InstantiateSkillUI hands the stored game manager to the new button. Buttons
 * are appended, so skills must be added in slot order for a slot to find its own.
 */
#include "battle/hud/SkillView.h"

#include "app/GameManager.h"
#include "app/ui/UIManager.h"
#include "battle/hud/SkillButton.h"
#include "battle/skills/Skill.h"
#include "engine/scene/ComponentType.h"

namespace gb {

GB_COMPONENT(SkillView);

void SkillView::DoInit(GameManager& inGameManager) {
    gameManager = &inGameManager;
    // The list is emptied before the first button is destroyed.
    for (SkillButton* button : std::exchange(buttons, {})) button->Object()->Destroy();
}

void SkillView::InstantiateSkillUI(CharacterController& robot, Skill& skill, SceneObject* parent, int slot) {
    buttons.push_back(skillButton->Instantiate<SkillButton>(parent));
    buttons.back()->DoInit(*gameManager, robot, slot, skill);
    skill.ResetSkill(this);
}

void SkillView::ShowSkillDelay(bool isEnable, int slot, float delay) {
    if (slot >= std::ssize(buttons) || gameManager->ui->currentState != GameState::Gameplay) return;
    if (isEnable) {
        buttons[slot]->ShowSkillDelay(delay);
    } else {
        buttons[slot]->DisableSkillDelay();
    }
}

void SkillView::RefreshSkillButtons() {
    for (SkillButton* button : buttons) button->Refresh();
}

}  // namespace gb
