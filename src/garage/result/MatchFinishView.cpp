#include "garage/result/MatchFinishView.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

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
#include "engine/render/ViewContents.h"
#include "engine/render/mesh/Mesh.h"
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

/// From the crown's middle to the bottom of its band, less a little so that it sinks into the paint.
constexpr float CROWN_SEAT = 0.15f;

/// How far from the robot's middle the crown's band finds its footing, in the robot's units.
constexpr float CROWN_FOOTING = 0.25f;

/// Where the upright line through `at` leaves the convex hull, in the robot's space; nothing when it misses it.
std::optional<float> TopAbove(Vec3 at, const Hull& hull, const Mat4& placement) {
    const Mat4 toHull = glm::inverse(placement);
    const Vec4 origin = toHull * Vec4(at, 1);
    const Vec4 up = toHull * Vec4(0, 1, 0, 0);
    float low = -std::numeric_limits<float>::max(), high = -low;
    for (const Hull::Face& face : hull.faces) {
        // Inside where rise * y + outside <= 0.
        const float rise = glm::dot(face.plane, up);
        const float outside = glm::dot(face.plane, origin);
        if (std::abs(rise) < 1e-6f) {
            if (outside > 0) return std::nullopt;
        } else if (rise > 0) {
            high = std::min(high, -outside / rise);
        } else {
            low = std::max(low, -outside / rise);
        }
    }
    if (low > high) return std::nullopt;
    return high;
}

/// Whether the crown can rest on the shape, which is no ear, rod or spike that would poke through it: its longest
/// side is at most twice its middle one.
bool IsBroad(const Hull& hull) {
    Vec3 min(std::numeric_limits<float>::max()), max = -min;
    for (const Vec3 point : hull.points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    Vec3 size = max - min;
    std::sort(&size[0], &size[0] + 3);
    return size[2] <= 2 * size[1];
}

/// The top of the highest broad shape under the crown's band, in the robot's space: its middle and a ring around it.
float HeadTop(const SceneObject& robot) {
    std::vector<Vec3> footing{Vec3(0)};
    for (int i = 0; i < 8; ++i) {
        const float angle = glm::radians(45.0f * static_cast<float>(i));
        footing.emplace_back(std::cos(angle) * CROWN_FOOTING, 0, std::sin(angle) * CROWN_FOOTING);
    }
    float top = 0;
    for (const ViewContents::PlacedModel& model : ViewContents(&robot).models) {
        for (const Hull& hull : model.mesh->Hulls(model.mesh->Bounds().radius / 64)) {
            if (!IsBroad(hull)) continue;
            for (const Vec3 at : footing) top = std::max(top, TopAbove(at, hull, model.placement).value_or(top));
        }
    }
    return top;
}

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
    robot->rigidbody->SetVelocity(Vec3(0));
    robot->rigidbody->SetEnabled(false);
    robot->Object()->SetActive(true);
    if (robot->isBot) {
        robot->aiManager->StopAI();
    } else {
        playerRank = place;
    }
    robot->DestroyBoxesInHand();
    robot->botDirection = robot->moveDirection = Vec3(0);
    robot->directonArrow->SetActive(false);
    co_await Seconds(BEAT);

    robot->Object()->ResetLocalPlacement();
    robot->Object()->SetLocalEulerAngles({0, 90, 0});
    if (place == 0) {
        SeatCrown(*robot);
        robot->crownEffect->Object()->SetActive(true);
        robot->crownEffect->SetTrigger("Show");
    }
    robot->botView->TriggerAnimation(place == 0 ? Parameter::WIN_ANIM : Parameter::LOSE_ANIM, true);
    playerNames.at(place)->text = CopyText(CopyEnum::WINSCREEN_WINNER_PLAYERNAME, Text::Escape(robot->playerName));
    playerNames[place]->color = AssetManager::GetPlayerColorCode(robot->baseId);
}

void MatchFinishView::SeatCrown(CharacterController& robot) {
    const Vec3 seat(0, HeadTop(*robot.Object()) + CROWN_SEAT, 0);
    robot.crownEffect->Object()->SetLocalPosition(seat);
    crowned = &robot;
    crownTorso = robot.botView->Object()->Find("torso");
    if (crownTorso) crownOnTorso = glm::inverse(PlacementWithin(robot.Object(), *crownTorso)) * Vec4(seat, 1);
}

void MatchFinishView::OnLateUpdate() {
    if (!crowned || !crownTorso) return;
    const Vec3 seat = PlacementWithin(crowned->Object(), *crownTorso) * Vec4(crownOnTorso, 1);
    crowned->crownEffect->Object()->SetLocalPosition(seat);
}

void MatchFinishView::TakeOffPodium(CharacterController& robot) {
    if (crowned == &robot) crowned = nullptr;
    robot.Object()->SetActive(false);
    robot.Object()->SetParent(nullptr, false);
    robot.rigidbody->SetEnabled(true);
}

Routine MatchFinishView::ShowRewards() {
    for (size_t i = 0; i < matchRewards.size(); ++i) {
        const Reward& reward = matchRewards[i];
        if (HasTile(reward)) AddTile(reward, i == 0);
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
    if (isBlueprint) blueprintToAnimate = &game.db->GetPartsDb(reward.itemId);
    auto* tile = itemRewardPrefab->Instantiate<ItemRewardMatch>(rootRewardContainer);
    tile->SetMatchRewardItem(game, isBlueprint ? 1 : reward.amount,
                             game.asset->GetRewardParticleSprite(reward.rewardType, blueprintToAnimate),
                             isBlueprint && isFirst && playerRank == 0);
    tile->blockBlueprint->SetActive(isBlueprint);
    itemRewards.emplace_back(tile);
    itemRewardLines.push_back(reward);
}

void MatchFinishView::KeepPlaces(size_t count) {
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
    rootRewardContainer->SetActive(false);
}

void MatchFinishView::OnRestartButtonPressed() {
    handle.ui->ChangeState(GameState::MainMenu);
}

Routine MatchFinishView::Exit() {
    OfflineMatchManager& match = *handle.gameManager->offlineMatchManager;
    for (const auto& robot : match.characterObjDictionary) TakeOffPodium(*robot);
    match.ResetEverything();
    co_await Animate(Numbered("HidePodium"), "Inactive");
    for (size_t i = 0; i < itemRewardPos.size(); ++i) FlyIcons(itemRewardLines[i], itemRewardPos[i]);
}

int MatchFinishView::IconCount(const Reward& reward, int rank) {
    if (reward.amount <= 0) return 0;
    if (reward.rewardType == RewardType::Trophy) return rank < 3 ? 20 - 5 * rank : 0;
    return std::clamp(static_cast<int>(std::min(static_cast<float>(reward.amount) / 700, 1.0f) * 30), 10, 30);
}

void MatchFinishView::FlyIcons(const Reward& reward, Vec3 from) {
    if (reward.rewardType == RewardType::Blueprint) return;
    const Handle<HUDCurrencyView> strip = handle.ui->currencyView;
    const bool isTrophy = reward.rewardType == RewardType::Trophy;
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
