/*
 * Stages the end of a match, from the podium through the rewards to the main menu. Enter seats the
 * robots by rank, plays the transition for the player's place, adds the reward tiles and claims
 * the rewards, and only then enables the continue button. Exit gives the robots back, resets the
 * match and flies icons from where the tiles stood. playerRank is found while the podium fills and
 * then picks animations, sounds, the ribbon and icon counts, so the podium must come first. It
 * counts from 0, but animation names and tracking count from 1.
 */
#include "garage/result/MatchFinishView.h"

#include <algorithm>

#include "app/GameManager.h"
#include "app/GameSupport.h"
#include "app/Main.h"
#include "app/assets/AssetManager.h"
#include "app/audio/SoundManager.h"
#include "app/audio/Sounds.h"
#include "app/config/Parameter.h"
#include "app/copy/CopyEnum.h"
#include "app/copy/CopyText.h"
#include "app/db/DBManager.h"
#include "app/ui/StateChangePayload.h"
#include "app/ui/UIManager.h"
#include "app/ui/UIStates.h"
#include "battle/ai/AITest.h"
#include "battle/arena/StageManager.h"
#include "battle/arena/StageObject.h"
#include "battle/match/OfflineMatchManager.h"
#include "battle/robot/BotView.h"
#include "battle/robot/CharacterController.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "garage/home/HUDCurrencyView.h"
#include "garage/inventory/Reward.h"
#include "garage/result/ItemRewardMatch.h"
#include "garage/rewards/MatchRewardManager.h"
#include "garage/rewards/RewardFlight.h"
#include "services/tracking/TrackingHandler.h"

