#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "garage/inventory/Reward.h"

namespace gb {

class Animator;
class Button;
class GameManager;
class ItemRewardMilestone;
class RewardsMilestonePopup;
class Slider;
class Text;
struct PartsDB;

/// One milestone's row: the stretch of road that leads to it, and its reward.
class RewardMilestoneItemUI : public Component {
public:
    static constexpr bool IS_RECTANGULAR = true;
    GB_FIELDS(animator, rootSlider, rewardSmall, rewardBig, rewardSpecial, textCheckPoint);

    void Init(RewardsMilestonePopup& inMilestonePopup, int inIndex);
    void SetTrophyProgression(int inCurrentTrophies, int inStartingTrophies, int inGoalTrophies);
    void SetRewardItems(const std::vector<Reward>& inRewards);
    void RefreshUIState();
    void OnButtonClaimPressed();
    /// Whether the player's count lies on its stretch.
    bool HoldsPlayer() const { return startingTrophies < currentTrophies && currentTrophies <= goalTrophies; }

    Handle<Slider> rootSlider;
    /// For a part with a skill.
    Handle<ItemRewardMilestone> rewardBig;
    Handle<Button> currentButtonClaim;

private:
    ItemRewardMilestone* TileFor(const Reward& reward, const PartsDB* part) const;
    void Show(ItemRewardMilestone& tile, const Reward& reward, const PartsDB* part);
    Routine StartClaimUiProcess();

    Handle<Animator> animator;
    Handle<ItemRewardMilestone> rewardSmall;
    /// For a robot.
    Handle<ItemRewardMilestone> rewardSpecial;
    Handle<Text> textCheckPoint;

    Handle<GameManager> gameManager;
    Handle<RewardsMilestonePopup> milestonePopup;
    Handle<ItemRewardMilestone> currentItem;
    std::vector<Reward> rewards;
    int index = 0;
    int currentTrophies = 0;
    int startingTrophies = 0;
    int goalTrophies = 0;
};

}  // namespace gb
