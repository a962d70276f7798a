/*
 * Runs the garage screen and the moves between its three tabs: main menu, build and research. GoTo
 * checks that a move is allowed and starts Transition, which animates the change, swaps the tabs'
 * contents part-way and updates garageState only at the end. Meanwhile isAnimating blocks a second
 * move and the turning of the robot. Pointer input is split: OnPhysicsStep turns the robot and
 * closes tooltips, while OnUpdate drives the inventory outside the main menu. Init wires buttons
 * and sub-views and records the robot's rest pose, which ReturnRobotToRest relies on.
 */
#include "garage/home/GaragePopup.h"

#include <utility>

#include "app/GameManager.h"
#include "app/audio/SoundManager.h"
#include "app/audio/Sounds.h"
#include "app/copy/CopyEnum.h"
#include "app/copy/CopyText.h"
#include "app/db/DBRecords.h"
#include "app/save/UserData.h"
#include "app/ui/StateChangePayload.h"
#include "app/ui/UIManager.h"
#include "app/ui/UIStates.h"
#include "battle/robot/BotManager.h"
#include "battle/robot/BotView.h"
#include "engine/animation/Animator.h"
#include "engine/flow/Tween.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "garage/build/BuildView.h"
#include "garage/build/GarageGesture.h"
#include "garage/cards/InformationResearchView.h"
#include "garage/cards/InformationView.h"
#include "garage/cards/SkillTooltipView.h"
#include "garage/home/HUDCurrencyView.h"
#include "garage/inventory/Inventories.h"
#include "garage/inventory/InventoryManager.h"
#include "garage/inventory/InventoryView.h"
#include "garage/inventory/ItemView.h"
#include "garage/inventory/PartType.h"
#include "garage/inventory/Reward.h"
#include "garage/research/ResearchView.h"
#include "garage/rewards/RewardFlight.h"