namespace gb {

GB_COMPONENT(MatchFinishView);

namespace {

/// Seconds between one robot or tile and the next.
constexpr float BEAT = 0.2f;

}  // namespace

void MatchFinishView::Init() {
    btnContinue->onClick.Listen(this, [this] { OnButtonContinuePressed(); });
}

void MatchFinishView::RefreshText() {
    txtWinner->text = CopyText(CopyEnum::WINSCREEN_WINNER_TITLE);
    txtRewardsHeader->text = CopyText(CopyEnum::WINSCREEN_WINNER_REWARD_TITLE);
    txtBtnContinue->text = CopyText(CopyEnum::WINSCREEN_WINNER_REWARD_BUTTON_COLLECT);
}

Routine MatchFinishView::Enter(StateChangePayload payload) {
    GameManager& game = *handle.gameManager;
    isAnimating = true;
    btnContinue->interactable = false;
    RefreshText();
    matchRewards = payload.GetOr(0, std::vector<Reward>());
    particleEndCallback = payload.GetOr(1, Action());

    game.offlineMatchManager->currentMap->Object()->SetActive(false);
    // Each robot is awaited before the next. When the loop ends, playerRank is known, which the
    // numbered animations below rely on: rank 0 plays TransitionPodium1.
    for (int place = 0; place < std::ssize(game.offlineMatchManager->ranking); ++place) co_await PutOnPodium(place);
    co_await Seconds(BEAT);
    game.soundManager->StopAndPlayBGM(BGM::Result);
    co_await Seconds(durationBeforeTransitionToPodium);
    co_await Animate(Numbered("TransitionPodium"), Numbered("GameOverPopupAnim_ActivePodium"));
    if (playerRank == 0) {
        game.soundManager->PlaySFX(SFX::win);
        game.soundManager->PlaySFX(SFX::reward);
    }

    co_await ShowRewards();
    // Claimed here rather than on the button, so the rewards are already granted by the time the
    // player can leave.
    game.matchRewardManager->ClaimRewards(matchRewards);
    TrackingHandler& tracking = *handle.main->gameSupport->trackingHandler;
    tracking.TrackMissionCompleted("ai_battle", "scavange_match", playerRank + 1, matchRewards, Numbered("match_rank_"),
                                   tracking.AIBattleEndAdditionalData(playerRank + 1));
    btnContinue->interactable = true;
    isAnimating = false;
}

Routine MatchFinishView::PutOnPodium(int place) {
    const OfflineMatchManager& match = *handle.gameManager->offlineMatchManager;
    const Handle<CharacterController> robot = match.characterObjDictionary.at(match.ranking[place]->baseId);
    // Keeping its place in the world leaves it out of the podium's picture until its turn.
    robot->Object()->SetParent(botContainers.at(place));
    // Stopped and taken out of physics, so that leftover motion cannot carry the robot off its
    // place. TakeOffPodium turns the body on again.
    robot->rigidbody->SetVelocity(Vec3(0));
    robot->rigidbody->SetEnabled(false);
    robot->Object()->SetActive(true);
    if (robot->isBot) {
        robot->aiManager->StopAI();
    } else {
        // The one robot that is not a bot is the player's, so its place is the player's rank.
        playerRank = place;
    }
    robot->DestroyBoxesInHand();
    robot->botDirection = robot->moveDirection = Vec3(0);
    robot->directonArrow->SetActive(false);
    co_await Seconds(BEAT);

    // After the pause the robot drops its old world placement and snaps to its container, then
    // turns to its podium pose.
    robot->Object()->ResetLocalPlacement();
    robot->Object()->SetLocalEulerAngles({0, 90, 0});
    if (place == 0) {
        robot->crownEffect->Object()->SetActive(true);
        robot->crownEffect->SetTrigger("Show");
    }
    robot->botView->TriggerAnimation(place == 0 ? Parameter::WIN_ANIM : Parameter::LOSE_ANIM, true);
    playerNames.at(place)->text = CopyText(CopyEnum::WINSCREEN_WINNER_PLAYERNAME, Text::Escape(robot->playerName));
    playerNames[place]->color = AssetManager::GetPlayerColorCode(robot->baseId);
}

// Undoes the podium's hold on a robot: hidden first, then detached from its container without
// keeping its world placement, and last given its physics body back.
void MatchFinishView::TakeOffPodium(CharacterController& robot) {
    robot.Object()->SetActive(false);
    robot.Object()->SetParent(nullptr, false);
    robot.rigidbody->SetEnabled(true);
}

Routine MatchFinishView::ShowRewards() {
    for (size_t i = 0; i < matchRewards.size(); ++i) {
        const Reward& reward = matchRewards[i];
        if (HasTile(reward)) AddTile(reward, i == 0);
        // The pause also follows a reward without a tile, so a list that starts with zero trophies
        // waits one beat before the first tile.
        co_await Seconds(BEAT);
    }
    // Only now do they stand still: each new tile has pushed the others aside.
    for (const auto& tile : itemRewards) itemRewardPos.push_back(tile->Object()->Position());
}

bool MatchFinishView::HasTile(const Reward& reward) {
    const bool isNoTrophy = reward.rewardType == RewardType::Trophy && reward.amount <= 0;
    return !isNoTrophy && reward.rewardType != RewardType::Part;
}

void MatchFinishView::AddTile(const Reward& reward, bool isFirst) {
    GameManager& game = *handle.gameManager;
    const bool isBlueprint = reward.rewardType == RewardType::Blueprint;
    // Kept for the main menu, which receives it on continue. With several blueprints, the last one
    // wins.
    if (isBlueprint) blueprintToAnimate = &game.db->GetPartsDb(reward.itemId);
    auto* tile = itemRewardPrefab->Instantiate<ItemRewardMatch>(rootRewardContainer);
    // A blueprint counts as 1 whatever its amount says. The ribbon needs a blueprint, the first
    // line of the rewards and the player in first place, all at once.
    tile->SetMatchRewardItem(game, isBlueprint ? 1 : reward.amount,
                             game.asset->GetRewardParticleSprite(reward.rewardType, blueprintToAnimate),
                             isBlueprint && isFirst && playerRank == 0);
    tile->blockBlueprint->SetActive(isBlueprint);
    // Tiles, lines and later the positions share one index. Rewards without a tile are in none of
    // them, so matchRewards must not be used with that index.
    itemRewards.emplace_back(tile);
    itemRewardLines.push_back(reward);
}

void MatchFinishView::KeepPlaces(size_t count) {
    // With three pedestals and a count of 2, only index 2 is hidden. A count at or above the
    // number of pedestals changes nothing.
    for (size_t place = count; place < pedestals.size(); ++place) {
        pedestals[place]->SetActive(false);
        playerNames.at(place)->Object()->Parent()->SetActive(false);
    }
}

bool MatchFinishView::IsStateCorrect() const {
    return handle.ui->currentState == GameState::MatchFinished && !isAnimating;
}

void MatchFinishView::OnButtonContinuePressed() {
    if (!IsStateCorrect()) return;
    handle.gameManager->soundManager->PlaySFX(SFX::UI_buttonClick);
    handle.ui->ChangeState(GameState::MainMenu, Util::Args(blueprintToAnimate));
    // The tiles can go at once, because Exit flies the icons from the stored positions.
    rootRewardContainer->SetActive(false);
}

void MatchFinishView::OnRestartButtonPressed() {
    handle.ui->ChangeState(GameState::MainMenu);
}

Routine MatchFinishView::Exit() {
    OfflineMatchManager& match = *handle.gameManager->offlineMatchManager;
    // The robots hang under this view's containers, so they are detached before the match is reset
    // and before the podium is hidden.
    for (const auto& robot : match.characterObjDictionary) TakeOffPodium(*robot);
    match.ResetEverything();
    co_await Animate(Numbered("HidePodium"), "Inactive");
    // Positions are stored only after the last tile is shown, so leaving earlier flies nothing.
    for (size_t i = 0; i < itemRewardPos.size(); ++i) FlyIcons(itemRewardLines[i], itemRewardPos[i]);
}

// Trophies give 20, 15 and 10 icons for ranks 0, 1 and 2, and none below. Other rewards scale up
// to 700: 350 gives 15 icons, 100 works out at 4 but is raised to 10, and 700 or more gives 30.
int MatchFinishView::IconCount(const Reward& reward, int rank) {
    if (reward.amount <= 0) return 0;
    if (reward.rewardType == RewardType::Trophy) return rank < 3 ? 20 - 5 * rank : 0;
    return std::clamp(static_cast<int>(std::min(static_cast<float>(reward.amount) / 700, 1.0f) * 30), 10, 30);
}

void MatchFinishView::FlyIcons(const Reward& reward, Vec3 from) {
    if (reward.rewardType == RewardType::Blueprint) return;
    const Handle<HUDCurrencyView> strip = handle.ui->currencyView;
    const bool isTrophy = reward.rewardType == RewardType::Trophy;
    // Scrap of 0 still makes this call, with no icons, so the end callback is passed on then too.
    // A trophy flight gets an empty action, which keeps the callback tied to the scrap.
    handle.ui->ShowHUDRewardParticle({
        .type = reward.rewardType,
        .amount = IconCount(reward, playerRank),
        .startPos = from,
        .endPos = (isTrophy ? strip->imgTrophy : strip->imgMaterials)->Object()->Position() + Vec3(75, 0, 0),
        .rewardSfx = isTrophy ? SFX::currency_trophy : SFX::currency_monsterium,
        .onParticleFinishAnimate = [=] { isTrophy ? strip->BounceTrophyIcon() : strip->BounceMaterialIcon(); },
        .onFinish = isTrophy ? Action() : particleEndCallback,
    });
}

}  // namespace gb
