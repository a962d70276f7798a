/*
 * Checks how currency, blueprints, parts and milestone rewards are gained, spent, saved and shown.
 * The Economy fixture boots to the main menu, and its tests act through the game's managers or by
 * taps, then read the inventory and the save data back. Two of them kill the game and boot again
 * to see what had been saved by then. The MatchFinishView tests call static functions and need no
 * running game.
 */
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include "app/ShellTest.h"
#include "app/db/DBManager.h"
#include "app/db/DBRecords.h"
#include "app/ui/UIManager.h"
#include "app/ui/UIStates.h"
#include "app/util/Util.h"
#include "garage/inventory/Inventories.h"
#include "garage/inventory/InventoryManager.h"
#include "garage/inventory/PartType.h"
#include "garage/inventory/Reward.h"
#include "garage/result/MatchFinishView.h"
#include "garage/rewards/MatchRewardManager.h"
#include "garage/rewards/MilestoneManager.h"
#include "garage/rewards/RewardParticle.h"
#include "playtest/driver/Mechanic.h"
#include "playtest/scenarios/Shell.h"

namespace gb {

namespace {

constexpr auto PART = GarageInventoryType::Part;
constexpr auto BLUEPRINT = GarageInventoryType::Blueprint;
constexpr auto SCRAP = CurrencyType::ScrapMaterials;

struct Economy : ShellTest {
    Economy() { BootToGarage(); }

    void BootToGarage() {
        Boot();
        WaitFor(GameState::MainMenu);
    }
    // Looked up on each call, so that a test that boots again does not keep a reference from the
    // game before.
    InventoryManager& Inventory() const { return *Game().inventory; }

