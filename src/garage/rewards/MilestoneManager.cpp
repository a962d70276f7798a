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

void MilestoneManager::RefreshAndSetCurrentMilestone() {
    for (int i = 0; i < std::ssize(Milestones()); ++i) {
        if (GetTrophyAmount() < StartOf(i) || GetClaimedState(i)) continue;
        currMilestoneStartingTrophy = StartOf(i);
        currMilestoneTargetTrophy = Milestones()[i].requiredTrophies;
        return;
    }
}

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
    for (const Reward& reward : rewards) {
        if (reward.rewardType == RewardType::ScrapMaterials) GiveScrap(reward.amount);
        if (reward.rewardType == RewardType::Trophy) GiveTrophies(reward.amount);
        if (reward.rewardType == RewardType::Part || reward.rewardType == RewardType::Blueprint)
            GiveItem(reward, garage);
    }
    if (garage && garage->garageState != GarageState::MainMenu) {
        const bool isBuilding = garage->garageState == GarageState::Build;
        garage->inventoryView->ShowList(isBuilding ? GarageInventoryType::Part : GarageInventoryType::Blueprint,
                                        PartType::PartType_Count);
    }
    gameManager->main->Save();
}

void MilestoneManager::GiveScrap(int amount) {
    gameManager->inventory->AddToCurrency(CurrencyType::ScrapMaterials, amount);
    UIManager& ui = *gameManager->ui;
    ui.ShowHUDRewardParticle({.type = RewardType::ScrapMaterials,
                              .amount = SCRAP_ICONS,
                              .startPos = ui.containerRewardParticle->Position(),
                              .endPos = ui.currencyView->imgMaterials->Object()->Position(),
                              .rewardSfx = SFX::currency_monsterium,
                              .onParticleFinishAnimate = [strip = ui.currencyView] { strip->BounceMaterialIcon(); }});
}

void MilestoneManager::GiveTrophies(int amount) {
    if (amount <= 0) return;
    AddTrophies(amount);
    UIManager& ui = *gameManager->ui;
    ui.ShowHUDRewardParticle({.type = RewardType::Trophy,
                              .amount = std::min(amount, TROPHY_ICONS),
                              .startPos = ui.containerRewardParticle->Position(),
                              .endPos = ui.currencyView->imgTrophy->Object()->Position(),
                              .rewardSfx = SFX::currency_trophy,
                              .onParticleFinishAnimate = [strip = ui.currencyView] { strip->BounceTrophyIcon(); }});
}

void MilestoneManager::GiveItem(const Reward& reward, GaragePopup* garage) {
    const PartsDB* part = gameManager->db->FindPartsDb(reward.itemId);
    if (!part) return Log::Warning("A milestone gives {}, which the database lacks.", reward.itemId);
    const bool isPart = reward.rewardType == RewardType::Part;
    gameManager->inventory->AddToInventory(isPart ? GarageInventoryType::Part : GarageInventoryType::Blueprint,
                                           reward.itemId, reward.amount, true);

    const Vec3 end =
        garage ? (isPart ? garage->buttonCustomize : garage->buttonResearch)->Object()->Position() : Vec3(0);
    gameManager->ui->ShowHUDRewardParticle({.type = reward.rewardType,
                                            .amount = reward.amount,
                                            .startPos = gameManager->ui->containerRewardParticle->Position(),
                                            .endPos = end,
                                            .rewardSfx = SFX::genericCling1,
                                            .partsReward = part});
    if (!garage || !isPart || part->placement != PartType::Body) return;
    const auto& bots = gameManager->userData->ownedBots;
    const auto won = std::ranges::find(bots, reward.itemId, &BotData::id);
    garage->buildView->ShowSpecificBot(static_cast<int>(won - bots.begin()));
}

}  // namespace gb
