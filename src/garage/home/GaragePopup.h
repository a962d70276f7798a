#pragma once

#include <vector>

#include "app/ui/OrvelUI.h"
#include "app/ui/StateChangePayload.h"
#include "garage/inventory/Reward.h"

namespace gb {

class BuildView;
class Button;
class GarageGesture;
class InventoryView;
class ResearchView;
class SkillTooltipView;
class Text;
struct PartsDB;

GB_ENUM(GarageState, MainMenu, Build, Research);

/// The player's home: the robot on its turntable, the Battle button and the three tabs. Its one optional value is the
/// blueprint just won (const PartsDB*, which may be null).
class GaragePopup : public OrvelUI {
public:
    /// A tab's button with its two looks.
    struct Tab {
        GB_FIELDS(rootActive, rootInactive, labels, icons);

        Handle<SceneObject> rootActive;
        Handle<SceneObject> rootInactive;
        std::vector<Handle<Text>> labels;
        std::vector<Handle<SceneObject>> icons;
    };

    GB_DERIVED_FIELDS(OrvelUI, tabs, buttonMainMenu, buttonCustomize, buttonResearch, buttonPlay, txtPlayBtn,
                      buildNotif, researchNotif, botContainer, prevBotContainer, nextBotContainer, buildView,
                      researchView, inventoryView, skillTooltipView, gesture);

    void Init() override;
    Routine Enter(StateChangePayload payload) override;
    void OnBackButtonPressed() override;

    void OnButtonPlayPressed();
    void OnButtonMainMenuPressed() { GoTo(GarageState::MainMenu); }
    void OnButtonCustomizePressed() { GoTo(GarageState::Build); }
    void OnButtonResearchPressed() { GoTo(GarageState::Research); }
    /// Whether the tabs listen.
    bool StateCorrect() const;

    void RefreshText();
    void RefreshMainMenu();
    /// The neighbours of the current robot.
    void RefreshBotView();
    void RefreshNewInventoryNotif();
    void ShowSkillTooltip(const PartsDB* parts, Vec3 skillItemPos, bool side);
    /// Flies one large icon of the part, or of its blueprint, from `from` to the tab that lists it.
    void FlyToTab(RewardType type, const PartsDB& part, Vec3 from);

    /// Changes when a transition has ended.
    GarageState garageState = GarageState::MainMenu;

    Handle<Button> buttonMainMenu;
    Handle<Button> buttonCustomize;
    Handle<Button> buttonResearch;
    Handle<Button> buttonPlay;
    Handle<SceneObject> botContainer;
    Handle<BuildView> buildView;
    Handle<ResearchView> researchView;
    Handle<InventoryView> inventoryView;
    Handle<SkillTooltipView> skillTooltipView;
    Handle<GarageGesture> gesture;

private:
    void OnPhysicsStep() override;
    void OnUpdate() override;
    void TurnRobotWithPointer();
    void GoTo(GarageState toState);
    Routine Transition(GarageState toState);
    void OpenBuildTab();
    void OpenResearchTab();
    void RefreshTabMenuState(GarageState state);
    void PunchTab(GarageState state);
    void ReturnRobotToRest();

    /// By GarageState.
    std::vector<Tab> tabs;
    Handle<Text> txtPlayBtn;
    Handle<SceneObject> buildNotif;
    Handle<SceneObject> researchNotif;
    Handle<SceneObject> prevBotContainer;
    Handle<SceneObject> nextBotContainer;

    bool isAnimating = false;
    /// While the robot is being turned: where the pointer and the robot began.
    bool isTouched = false;
    Vec2 mouseStartPos{0};
    Vec3 currentRotation{0};
    Vec3 defaultBotContainerPosition{0};
    Vec3 defaultBotContainerRotation{0};
};

}  // namespace gb
