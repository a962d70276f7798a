/*
 * Shows one reward of a milestone in a popup and, when the button is pressed, grants all of them.
 * Enter takes the rewards and the index from the payload, Shown picks the line to present, and
 * Present switches the scene between currency, part or blueprint, and robot. The press marks the
 * milestone as claimed, pays through MilestoneManager and closes the popup. The currency strip is
 * hidden from Enter until the closing animation has ended.
 */
#include "garage/road/RewardMilestoneClaimPopup.h"

#include <memory>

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
#include "app/db/DBRecords.h"
#include "app/ui/StateChangePayload.h"
#include "app/ui/UIManager.h"
#include "battle/bots/BotData.h"
#include "battle/robot/BotManager.h"
#include "battle/robot/BotView.h"
#include "battle/robot/ModelFactory.h"
#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "engine/render/Model.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "garage/build/BuildView.h"
#include "garage/build/GarageGesture.h"
#include "garage/cards/Hologram.h"
#include "garage/cards/PartDetails.h"
#include "garage/home/GaragePopup.h"
#include "garage/home/HUDCurrencyView.h"
#include "garage/inventory/InventoryView.h"
#include "garage/inventory/PartType.h"
#include "garage/inventory/Reward.h"
#include "garage/rewards/MilestoneManager.h"
#include "services/tracking/TrackingHandler.h"

