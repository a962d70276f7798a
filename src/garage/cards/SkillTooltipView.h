#pragma once

#include <string>
#include <vector>

#include "app/config/SkillConfig.h"
#include "app/copy/CopyEnum.h"
#include "battle/skills/SkillType.h"
#include "engine/scene/Component.h"

namespace gb {

class Animator;
class Button;
class GameManager;
class Image;
class SkillAttributeItem;
class Text;
struct PartsDB;

/// Describes a skill: what it does, and its cooldown, cost, range and target.
class SkillTooltipView : public Component {
public:
    static constexpr bool IS_RECTANGULAR = true;
    GB_FIELDS(anim, closeButton, arrowBottom, arrowRight, rootContent, rootShouldEquip, skillIcon, skillNameText,
              skillDescText, shouldEquipText, skillAttributeItems);

    void DoInit(GameManager& inGameManager);
    /// Opens on the part's skill or, without a part, on the advice to fit one. `offset` counts from the chip.
    void ShowAt(const PartsDB* part, Vec3 chipPosition, Vec2 offset, bool side);
    void ShowTooltip();
    void HideTooltip();
    void SetSkillTooltip(const std::string& skillName, SkillType skillType, bool side);
    void ShowSuggestToEquip();
    void OnCloseButtonPressed();
    static std::string GetTargetTypeCopy(TargetType target);

    bool isShow = false;

private:
    void ShowAttributeItems(int cooldown, int energyCost, int range, const std::string& targetType);
    void ShowAttribute(int row, bool isShown, CopyEnum name, const std::string& value, const char* icon);
    void ShowPage(bool hasSkill, bool side);

    Handle<Animator> anim;
    Handle<Button> closeButton;
    Handle<SceneObject> arrowBottom;
    Handle<SceneObject> arrowRight;
    Handle<SceneObject> rootContent;
    Handle<SceneObject> rootShouldEquip;
    Handle<Image> skillIcon;
    Handle<Text> skillNameText;
    Handle<Text> skillDescText;
    Handle<Text> shouldEquipText;
    std::vector<Handle<SkillAttributeItem>> skillAttributeItems;

    Handle<GameManager> gameManager;
};

}  // namespace gb
