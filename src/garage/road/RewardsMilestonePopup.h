#pragma once

#include <vector>

#include "app/ui/OrvelUI.h"
#include "app/ui/StateChangePayload.h"
#include "engine/scene/Template.h"

namespace gb {

class Animator;
class Button;
class RectTransform;
class RewardMilestoneItemUI;
class ScrollView;
class SkillTooltipView;
class Text;
struct PartsDB;

/// The trophy road: every milestone from the bottom up, and a marker where the player stands.
class RewardsMilestonePopup : public OrvelUI {
public:
    GB_DERIVED_FIELDS(OrvelUI, rootRewardItem, rowPrefab, closeButton, txtHeader, rootTopTooltip, rootBottomTooltip,
                      tooltipButtons, txtCheckPoints, rootTooltipCurrent, skillTooltipView, tooltipOffset, scrollRect);

    void Init() override;
    Routine Enter(StateChangePayload payload) override;
    Routine Exit() override;
    Routine RegainFocus() override;
    void OnBackButtonPressed() override;
    void DoUpdate(float dt);

    /// 0 is the bottom and 1 the top; less than 0 is the marker's row. Ignored while it scrolls by itself.
    void ScrollToPosition(float forcePosition);
    void ShowSkillTooltip(const PartsDB* parts, Vec3 skillItemPos, bool side);
    void OnCloseButtonPressed();
    void OnTooltipScrollPressed();

    /// By milestone.
    std::vector<Handle<RewardMilestoneItemUI>> milestoneItems;
    Handle<Button> closeButton;
    Handle<ScrollView> scrollRect;
    bool isAutoScrolling = false;

private:
    void MakeRows();
    void PlaceMarker();

    Handle<SceneObject> rootRewardItem;
    TemplateRef rowPrefab;
    Handle<Text> txtHeader;
    /// The hints at the edges that lead back to the marker.
    Handle<Animator> rootTopTooltip;
    Handle<Animator> rootBottomTooltip;
    std::vector<Handle<Button>> tooltipButtons;
    /// The trophy count, on the hints and the marker.
    std::vector<Handle<Text>> txtCheckPoints;
    Handle<RectTransform> rootTooltipCurrent;
    Handle<SkillTooltipView> skillTooltipView;
    Vec2 tooltipOffset{0};

    float scrollTargetPos = 0;
    bool tooltipTopIsActive = false;
    bool tooltipBottomIsActive = false;
};

}  // namespace gb
