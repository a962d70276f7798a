/*
 * Plays one player's progress from the first match to a restart and the match after it. Matches
 * are fought until their winnings pay for a blueprint and reach a milestone; then the part is
 * researched, fitted, taken off and fitted again, the milestone is claimed and a setting changed.
 * Each step checks its own result and leaves the screen where the next one begins, so their order
 * matters. The restart then compares the whole of the user data, and the last match must use the
 * robot as it was rebuilt.
 */
#include <string>

#include "app/GameManager.h"
#include "app/db/DBManager.h"
#include "app/db/DBRecords.h"
#include "app/save/UserData.h"
#include "app/ui/UIManager.h"
#include "app/ui/UIStates.h"
#include "battle/match/OfflineMatchManager.h"
#include "battle/robot/BotView.h"
#include "battle/robot/CharacterController.h"
#include "engine/core/RecordJson.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "garage/build/BotCustomizationGrid.h"
#include "garage/build/BuildView.h"
#include "garage/build/StatsPanel.h"
#include "garage/home/GaragePopup.h"
#include "garage/inventory/Inventories.h"
#include "garage/inventory/InventoryManager.h"
#include "garage/inventory/PartType.h"
#include "garage/result/MatchFinishView.h"
#include "garage/rewards/MilestoneManager.h"
#include "playtest/driver/Fighter.h"
#include "playtest/driver/Mechanic.h"
#include "playtest/driver/Player.h"
#include "playtest/driver/Playtest.h"
#include "playtest/driver/Scenario.h"
#include "playtest/scenarios/Shell.h"

namespace gb {

namespace {

/// The game's whole loop, by pointer alone: nothing is given that was not won.
class Loop {
public:
    Loop(Playtest& test, Player& player) : test(test), player(player), mechanic(test, player) {}

    void Play() {
        Start();
        for (int matches = 0; !AffordableBlueprint() || Game().milestoneManager->GetCurrentMilestones() == 0;
             ++matches) {
            // The check comes before the fight, so 20 matches may be played, and it fails on the
            // pass that would begin another.
            test.Check(matches < 20, "a blueprint and the first milestone are won in 20 matches");
            FightMatch();
        }
        // A copy: the database does not outlive the restart.
        const PartsDB part = *AffordableBlueprint();
        Research(part);
        Fit(part);
        Unequip();
        // The first fit and the removal test the stats both ways. This second fit leaves the part
        // on the robot, for the restart to keep and the last match to use.
        Fit(part);
        ClaimMilestone();
        ChangeSetting();
        Restart();

        player.Tap("buttonPlay");
        test.WaitFor("the arena", [&] { return Game().offlineMatchManager->matchPrepareFinish; });
        // The part fitted last must still be last in the list after the restart.
        const auto& fitted = Game().offlineMatchManager->playerCharacter->botView->botData->botParts;
        test.Check(fitted.back()->id == part.partsId, "the next match uses the rebuilt robot");
    }

private:
    // Looked up at every call, so that nothing holds on to the game that Restart quits.
    GameManager& Game() const { return GameOf(test); }

    void Start() {
        test.StartGame();
        WaitForScreen(test, GameState::MainMenu);
    }

    // Finds the first blueprint whose material cost the player can pay, or null if there is none.
    // Bodies are passed over, because the part is to be fitted on a robot afterwards.
    const PartsDB* AffordableBlueprint() const {
        for (const auto& entry : Game().inventory->GetInventoryAnyPartType(GarageInventoryType::Blueprint)) {
            const PartsDB& part = Game().db->GetPartsDb(entry.id);
            if (part.placement != PartType::Body && Game().inventory->IsMaterialSufficient(part.material)) return &part;
        }
        return nullptr;
    }

