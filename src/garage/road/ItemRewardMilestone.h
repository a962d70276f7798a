#pragma once

#include "engine/scene/Component.h"

namespace gb {

class Button;
class Image;
class RewardsMilestonePopup;
class SkillUIItem;
class Text;
struct PartsDB;
struct Reward;

/// A reward tile of the trophy road. Only the big one has a skill chip, and only the special one a ribbon and robots.
class ItemRewardMilestone : public Component {
public:
    static constexpr bool IS_RECTANGULAR = true;
    GB_FIELDS(itemImage, textItemName, claimButton, claimButtonText, checkMarkAnim, bigRewardSkillIcon, skillUIItem,
              specialRewardRootNewRibbon, textNew, textMonster, imgStain, imgShell);

    /// `partsDB` is null for scrap.
    void SetMilestoneItem(RewardsMilestonePopup& road, const Reward& reward, const PartsDB* partsDB);
    void RefreshUIState(bool locked, bool claimable, bool claimed);

    Handle<Button> claimButton;

private:
    Handle<Image> itemImage;
    Handle<Text> textItemName;
    Handle<Text> claimButtonText;
    Handle<SceneObject> checkMarkAnim;
    OptionalHandle<Image> bigRewardSkillIcon;
    OptionalHandle<SkillUIItem> skillUIItem;
    OptionalHandle<SceneObject> specialRewardRootNewRibbon;
    OptionalHandle<Text> textNew;
    OptionalHandle<Text> textMonster;
    OptionalHandle<SceneObject> imgStain;
    OptionalHandle<SceneObject> imgShell;
};

}  // namespace gb
