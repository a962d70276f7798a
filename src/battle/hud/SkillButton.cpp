/*
 * Binds a button to one skill slot of a robot and shows whether it can be used. DoInit picks icon,
 * cost, colour and particle by skill type; the delay methods track the cooldown. All three end in
 * Refresh, which turns cooldown and energy into one animator state. Energy changes need a call to
 * Refresh as well.
 */
#include "battle/hud/SkillButton.h"

#include <algorithm>

#include "app/GameManager.h"
#include "app/assets/AssetManager.h"
#include "battle/robot/CharacterController.h"
#include "battle/skills/Skill.h"
#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace gb {

GB_COMPONENT(SkillButton);

void SkillButton::DoInit(GameManager& gameManager, CharacterController& robot, int slot, const Skill& skill) {
    character = &robot;
    skillIndex = slot;
    skillEnergyCostText->text = FormatOne(skill.energyConsumption);
    skillIcon->sprite = gameManager.asset->GetSkillGameplayIcon(EnumName(skill.type));

    const bool isSupport = skill.type == SkillType::Dash || skill.type == SkillType::ShellHead;
    const bool isHeal = skill.type == SkillType::HealPack;
    coolDownImageFill->color = isSupport ? skillSupportColor : isHeal ? skillHealColor : skillDefaultColor;
    activeParticle = isSupport ? activeBlue : isHeal ? activeGreen : activeRed;
    Refresh();
}

void SkillButton::ShowSkillDelay(float delay) {
    // Keeps the longest delay since the last reset as the full length. A first call with 4 gives a
    // fill of 0, and a later one with 1 gives 1 - 1/4 = 0.75. The cooldown state lasts until
    // DisableSkillDelay, even at a delay of 0.
    coolDownTime = std::max(coolDownTime, delay);
    coolDownImageFill->fillAmount = 1 - InverseLerp(0, coolDownTime, delay);
    Refresh();
}

void SkillButton::DisableSkillDelay() {
    coolDownTime = 0;
    Refresh();
}

void SkillButton::Refresh() {
    if (skillIndex >= std::ssize(character->skills)) return;
    const bool isAffordable =
        character->skills[skillIndex]->energyConsumption <= static_cast<float>(character->characterStatus.energy);
    // Cooldown takes precedence over energy, and a cost equal to the energy held is affordable.
    const std::string_view state = coolDownTime > 0 ? "Cooldown" : isAffordable ? "Ready" : "Insufficient";
    // Without this, repeated calls would fire the same trigger again.
    if (state == lastAnim) return;
    if (!lastAnim.empty()) anim->ResetTrigger(lastAnim);
    anim->SetTrigger(state);
    activeParticle->SetActive(state == "Ready");
    lastAnim = state;
}

void SkillButton::OnPointerDown(const PointerEvent&) {
    // A robot that is not live uses no skill, yet listeners still hear of the press.
    if (character && character->IsLive()) character->DoUseSkill(skillIndex);
    onPressed.Emit();
}

}  // namespace gb
