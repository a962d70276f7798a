/*
 * Works out how far the trophy count has carried the player along the configured milestones, and
 * pays out a milestone's rewards. Trophies live in the inventory and the claimed flags in
 * UserData; only the bounds of the current range are stored here. A payout walks the lines in
 * order: a helper grants first, then sends icons towards a spot on the screen, and hands that spot
 * on as a fallback for the next line.
 */
#include "garage/rewards/MilestoneManager.h"

#include <algorithm>

#include "app/GameManager.h"
#include "app/Main.h"
#include "app/audio/Sounds.h"
#include "app/config/RewardConfigs.h"
#include "app/db/DBManager.h"
#include "app/db/DBRecords.h"
#include "app/save/UserData.h"
#include "app/ui/UIManager.h"
#include "battle/bots/BotData.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "garage/build/BuildView.h"
#include "garage/build/GarageGesture.h"
#include "garage/home/GaragePopup.h"
#include "garage/home/HUDCurrencyView.h"
#include "garage/inventory/Inventories.h"
#include "garage/inventory/InventoryManager.h"
#include "garage/inventory/InventoryView.h"
#include "garage/inventory/PartType.h"
#include "garage/inventory/Reward.h"
#include "garage/rewards/RewardFlight.h"

namespace gb {

namespace {

constexpr int SCRAP_ICONS = 30;
/// The most, as for first place in a match.
constexpr int TROPHY_ICONS = 20;

}  // namespace

void MilestoneManager::Init(GameManager& inGameManager) {
    gameManager = &inGameManager;
    // Never shorter: a road that is served shorter for a while must not pay its later milestones twice.
    auto& claimed = gameManager->userData->milestoneClaimed;
    // With 10 saved flags, a road of 8 leaves all 10, and a road of 12 adds two unclaimed ones.
    // This must come before the refresh below, which reads a flag by index.
    claimed.resize(std::max(claimed.size(), Milestones().size()));
    RefreshAndSetCurrentMilestone();
}

const std::vector<Milestone>& MilestoneManager::Milestones() const {
    return gameManager->main->gameConfig.milestoneConfig.milestones;
}

void MilestoneManager::AddTrophies(int amount) {
    gameManager->inventory->AddToCurrency(CurrencyType::Trophy, amount);
    gameManager->ui->currencyView->RefreshCurrencies();
}

int MilestoneManager::GetTrophyAmount() const {
    return gameManager->inventory->GetCurrencyAmount(CurrencyType::Trophy);
}

// With milestones at 100 and 250 and a count of 120, the range is 0 to 100 while the first is
// unclaimed, and 100 to 250 once it is claimed. An unclaimed milestone thus holds the range back
// even when the player is past it.
void MilestoneManager::RefreshAndSetCurrentMilestone() {
    for (int i = 0; i < std::ssize(Milestones()); ++i) {
        if (GetTrophyAmount() < StartOf(i) || GetClaimedState(i)) continue;
        currMilestoneStartingTrophy = StartOf(i);
        currMilestoneTargetTrophy = Milestones()[i].requiredTrophies;
        return;
    }
}

// Claimed flags play no part here. Counting stops at the first milestone not reached, so the road
// must be in ascending order: with 100, 250 and 500, a count of 300 gives 2.
int MilestoneManager::GetCurrentMilestones() const {
    int count = 0;
    while (count < std::ssize(Milestones()) && GetTrophyAmount() >= Milestones()[count].requiredTrophies) ++count;
    return count;
}

bool MilestoneManager::GetClaimedState(int index) const {
    return gameManager->userData->milestoneClaimed.at(index);
}

void MilestoneManager::SaveClaimedState(int index, bool claimed) {
    gameManager->userData->milestoneClaimed.at(index) = claimed;
}

void MilestoneManager::GiveMilestoneRewards(const std::vector<Reward>& rewards) {
    auto* garage = gameManager->ui->CurrentScreen<GaragePopup>();
    // Without the garage's tabs, parts and blueprints follow the line before them.
    Vec3 end(0);
    // The order of the lines matters, because `end` carries over. Without a garage screen, a
    // blueprint after scrap flies to the scrap icon, while one that comes first flies to the zero
    // position.
    for (const Reward& reward : rewards) {
        if (reward.rewardType == RewardType::ScrapMaterials) end = GiveScrap(reward.amount);
        if (reward.rewardType == RewardType::Trophy) end = GiveTrophies(reward.amount, end);
        if (reward.rewardType == RewardType::Part || reward.rewardType == RewardType::Blueprint)
            end = GiveItem(reward, garage, end);
    }
    // This follows the grants, so the list is shown with the inventory as they left it.
    if (garage && garage->garageState != GarageState::MainMenu) {
        const bool isBuilding = garage->garageState == GarageState::Build;
        garage->inventoryView->ShowList(isBuilding ? GarageInventoryType::Part : GarageInventoryType::Blueprint,
                                        PartType::PartType_Count);
    }
    // One save after the last line covers the whole payout, along with a claimed flag set
    // beforehand.
    gameManager->main->Save();
}

// The icons are only for show: 5 scrap and 5000 scrap both send SCRAP_ICONS of them, while the
// inventory gets the exact amount.
Vec3 MilestoneManager::GiveScrap(int amount) {
    gameManager->inventory->AddToCurrency(CurrencyType::ScrapMaterials, amount);
    UIManager& ui = *gameManager->ui;
    const Vec3 end = ui.currencyView->imgMaterials->Object()->Position();
    ui.ShowHUDRewardParticle({.type = RewardType::ScrapMaterials,
                              .amount = SCRAP_ICONS,
                              .startPos = ui.containerRewardParticle->Position(),
                              .endPos = end,
                              .rewardSfx = SFX::currency_monsterium,
                              .onParticleFinishAnimate = [strip = ui.currencyView] { strip->BounceMaterialIcon(); }});
    return end;
}

// An amount of zero or less grants nothing, flies nothing and leaves the target of the line
// before. Otherwise there is one icon for each trophy up to the cap: 8 send 8, and 35 send 20.
Vec3 MilestoneManager::GiveTrophies(int amount, Vec3 previousEnd) {
    if (amount <= 0) return previousEnd;
    AddTrophies(amount);
    UIManager& ui = *gameManager->ui;
    const Vec3 end = ui.currencyView->imgTrophy->Object()->Position();
    ui.ShowHUDRewardParticle({.type = RewardType::Trophy,
                              .amount = std::min(amount, TROPHY_ICONS),
                              .startPos = ui.containerRewardParticle->Position(),
                              .endPos = end,
                              .rewardSfx = SFX::currency_trophy,
                              .onParticleFinishAnimate = [strip = ui.currencyView] { strip->BounceTrophyIcon(); }});
    return end;
}

Vec3 MilestoneManager::GiveItem(const Reward& reward, GaragePopup* garage, Vec3 previousEnd) {
    // Blueprints are looked up here too, as their ids are part ids. The check comes before the
    // grant, so an unknown id never reaches the inventory.
    const PartsDB* part = gameManager->db->FindPartsDb(reward.itemId);
    if (!part) {
        Log::Warning("A milestone gives {}, which the database lacks.", reward.itemId);
        return previousEnd;
    }
    const bool isPart = reward.rewardType == RewardType::Part;
    gameManager->inventory->AddToInventory(isPart ? GarageInventoryType::Part : GarageInventoryType::Blueprint,
                                           reward.itemId, reward.amount, true);

    // Parts fly to the button for customizing and blueprints to the one for research.
    const Vec3 end =
        garage ? (isPart ? garage->buttonCustomize : garage->buttonResearch)->Object()->Position() : previousEnd;
    gameManager->ui->ShowHUDRewardParticle({.type = reward.rewardType,
                                            .amount = reward.amount,
                                            .startPos = gameManager->ui->containerRewardParticle->Position(),
                                            .endPos = end,
                                            .rewardSfx = SFX::genericCling1,
                                            .partsReward = part});
    // A body stands for a whole robot, so the garage turns to it. The distance from the start of
    // ownedBots is the index the view takes, and the search runs after the grant so that it sees
    // the updated list.
    if (garage && isPart && part->placement == PartType::Body) {
        const auto& bots = gameManager->userData->ownedBots;
        const auto won = std::ranges::find(bots, reward.itemId, &BotData::id);
        garage->buildView->ShowSpecificBot(static_cast<int>(won - bots.begin()));
    }
    return end;
}

}  // namespace gb