    Mechanic mechanic{test, player};
};

TEST_F(Economy, ResearchNeedsAHeldBlueprintAndItsCostAndSavesAtOnce) {
    const int cost = Game().db->GetPartsDb("S11").material;
    Inventory().AddToInventory(BLUEPRINT, "S11", 1, true);
    Inventory().AddToCurrency(SCRAP, cost - 1);
    EXPECT_FALSE(Inventory().CreatePart("S11"));
    // The first try was 1 short and must have taken nothing. This brings the sum to twice the
    // cost: one part is paid for and the cost remains, so the second refusal is due to the used-up
    // blueprint, not to missing scrap.
    Inventory().AddToCurrency(SCRAP, 1 + cost);
    EXPECT_TRUE(Inventory().CreatePart("S11"));
    EXPECT_FALSE(Inventory().CreatePart("S11")) << "its entry is at 0 now";

    test.KillGame();
    BootToGarage();
    EXPECT_EQ(Inventory().GetCurrencyAmount(SCRAP), cost);
    EXPECT_EQ(mechanic.Held(PART, "S11"), 1);
    EXPECT_TRUE(Inventory().HasNewInventory(PART, PartType::Left));
}

TEST_F(Economy, BodyBecomesOneRobotAndUnknownIdChangesNothing) {
    Inventory().AddToInventory(PART, "B02", 3, true);
    EXPECT_THROW(Inventory().AddToInventory(PART, "S99", 1, true), std::runtime_error);
    // The three bodies do not become three robots, and the unknown id throws before it leaves any
    // entry or new mark.
    EXPECT_EQ(User().ownedBots.size(), 2u);
    EXPECT_TRUE(Inventory().GetInventoryAnyPartType(PART).empty());
    EXPECT_FALSE(Inventory().HasNewInventory(PART, PartType::PartType_Count));
}

TEST_F(Economy, SlotsOfAnOlderSaveAreMatchedByName) {
    // An older save with a single slot, known by the hash of its name. Init must give the 70 to
    // trophies wherever that slot stands, and start scrap at 0.
    User().currencyInventories = {{.count = 70, .hashString = Util::Hash("Trophy")}};
    Inventory().Init(Game());
    EXPECT_EQ(Inventory().GetCurrencyAmount(SCRAP), 0);
    EXPECT_EQ(Inventory().GetCurrencyAmount(CurrencyType::Trophy), 70);
}

TEST_F(Economy, PoolDealsEachBlueprintItsShareBeforeItRefills) {
    std::map<std::string, int> owed;
    // Two full rounds are owed, summed because an id may have several records. A poolCount of 3
    // owes 6, and six draws bring it to 0; an id outside the table would end below 0 and fail.
    for (const BlueprintPoolDB& record : Game().db->GetBlueprintPoolDb()) owed[record.id] += 2 * record.poolCount;
    for (size_t draws = 2 * User().blueprintPools.size(); draws > 0; --draws)
        --owed[*Game().matchRewardManager->GetBlueprintFromPool()];
    EXPECT_THAT(owed, testing::Each(testing::Pair(testing::_, 0)));
}

TEST_F(Economy, CrashRightAfterAClaimDoesNotPayTwice) {
    Game().milestoneManager->AddTrophies(150);
    player.Tap("btnMilestoneTrophy");
    mechanic.OpenReward(1);
    player.Tap("rootButtonClaim");
    // Killed right after the tap, so the payment and the claimed flag must both be saved by then.
    // With the payment alone, the reward could be claimed again.
    test.KillGame();
    BootToGarage();
    EXPECT_EQ(Inventory().GetCurrencyAmount(SCRAP), 400);
    EXPECT_TRUE(Game().milestoneManager->GetClaimedState(1));
    EXPECT_EQ(Game().milestoneManager->currMilestoneTargetTrophy, 80) << "the first is still to be claimed";
}

TEST_F(Economy, MilestonesThatNameNothingKnownAreClaimedAndPassed) {
    auto& milestones = test.Game().gameConfig.milestoneConfig.milestones;
    milestones[0].rewards = {{RewardType::Trophy, 5}};
    // AddToInventory throws for S99, yet this milestone must still count as claimed, or the road
    // would stop here. The fourth keeps its own reward, A03, to show that the road goes on.
    milestones[1].rewards = {{RewardType::Part, 1, "S99"}};
    milestones[2].rewards.clear();
    Game().milestoneManager->AddTrophies(300);
    player.Tap("btnMilestoneTrophy");
    for (const int milestone : {0, 1, 2, 3}) {
        mechanic.OpenReward(milestone);
        player.Tap("rootButtonClaim");
        WaitForPopup(test, PopupState::TrophyMilestone);
        EXPECT_TRUE(Game().milestoneManager->GetClaimedState(milestone)) << milestone;
    }
    // The 300 added above and the 5 from the first milestone.
    EXPECT_EQ(Game().milestoneManager->GetTrophyAmount(), 305);
    EXPECT_EQ(mechanic.Held(PART, "A03"), 1);
    EXPECT_EQ(Game().milestoneManager->currMilestoneTargetTrophy, milestones[4].requiredTrophies);
}

TEST_F(Economy, ShorterRoadForAWhileKeepsTheFlagsOfItsLaterMilestones) {
    auto& milestones = test.Game().gameConfig.milestoneConfig.milestones;
    // A copy, not a reference, since the list itself is cut to two next. Init on the short list
    // must not drop the last flag, nor move it to another milestone.
    const auto whole = milestones;
    User().milestoneClaimed.back() = true;
    milestones.resize(2);
    Game().milestoneManager->Init(Game());
    milestones = whole;
    Game().milestoneManager->Init(Game());
    EXPECT_TRUE(Game().milestoneManager->GetClaimedState(std::ssize(whole) - 1));
    EXPECT_FALSE(Game().milestoneManager->GetClaimedState(1));
}

TEST_F(Economy, AwayFromTheGarageAPrizeFliesWhereTheLineBeforeItFlew) {
    Ui().ChangeState(GameState::LevelMenu);
    WaitFor(GameState::LevelMenu);
    Game().milestoneManager->GiveMilestoneRewards(
        {{RewardType::ScrapMaterials, 10}, {RewardType::Blueprint, 1, "S01"}});
    test.Wait(0.75);  // of the 0.8 s flight: the icons launched first are all but there
    int flying = 0;
    for (const auto& icon : Ui().rewardParticlePool) {
        if (!icon->IsAnimating()) continue;
        ++flying;
        EXPECT_GT(glm::length(Vec2(icon->Object()->Position())), 100) << "none heads for the corner of the screen";
    }
    // Without icons in flight the loop above would check nothing.
    EXPECT_GT(flying, 1);
    // The blueprint is held while icons still fly: payment does not wait for them.
    EXPECT_EQ(mechanic.Held(BLUEPRINT, "S01"), 1);
}

TEST(MatchFinishView, IconsFollowThePlaceAndTheAmount) {
    // The numbers fit 30 icons per 700 scrap, rounded down: 500 * 30 / 700 is 21.4, so 21. By that
    // 200 would give 8, but 10 is the least for a sum above zero here, and 30 the most. INT32_MAX
    // times 30 does not fit in 32 bits, so the last pair also guards against overflow.
    for (const auto& [scrap, icons] : {std::pair(0, 0), {200, 10}, {500, 21}, {699, 29}, {700, 30}, {INT32_MAX, 30}}) {
        EXPECT_EQ(MatchFinishView::IconCount({RewardType::ScrapMaterials, scrap}, 0), icons) << scrap;
    }
    EXPECT_EQ(MatchFinishView::IconCount({RewardType::Trophy, 10}, 2), 10);
}

TEST(MatchFinishView, ALastPlaceShowsItsScrapEvenWhenNoneButNoTrophyTile) {
    // Trophies need an amount above zero to get a tile, scrap gets one even at 0, and a part gets
    // none even at 1.
    const std::vector<std::pair<Reward, bool>> lines{{{RewardType::Trophy, 0}, false},
                                                     {{RewardType::Trophy, -5}, false},
                                                     {{RewardType::Trophy, 10}, true},
                                                     {{RewardType::ScrapMaterials, 0}, true},
                                                     {{RewardType::ScrapMaterials, 192}, true},
                                                     {{RewardType::Blueprint, 1}, true},
                                                     {{RewardType::Part, 1}, false}};
    for (const auto& [reward, hasTile] : lines) {
        EXPECT_EQ(MatchFinishView::HasTile(reward), hasTile) << EnumName(reward.rewardType) << " " << reward.amount;
    }
}

}  // namespace

}  // namespace gb