namespace gb {

GB_COMPONENT(RewardMilestoneClaimPopup);

namespace {

// Used by PresentPart alone; a robot's texts are set in PresentRobot.
constexpr PartDetails::Wording WORDING{
    .name = CopyEnum::TROPHY_POPUP_REWARD_TYPE,
    .rarity = CopyEnum::GARAGE_TAB_BUILD_PART_RARITY,
    .skillDescription = CopyEnum::TROPHY_POPUP_REWARD_PART_SKILLDETAILS_DESC,
    .stats = CopyEnum::TROPHY_POPUP_REWARD_PART_STATS,
    .skill = CopyEnum::TROPHY_POPUP_REWARD_PART_SKILLABILITY,
    .slot = CopyEnum::TROPHY_POPUP_REWARD_PART_SLOTSHAPE,
    .speedScale = 1,
};

}  // namespace

void RewardMilestoneClaimPopup::Init() {
    rootButtonClaim->onClick.Listen(this, [this] { OnButtonClaimPressed(); });
}

Routine RewardMilestoneClaimPopup::Enter(StateChangePayload payload) {
    handle.ui->currencyView->Object()->SetActive(false);
    handle.gameManager->soundManager->PlaySFX(SFX::UI_milestone_reward);
    // Stays off until the opening animation has ended, so the popup cannot be closed while it is
    // still coming in.
    rootButtonClaim->interactable = false;
    // The sender must pass the rewards first and the index second, with just these types.
    rewards = payload.Get<std::vector<Reward>>(0);
    index = payload.Get<int>(1);
    txtBtnClaim->text = CopyText(CopyEnum::TROPHY_REWARD_BUTTON_COLLECT);

    Present(Shown());
    co_await Animate("Show", "RewardMilestoneClaimPopupAnim_Active");
    rootButtonClaim->interactable = true;
}

Reward RewardMilestoneClaimPopup::Shown() const {
    // As on the road's tile: the last line that names something, trophies only where nothing else shows.
    const Reward* shown = nullptr;
    // Blueprint, scrap, trophies shows the scrap: each line that is not trophies replaces the one
    // before, and trophies count only while nothing is chosen. Of two trophy lines alone the first
    // shows. Parts and blueprints with an unknown id are skipped.
    for (const Reward& reward : rewards) {
        if (reward.rewardType == RewardType::Trophy
                ? !shown
                : reward.rewardType == RewardType::ScrapMaterials || handle.gameManager->db->FindPartsDb(reward.itemId))
            shown = &reward;
    }
    // With nothing to show, a line of zero trophies stands in, so Present has something to draw
    // and the player can still claim.
    return shown ? *shown : Reward(RewardType::Trophy, 0);
}

void RewardMilestoneClaimPopup::Present(const Reward& reward) {
    const bool isCurrency = reward.rewardType == RewardType::ScrapMaterials || reward.rewardType == RewardType::Trophy;
    // Shown lets only known ids through, so the lookup is expected to find a record. For
    // currencies the pointer stays null and is not used.
    const PartsDB* part = isCurrency ? nullptr : &handle.gameManager->db->GetPartsDb(reward.itemId);
    // The type is tested too: a blueprint of a body is shown as a part, not as a robot.
    const bool isRobot = reward.rewardType == RewardType::Part && part->placement == PartType::Body;
    for (const auto& look : {rootNormalBackground, btnClaimYellow}) look->SetActive(!isRobot);
    for (const auto& look : {rootSpecialBackground, btnClaimPink, rootRewardMonster}) look->SetActive(isRobot);
    // Just one of the three reward areas is on: this one, the next, or the monster area switched
    // above.
    rootRewardMaterial->SetActive(isCurrency);
    rootRewardPartAndBlueprint->SetActive(!isCurrency && !isRobot);
    if (isCurrency) {
        rewardImageNormal->sprite = handle.gameManager->asset->GetRewardParticleSprite(reward.rewardType, nullptr);
        txtReward->text = Format("X{0}", reward.amount);
    } else if (isRobot) {
        PresentRobot(*part);
    } else {
        PresentPart(*part, reward.rewardType == RewardType::Blueprint);
    }
}

void RewardMilestoneClaimPopup::PresentPart(const PartsDB& part, bool isBlueprint) {
    details->Show(*handle.gameManager, part, WORDING);
    SceneObject* model =
        handle.gameManager->modelFactory->InstantiateBotUIFromAsset(part.partsName, partAndBlueprintContainer);
    // There may be no model, in which case the details stand alone. The hologram material is what
    // sets a blueprint apart from the part itself.
    if (model && isBlueprint) SetModelMaterial(*model, hologramMaterial);
}

void RewardMilestoneClaimPopup::PresentRobot(const PartsDB& body) {
    GameManager& game = *handle.gameManager;
    // Only the body's id is filled in; the remaining fields of this BotData keep their defaults.
    const auto bot = game.botManager->GetBotDataForMilestone(std::make_shared<BotData>(BotData{.id = body.partsId}));
    game.botManager->SpawnBot(bot, botContainer)->TriggerAnimation(Parameter::WIN_ANIM, true);
    txtNew->text = CopyText(CopyEnum::TROPHY_REWARDTYPE_TAG_NEW);
    txtMonster->text = CopyText(CopyEnum::TROPHY_REWARDTYPE_TAG_MONSTER);
    txtMonsterName->text = CopyText(CopyEnum::TROPHY_POPUP_REWARD_TYPE, game.db->GetPartsCopy(body));
    txtMonsterRole->text = CopyText(CopyEnum::TROPHY_POPUP_REWARD_TYPE_MONSTERROLE, game.db->GetRoleCopy(body));
}

void RewardMilestoneClaimPopup::OnButtonClaimPressed() {
    GameManager& game = *handle.gameManager;
    // The flag is set further down before anything is paid, so a second press stops here and a
    // milestone pays once.
    if (game.milestoneManager->GetClaimedState(index)) return;
    game.soundManager->PlaySFX(SFX::UI_buttonClick);
    rootButtonClaim->interactable = false;
    // Must come before the grant, whose save then holds the flag together with the rewards. The
    // other way round, a saved payout could still look unclaimed.
    game.milestoneManager->SaveClaimedState(index, true);
    // The whole list is paid, not just the line on show.
    game.milestoneManager->GiveMilestoneRewards(rewards);
    // GiveScrap leaves the strip's figures alone, so they are brought up to date here.
    handle.ui->currencyView->RefreshCurrencies();
    handle.ui->PopPopup();
    // Tracking counts milestones from 1, so index 0 is reported as "1".
    handle.main->gameSupport->trackingHandler->TrackAchievement(std::to_string(index + 1), rewards);
}

Routine RewardMilestoneClaimPopup::Exit() {
    co_await Animate("Hide", "RewardMilestoneClaimPopupAnim_Inactive");
    // The strip comes back only when the popup has gone, undoing what Enter did.
    handle.ui->currencyView->Object()->SetActive(true);
}

}  // namespace gb
