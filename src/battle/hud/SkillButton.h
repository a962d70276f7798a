#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace gb {

class Animator;
class CharacterController;
class GameManager;
class Image;
class Skill;
class Text;

/// Fires one of the player's skills as it is pressed, and shows whether it could.
class SkillButton : public Component, public PointerHandler {
public:
    static constexpr bool IS_RECTANGULAR = true;
    GB_FIELDS(anim, skillIcon, skillEnergyCostText, coolDownImageFill, activeGreen, activeBlue, activeRed,
              skillDefaultColor, skillHealColor, skillSupportColor);

    void DoInit(GameManager& gameManager, CharacterController& robot, int slot, const Skill& skill);
    /// Given the seconds left, in every step of a cooldown.
    void ShowSkillDelay(float delay);
    void DisableSkillDelay();
    void Refresh();

    void OnPointerDown(const PointerEvent&) override;

    /// After the skill has been tried.
    Signal<> onPressed;
    /// "Ready", "Cooldown" or "Insufficient": the trigger set last.
    std::string lastAnim;

private:
    /// Its animator starts afresh.
    void OnEnable() override { lastAnim.clear(); }

    Handle<Animator> anim;
    Handle<Image> skillIcon;
    Handle<Text> skillEnergyCostText;
    Handle<Image> coolDownImageFill;
    Handle<SceneObject> activeGreen;
    Handle<SceneObject> activeBlue;
    Handle<SceneObject> activeRed;
    Color skillDefaultColor;
    Color skillHealColor;
    Color skillSupportColor;

    Handle<CharacterController> character;
    int skillIndex = 0;
    Handle<SceneObject> activeParticle;
    /// The length of the running cooldown; 0 when there is none.
    float coolDownTime = 0;
};

}  // namespace gb