namespace gb {

GB_COMPONENT(GaragePopup);

namespace {

/// Seconds into a transition at which the tabs' contents are swapped.
constexpr float SWAP_DELAY = 0.3f;
constexpr float RETURN_SECONDS = 0.5f;
constexpr float PIXELS_PER_DEGREE = 5;

}  // namespace

void GaragePopup::Init() {
    GameManager& game = *handle.gameManager;
    buttonMainMenu->onClick.Listen(this, [this] { OnButtonMainMenuPressed(); });
    buttonPlay->onClick.Listen(this, [this] { OnButtonPlayPressed(); });
    buttonCustomize->onClick.Listen(this, [this] { OnButtonCustomizePressed(); });
    buttonResearch->onClick.Listen(this, [this] { OnButtonResearchPressed(); });
    defaultBotContainerPosition = botContainer->LocalPosition();
    defaultBotContainerRotation = botContainer->LocalEulerAngles();

    buildView->Init(game, *this);
    researchView->DoInit(game, *this);
    inventoryView->DoInit(game, *this);
    skillTooltipView->DoInit(game);
    gesture->Init(*this);
    RefreshText();
    game.soundManager->StopAndPlayBGM(BGM::MainMenu);
    handle.ui->currencyView->Object()->SetActive(true);
}

void GaragePopup::RefreshText() {
    constexpr CopyEnum NAMES[] = {CopyEnum::HOME_TAB_BATTLE, CopyEnum::HOME_TAB_BUILD, CopyEnum::HOME_TAB_RESEARCH};
    // Entries follow the order of tabs, and at() throws if there are fewer tabs than names.
    for (size_t i = 0; i < std::size(NAMES); ++i) {
        for (const auto& label : tabs.at(i).labels) label->text = CopyText(NAMES[i]);
    }
    txtPlayBtn->text = CopyText(CopyEnum::HOME_BUTTON_BATTLE);
}

Routine GaragePopup::Enter(StateChangePayload payload) {
    RefreshTabMenuState(garageState);
    RefreshNewInventoryNotif();
    buildView->ShowView();
    // The payload's first entry may name a blueprint to fly to the Research tab; without one,
    // nothing flies.
    if (const auto* blueprint = payload.GetOr<const PartsDB*>(0, nullptr)) {
        co_await Seconds(0.5f);
        FlyToTab(RewardType::Blueprint, *blueprint, Vec3(handle.ui->canvasRect->WorldArea().Center(), 0));
    }
    co_await NextFrame();
}

void GaragePopup::FlyToTab(RewardType type, const PartsDB& part, Vec3 from) {
    const bool isPart = type == RewardType::Part;
    // The particle may land after the popup is gone, so the callback holds a handle and tests it
    // instead of capturing this.
    const auto punch = [garage = Handle<GaragePopup>(this), isPart] {
        if (garage) garage->PunchTab(isPart ? GarageState::Build : GarageState::Research);
    };
    handle.ui->ShowHUDRewardParticle({.type = type,
                                      .startPos = from,
                                      .endPos = (isPart ? buttonCustomize : buttonResearch)->Object()->Position(),
                                      .scales = RewardFlight::LARGE,
                                      .partsReward = &part,
                                      .onParticleFinishAnimate = punch});
}

void GaragePopup::PunchTab(GarageState state) {
    // GarageState doubles as an index into tabs, so the two orders must match.
    for (const auto& icon : tabs.at(static_cast<size_t>(state)).icons) {
        Tween::Sequence(icon)
            .Append(Tween::Scale(icon, {1.3f, 1.3f, 1}, 0.2f))
            .Append(Tween::Scale(icon, Vec3(1), 0.2f));
    }
}

bool GaragePopup::StateCorrect() const {
    return !isAnimating && handle.ui->currentState == GameState::MainMenu && !buildView->isDragging;
}

void GaragePopup::OnButtonPlayPressed() {
    if (handle.ui->currentState != GameState::MainMenu) return;
    handle.gameManager->soundManager->PlaySFX(SFX::battletap);
    handle.ui->currencyView->Object()->SetActive(false);
    handle.ui->ChangeState(GameState::Gameplay, {true});
}

void GaragePopup::GoTo(GarageState toState) {
    handle.gameManager->soundManager->PlaySFX(SFX::UI_buttonClick);
    // The click sounds even if the move is refused, as when the tab is already open.
    if (StateCorrect() && garageState != toState) StartRoutine(Transition(toState));
}

// garageState keeps the old tab until the animation is over, so tests on it here ask where the
// move started, and tests on toState where it ends.
Routine GaragePopup::Transition(GarageState toState) {
    isAnimating = true;
    RefreshTabMenuState(toState);
    inventoryView->HideList();
    if (garageState == GarageState::Research) researchView->ShowHint(false);
    if (toState == GarageState::Research) {
        Tween::DelayedCall(this, SWAP_DELAY, [this] { OpenResearchTab(); });
    } else if (toState == GarageState::Build) {
        Tween::DelayedCall(this, SWAP_DELAY, [this] { OpenBuildTab(); });
        // Coming from the main menu, the side is switched to the front at once, without waiting
        // for SWAP_DELAY.
        if (garageState == GarageState::MainMenu) buildView->SwitchSide(PartType::Front, true);
    } else {
        ReturnRobotToRest();
        if (garageState == GarageState::Build) buildView->informationView->HidePartInfo();
    }

    // Both names are built from the enum names: MainMenu to Build gives MainMenuToBuild and
    // GaragePopupAnim_ActiveBuild, so renaming a state changes which animation is asked for.
    co_await Animate(EnumName(garageState) + "To" + EnumName(toState), "GaragePopupAnim_Active" + EnumName(toState));
    if (toState == GarageState::Research) researchView->ShowView();
    if (toState == GarageState::MainMenu) {
        // OpenResearchTab hid the build view, so a return from Research has to bring it back.
        buildView->ShowView();
        researchView->HideView();
    }
    // Must precede the refresh, which reads garageState to leave the open tab unmarked.
    garageState = toState;
    RefreshNewInventoryNotif();
    // Comes last, so that GoTo refuses new moves until garageState is up to date.
    isAnimating = false;
}

void GaragePopup::OpenBuildTab() {
    buildView->ShowView();
    researchView->HideView();
    inventoryView->ShowTab(true);
    inventoryView->ChangePlacementTab(PartType::PartType_Count);
}

void GaragePopup::OpenResearchTab() {
    buildView->HideView();
    inventoryView->ShowTab(false);
    inventoryView->ShowList(GarageInventoryType::Blueprint, PartType::PartType_Count);
}

void GaragePopup::RefreshTabMenuState(GarageState state) {
    for (size_t i = 0; i < tabs.size(); ++i) {
        tabs[i].rootActive->SetActive(i == static_cast<size_t>(state));
        tabs[i].rootInactive->SetActive(i != static_cast<size_t>(state));
    }
}

void GaragePopup::RefreshMainMenu() {
    RefreshNewInventoryNotif();
    buildView->RefreshBotButtons();
    RefreshBotView();
}

void GaragePopup::RefreshNewInventoryNotif() {
    const auto hasNew = [&](GarageInventoryType type) {
        return handle.gameManager->inventory->HasNewInventory(type, PartType::PartType_Count);
    };
    // The tab being looked at needs no mark, even when it holds new items.
    buildNotif->SetActive(hasNew(GarageInventoryType::Part) && garageState != GarageState::Build);
    researchNotif->SetActive(hasNew(GarageInventoryType::Blueprint) && garageState != GarageState::Research);
}

void GaragePopup::RefreshBotView() {
    const UserData& user = *handle.gameManager->userData;
    const int count = static_cast<int>(user.ownedBots.size());
    // Adding count - 1 steps back by one without a negative index: with 3 robots and number 0 in
    // use, the previous is (0 + 2) % 3 = 2 and the next is 1. With 2 robots both neighbours are
    // the same one.
    for (const auto& [container, step] : {std::pair(prevBotContainer, count - 1), {nextBotContainer, 1}}) {
        for (const auto& neighbour : container->Children()) neighbour->Destroy();
        if (count > 1)
            handle.gameManager->botManager->SpawnBot(user.ownedBots[(user.currentUsedBot + step) % count], container);
    }
    if (garageState == GarageState::MainMenu) ReturnRobotToRest();
}

void GaragePopup::ReturnRobotToRest() {
    // Running tweens are dropped first, or they would fight the two new ones over the same pose.
    Tween::KillAll(botContainer);
    Tween::LocalRotate(botContainer, defaultBotContainerRotation, RETURN_SECONDS);
    Tween::LocalMove(botContainer, defaultBotContainerPosition, RETURN_SECONDS);
}

void GaragePopup::ShowSkillTooltip(const PartsDB* parts, Vec3 skillItemPos, bool side) {
    // Above the chip the offset is the same with or without a part; beside it the advice page has
    // an offset of its own.
    const Vec2 offset = !side ? Vec2(-450, 500) : parts ? Vec2(-450, -100) : Vec2(-350, 0);
    skillTooltipView->ShowAt(parts, skillItemPos, offset, side);
}

// Back undoes one layer per press, from the tooltips through the cards to the tab itself, so the
// order of the tests matters.
void GaragePopup::OnBackButtonPressed() {
    if (inventoryView->IsTooltipShown()) {
        inventoryView->HideTooltip();
    } else if (skillTooltipView->isShow) {
        skillTooltipView->HideTooltip();
    } else if (buildView->informationView->isShowing) {
        buildView->informationView->HidePartInfo();
    } else if (researchView->informationView->isShowing) {
        researchView->informationView->HidePartInfo();
    } else if (buttonMainMenu->interactable) {
        OnButtonMainMenuPressed();
    }
}

void GaragePopup::OnPhysicsStep() {
    if (garageState == GarageState::MainMenu) TurnRobotWithPointer();
    if (!Input::IsPointerHeld()) return;
    if (inventoryView->IsTooltipShown()) inventoryView->HideTooltip();
    skillTooltipView->HideTooltip();
}

// Each frame, not each physics step: a lift and a new press can fall between two steps, and a drag must see the lift.
void GaragePopup::OnUpdate() {
    if (garageState != GarageState::MainMenu) inventoryView->DoUpdate();
}

void GaragePopup::TurnRobotWithPointer() {
    // The exchange hands back the last step's touch, which tells the start of a press from its
    // continuation. A popup or a transition ends the touch, and a pointer still held afterwards
    // starts afresh from the pose it finds.
    const bool wasTouched =
        std::exchange(isTouched, Input::IsPointerHeld() && !handle.ui->IsPopupShown() && !isAnimating);
    if (!isTouched) return;
    if (!wasTouched) {
        mouseStartPos = Input::PointerPosition();
        currentRotation = botContainer->LocalEulerAngles();
    }
    // Measured from the start of the press, not from the last step, so rounding does not add up:
    // dragging from x 500 to 400 gives (500 - 400) / 5 = 20 degrees.
    const float turn = (mouseStartPos.x - Input::PointerPosition().x) / PIXELS_PER_DEGREE;
    if (turn != 0) botContainer->SetLocalEulerAngles(currentRotation + Vec3(0, turn, 0));
}

}  // namespace gb
