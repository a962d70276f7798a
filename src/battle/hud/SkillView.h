#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace gb {

class CharacterController;
class GameManager;
class Skill;
class SkillButton;

/// The bar of the player's skill buttons. Its lists are by skill slot.
class SkillView : public Component {
public:
    GB_FIELDS(skillButton, skillContainers);

    /// Empties it.
    void DoInit(GameManager& inGameManager);
    void InstantiateSkillUI(CharacterController& robot, Skill& skill, SceneObject* parent, int slot);
    /// A slot without a button is passed over.
    void ShowSkillDelay(bool isEnable, int slot, float delay);
    void RefreshSkillButtons();

    std::vector<Handle<SkillButton>> buttons;
    std::vector<Handle<RectTransform>> skillContainers;

private:
    TemplateRef skillButton;
    Handle<GameManager> gameManager;
};

}  // namespace gb