    void FightMatch() {
        // Read before the match, as the base for the check of the payment at the end.
        const int trophies = Game().milestoneManager->GetTrophyAmount();
        player.Tap("buttonPlay");
        test.WaitFor("the arena", [&] { return Game().offlineMatchManager->matchPrepareFinish; });
        Fighter(test).PlayMatch();
        test.Wait(1);
        test.Shot("game-over");
        test.Wait(2.4);
        test.Shot("winner");
        WaitForScreen(test, GameState::MatchFinished);
        // Counts from 0, so rank 0 is shown and reported as place 1, while the reward table is
        // read with the 0. It is read before the tap on Continue leaves this screen.
        const int rank = Game().ui->CurrentScreen<MatchFinishView>()->playerRank;
        test.Wait(1);
        test.Shot("podium-" + std::to_string(rank + 1));
        player.Tap("btnContinue");
        WaitForScreen(test, GameState::MainMenu);
        test.Shot("rewards-flying");
        const int paid = test.Game().gameConfig.matchRewardConfig.rankRewardsAmounts.at(rank).trophies;
        // The sum must be exact: with 100 trophies before and 30 for the place, both 100 (not
        // paid) and 160 (paid twice) fail.
        test.Check(Game().milestoneManager->GetTrophyAmount() == trophies + paid, "the place is paid once");
        test.report["ranks"].push_back(rank + 1);
    }

    // Expects that the player holds none of this part yet, since exactly one must be there
    // afterwards. It ends on the build tab, where Fit goes on.
    void Research(const PartsDB& part) {
        mechanic.OpenTab(GarageState::Research);
        mechanic.Research(part.partsId);
        player.Tap("collectButton");
        WaitForNoPopup(test);
        test.Check(mechanic.Held(GarageInventoryType::Part, part.partsId) == 1, "research makes the part");
        mechanic.OpenTab(GarageState::Build);
    }

    /// The four increases and the skill chips, as the player reads them.
    std::string Stats() const {
        std::string shown;
        for (const Graphic* graphic : mechanic.Editor().statsPanel->Object()->GetAllInChildren<Graphic>()) {
            const auto* text = dynamic_cast<const Text*>(graphic);
            // A picture adds its object's name, so a different skill chip changes the result as a
            // different number does. Graphics that are not live are left out.
            if (graphic->IsLive()) shown += text ? text->text : graphic->Object()->name;
        }
        return shown;
    }

    void Fit(const PartsDB& part) {
        // Kept for Unequip, which must bring back this very text. The second Fit takes it anew,
        // with the part off again.
        bareStats = Stats();
        mechanic.PickUpTile(part.partsId);
        mechanic.HoldOver(0);
        mechanic.Drop();
        test.Check(mechanic.Robot().botParts.back()->id == part.partsId && Stats() != bareStats,
                   "the fitted part shows in the stats");
    }

    void Unequip() {
        // Cell 0 is where Fit dropped the part.
        player.TapAt(mechanic.CellCenter(0));
        player.Tap("buttonUnequip");
        test.Wait(0.4);
        test.Check(Stats() == bareStats, "the stats fall back");
    }

    // Reward 0 can be claimed because Play fights on until at least one milestone is reached.
    void ClaimMilestone() {
        player.Tap("btnMilestoneTrophy");
        mechanic.OpenReward(0);
        player.Tap("rootButtonClaim");
        WaitForPopup(test, PopupState::TrophyMilestone);
        player.Tap("RewardsMilestonePopup/closeButton");
        WaitForNoPopup(test);
        test.Check(Game().milestoneManager->GetClaimedState(0), "the milestone is claimed");
    }

    void ChangeSetting() {
        player.Tap("buttonSetting");
        WaitForPopup(test, PopupState::Setting);
        player.Tap("buttonOn");
        player.Tap("buttonClose");
        WaitForNoPopup(test);
        // Compared with the defaults, so that settings lost in the restart would show up there as
        // a difference.
        test.Check(ToJson(Game().userData->userSetting) != ToJson(UserSetting()), "a setting has changed");
    }

    std::string Progress() const {
        // A copy, so the live data keeps its values. The two fields set below may rightly differ
        // after a restart, and fixed values keep them out of the comparison.
        UserData progress = *Game().userData;
        progress.isFirstTime = false;
        progress.lastPlayedTime = 0;
        return ToJson(progress);
    }

    void Restart() {
        // Kept as text, because the user data it comes from belongs to the game that is about to
        // quit.
        const std::string before = Progress();
        test.QuitGame();
        Start();
        test.Check(Progress() == before, "everything is as it was");
    }

    Playtest& test;
    Player& player;
    Mechanic mechanic;
    std::string bareStats;
};

void PlayLoop(Playtest& test, Player& player) {
    Loop(test, player).Play();
}

GB_SCENARIO("garage", PlayLoop);

}  // namespace

}  // namespace gb
