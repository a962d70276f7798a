/*
 * Runs the battle screen from entry to exit. Init hands the game manager to the views inside it
 * and writes the fixed banner texts; Enter starts the match, and Exit turns off the multi-touch
 * that Enter turned on. UpdateEnergyView and OverheadOf pick a view by the identity of what it
 * hangs over. In OnLateUpdate the overhead views first move to their owners, then their footprints
 * are spread apart as one batch, and last the offsets go back to the views.
 */
#include "battle/hud/GameplayView.h"

#include <algorithm>

#include "app/GameManager.h"
#include "app/audio/AudioManager.h"
#include "app/copy/CopyManager.h"
#include "app/framework/Orvel.h"
#include "app/ui/UIManager.h"
#include "battle/hud/BaseFloatingView.h"
#include "battle/hud/CharacterFloatingView.h"
#include "battle/hud/KillLogView.h"
#include "battle/hud/LabelSpread.h"
#include "battle/hud/MatchMakingView.h"
#include "battle/hud/SkillView.h"
#include "battle/hud/VirtualJoystick.h"
#include "battle/match/EncoreManager.h"
#include "battle/match/OfflineMatchManager.h"
#include "battle/robot/CharacterController.h"
#include "engine/animation/Animator.h"
#include "engine/flow/Wait.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "garage/home/HUDCurrencyView.h"

namespace gb {

GB_COMPONENT(GameplayView);

void GameplayView::Init() {
    GameManager& game = *handle.gameManager;
    virtualJoystick->DoInit(game, *this);
    matchMakingView->Init(game);
    killLogView->DoInit(game, *this);

    const CopyManager& copy = Orvel::Copy();
    matchCountdownReadyText->text = copy.GetCopy(CopyEnum::GAMEPLAY_PREPARATION_COUNTDOWN_READY);
    matchCountdownWarText->text = copy.GetCopy(CopyEnum::GAMEPLAY_PREPARATION_COUNTDOWN_WAR);
    deathBackInText->text = copy.GetCopy(CopyEnum::GAMEPLAY_RESPAWN_COUNTDOWN_MONSTER);
    lateGameText->text = copy.GetCopy(CopyEnum::GAMEPLAY_FLOATINGTXT_LATEGAME);
    lateMatchCountdownStartTextAbove->text = copy.GetCopy(CopyEnum::GAMEPLAY_FLOATINGTXT_COUNTDOWN_END_1);
    lateMatchCountdownStartTextBelow->text = copy.GetCopy(CopyEnum::GAMEPLAY_FLOATINGTXT_COUNTDOWN_END_2);
}

Routine GameplayView::Enter(StateChangePayload payload) {
    const bool showMatchMaking = payload.GetOr(0, false);
    Input::SetMultiTouch(true);
    Orvel::Audio().StopBGM();
    matchMakingView->Object()->SetActive(showMatchMaking);
    handle.gameManager->offlineMatchManager->StartOfflineMatch(showMatchMaking);
    handle.ui->currencyView->Object()->SetActive(false);
    co_await NextFrame();
}

Routine GameplayView::Exit() {
    handle.gameManager->encoreManager->leaderEncoreCoroutine.Stop();
    Input::SetMultiTouch(false);
    co_await OrvelUI::Exit();
}

void GameplayView::DoUpdate(float dt) {
    killLogView->DoUpdate(dt);
}

// The skill view gets its game manager here and not in Init, so it is set up before the first
// button is made. The smaller of the two counts bounds the loop: 4 skills with 3 containers fill
// slots 0 to 2. The robot must have at least as many skills as the loop takes.
void GameplayView::SetSkillButton(int skillCount, CharacterController& robot) {
    skillView->DoInit(*handle.gameManager);
    for (int slot = 0; slot < std::min<int>(skillCount, std::ssize(skillView->skillContainers)); ++slot) {
        skillView->InstantiateSkillUI(robot, *robot.skills.at(slot), skillView->skillContainers[slot]->Object(), slot);
    }
}

// Compares addresses, so a robot that no view hangs over changes nothing.
void GameplayView::UpdateEnergyView(const CharacterController& robot) {
    for (CharacterFloatingView* view : characterFloatingView) {
        if (view->character == &robot) view->UpdateEnergyIndicator();
    }
}

void GameplayView::ShowPlayerPointer(bool isShow) {
    // The player's view may not be set yet, hence the second test.
    if (IsInBattle() && playerFloatingView) playerFloatingView->ShowPointer(isShow);
}

void GameplayView::ShowProgress(int id, int percentage) {
    // The slider takes the percentage as it is, 40 becoming 40.0 and not 0.4, so its range has to
    // be on that scale. The same id must be valid in both lists.
    progressBars.at(id)->value = static_cast<float>(percentage);
    progressBarsText.at(id)->text = std::to_string(percentage);
}

// Looks through the robots' views first, then the bases'. A view that is hidden, itself or through
// a parent, is passed over, so the result can be null even for an owner that has one.
const OverheadView* GameplayView::OverheadOf(const SceneObject& owner) const {
    for (const OverheadView* view : characterFloatingView) {
        if (view->Follows(owner) && view->Object()->IsActiveInHierarchy()) return view;
    }
    for (const OverheadView* view : baseFloatingView) {
        if (view->Follows(owner) && view->Object()->IsActiveInHierarchy()) return view;
    }
    return nullptr;
}

void GameplayView::OnLateUpdate() {
    // The view of something in sight stays wholly on the screen, so that a rover at its edge keeps a readable fill.
    const Area screen = handle.ui->canvasRect->WorldArea();
    // These three lists share their indices: a view enters all of them or, when Track returns
    // false, none.
    std::vector<OverheadView*> views;
    std::vector<Area> footprints;
    std::vector<Area> wanted;
    const auto track = [&](OverheadView* view) {
        if (!view->Track()) return;
        views.push_back(view);
        // Measured after Track has moved the view, as the offset below counts from this place.
        footprints.push_back(view->Footprint());
        wanted.push_back(view->IsOwnerInSight() ? KeptInside(footprints.back(), screen) : footprints.back());
    };
    // SpreadLabels favours what comes earlier, so robots' views hold their place and bases' views
    // give way to them.
    for (CharacterFloatingView* view : characterFloatingView) track(view);
    for (BaseFloatingView* view : baseFloatingView) track(view);
    // Up and down only, so that each stays over its owner, on the same side.
    const std::vector<Area> spread = SpreadLabels(wanted, {.verticalOnly = true});
    // The offset counts from the footprint, not from the wanted place, so it includes the shift
    // onto the screen. On a screen from 0 to 100, a view 20 high with its lower edge at 95 is
    // wanted at 80; if nothing overlaps it there, it gets -15.
    for (size_t i = 0; i < views.size(); ++i) views[i]->MakeRoom(spread[i].min - footprints[i].min);
}

bool GameplayView::IsInBattle() const {
    return handle.ui->currentState == GameState::Gameplay;
}

}  // namespace gb
