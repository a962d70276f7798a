/*
 * Holds what the skills share: links to owner and managers, cooldown, cost and access to the
 * config. DoInit must come first, as the checks and lookups go through the pointers it sets. The
 * base OnUseSkill just stores the callback and reports success; the attack skills add the effect
 * and start the cooldown.
 */
#include "battle/skills/Skill.h"

#include <algorithm>

#include "app/GameManager.h"
#include "app/Main.h"
#include "app/audio/SoundManager.h"
#include "battle/hud/SkillView.h"
#include "battle/robot/CharacterController.h"

namespace gb {

void Skill::DoInit(GameManager& inGameManager, CharacterController& owner, SkillView* inSkillView) {
    gameManager = &inGameManager;
    skillUtilities = gameManager->skillUtilities.get();
    characterController = &owner;
    skillView = inSkillView;
    // Config() reads through `gameManager`, so that pointer has to be set first.
    energyConsumption = Config().Find(type)->energyConsumption;
    skillBehaviour = Config().Find(type)->skillBehaviour;
}

void Skill::ResetSkill(SkillView* inSkillView) {
    skillView = characterController->skillView = inSkillView;
    cooldownTimer = 0;
}

bool Skill::OnUseSkill(Action callback) {
    uiCallback = std::move(callback);
    return true;
}

bool Skill::IsAvailable() const {
    // The cost may equal the energy: 3 energy pays for a cost of 3.
    return cooldownTimer <= 0 && energyConsumption <= static_cast<float>(characterController->characterStatus.energy);
}

int Skill::Index() const {
    const auto& skills = characterController->skills;
    // A skill missing from the list yields the list's size, one past the last valid index.
    return static_cast<int>(std::ranges::find(skills, this, &std::shared_ptr<Skill>::get) - skills.begin());
}

const SkillConfig& Skill::Config() const {
    return gameManager->main->gameConfig.skillConfig;
}

void Skill::StartCooldown() {
    SetCooldown(Config().Find(type)->cooldownInSec);
}

void Skill::ShowRing(float rangeInTile) const {
    if (!characterController->isBot) characterController->ShowRangeIndicator(rangeInTile, indicatorColor);
}

void Skill::Play(SFX sound) const {
    gameManager->soundManager->PlaySFX(sound);
}

}  // namespace gb
