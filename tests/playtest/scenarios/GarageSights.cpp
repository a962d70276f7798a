/*
 * Walks the game along a fixed route in a chosen language and takes a named picture at each stop.
 * The garage route photographs the empty tabs first, then hands out parts, blueprints and
 * currency, and goes on through the editor, the research tab and the milestone road, each leg
 * starting on the screen where the one before it ended. The podium route plays two matches in one
 * run and reports the place reached in each. Apart from its waits it checks nothing itself; the
 * pictures are the result.
 */
#include <string>
#include <utility>
#include <vector>

#include "app/GameManager.h"
#include "app/copy/CopyManager.h"
#include "app/db/DBManager.h"
#include "app/db/DBRecords.h"
#include "app/framework/Orvel.h"
#include "app/ui/UIManager.h"
#include "app/ui/UIStates.h"
#include "battle/match/OfflineMatchManager.h"
#include "garage/build/BuildView.h"
#include "garage/home/GaragePopup.h"
#include "garage/home/HUDCurrencyView.h"
#include "garage/inventory/Inventories.h"
#include "garage/inventory/InventoryManager.h"
#include "garage/inventory/InventoryView.h"
#include "garage/inventory/ItemView.h"
#include "garage/inventory/PartType.h"
#include "garage/result/MatchFinishView.h"
#include "playtest/driver/Fighter.h"
#include "playtest/driver/Mechanic.h"
#include "playtest/driver/Player.h"
#include "playtest/driver/Playtest.h"
#include "playtest/driver/Scenario.h"
#include "playtest/scenarios/Shell.h"

namespace gb {

// A tour of every page of the garage, for its pictures, and of the podium for the first and last places. `--count`
// is how many parts the player is given, dealt round all of them; one of each by default.
namespace {

// Puts the gifts straight into the inventory, without the pointer. The later legs depend on them:
// TourEditor picks up six of the parts by id, and TourResearch opens all three blueprints.
void Furnish(Playtest& test) {
    GameManager& game = GameOf(test);
    std::vector<std::string> parts;
    for (const PartsDB& part : game.db->GetAllPartsDb()) {
        if (part.placement != PartType::Body) parts.push_back(part.partsId);
    }
    // Dealing goes round the list: with 30 kinds and a count of 32, the first two kinds get a
    // second copy. A count below the number of kinds leaves the last ones out, and TourEditor may
    // then miss a tile.
    for (int i = 0; i < test.options.count.value_or(std::ssize(parts)); ++i)
        game.inventory->AddToInventory(GarageInventoryType::Part, parts[i % parts.size()], 1, true);
    for (const char* id : {"A04", "S11", "B03"})
        game.inventory->AddToInventory(GarageInventoryType::Blueprint, id, 1, true);
    game.inventory->AddToCurrency(CurrencyType::ScrapMaterials, 1250);
    game.inventory->AddToCurrency(CurrencyType::Trophy, 500);
    // The amounts were changed behind the screen's back, so the view is told to show them afresh.
    game.ui->currencyView->RefreshCurrencies();
}

void TapAndShoot(Playtest& test, Player& player, SceneObject* control, const std::string& name) {
    player.Tap(control);
    // Gives what the tap opens time to settle before the picture.
    test.Wait(0.6);
    test.Shot(name);
}

// Has to run before Furnish, while both tabs still show their empty item.
void TourEmptyTabs(Playtest& test, Player& player, Mechanic& mechanic) {
    test.Shot("home");
    TapAndShoot(test, player, Player::Find("chip0"), "skill-tooltip");
    // Build comes last on purpose: TourEditor starts on the tab that is left open here.
    for (const GarageState tab : {GarageState::Research, GarageState::Build}) {
        mechanic.OpenTab(tab);
        TapAndShoot(test, player, Player::Find("emptyItem"), "empty-" + EnumName(tab));
        player.TapAt({900, 400});
    }
}

void TourEditor(Playtest& test, Player& player, Mechanic& mechanic) {
    using enum PartType;
    const std::pair<PartType, const char*> fittings[] = {{Front, "S14"}, {Back, "A03"}, {Left, "S11"},
                                                         {Right, "S04"}, {Top, "A02"},  {Bottom, "S12"}};
    for (const auto& [side, id] : fittings) {
        mechanic.ShowSide(side);
        player.Tap(&mechanic.Tile(id));
        mechanic.PickUpTile(id);
        if (side == Front) {
            // Over the body's own teeth, which fill the last row.
            mechanic.HoldOver(std::ssize(mechanic.Editor().FindSide(Front)->cells) - 1);
            test.Shot("drag-refused");
        }
        // On the front the same part is still in hand after the refused spot, and is moved on
        // without a drop in between.
        mechanic.HoldOver(0);
        test.Shot("drag-" + EnumName(side));
        mechanic.Drop();
        // Selects the part just dropped, so that the side is pictured with its selection.
        player.TapAt(mechanic.CellCenter(0));
        test.Wait(0.4);
        test.Shot("side-" + EnumName(side));
    }
}

void TourResearch(Playtest& test, Player& player, Mechanic& mechanic) {
    mechanic.OpenTab(GarageState::Research);
    test.Shot("research");
    TapAndShoot(test, player, mechanic.Tile("S11").Object(), "blueprint");
    TapAndShoot(test, player, mechanic.Tile("A04").Object(), "blueprint-skill");
    TapAndShoot(test, player, mechanic.Tile("B03").Object(), "blueprint-robot");
    // Only this one of the three blueprints is researched; the others are just looked at.
    mechanic.Research("A04");
    // Collect takes its look at the end of the frame that enables it.
    test.Wait(0.2);
    test.Shot("reveal");
    player.Tap("collectButton");
    WaitForNoPopup(test);
    // The button that opens the milestone road is tapped next, from the main menu.
    mechanic.OpenTab(GarageState::MainMenu);
}

void TourRoad(Playtest& test, Player& player, Mechanic& mechanic) {
    player.Tap("btnMilestoneTrophy");
    // Milestones count from 0 and are claimed from the farthest back to the first, one for each
    // kind of reward. The first pair spells out its type, and the bare braces after it take the
    // same one.
    for (const auto& [milestone, kind] : {std::pair(5, "robot"), {4, "blueprint"}, {1, "scrap"}, {0, "part"}}) {
        mechanic.OpenReward(milestone);
        test.Shot(std::string("claim-") + kind);
        player.Tap("rootButtonClaim");
        // Lets the claimed reward play out and the road come back before the next picture.
        test.Wait(3);
        test.Shot(std::string("road-") + kind);
    }
    player.Tap("RewardsMilestonePopup/closeButton");
    WaitForNoPopup(test);
    test.Shot("home-two-robots");
}

// The language can change only once the texts are loaded, and it changes before the wait for the
// main menu, so that the menu's first picture is already in it.
void StartIn(Playtest& test, LangSupport language) {
    test.StartGame();
    test.WaitFor("the texts", [&] { return test.Game().initialized; });
    Orvel::Copy().ChangeLanguage(language);
    WaitForScreen(test, GameState::MainMenu);
    test.Wait(0.5);
}

void Tour(Playtest& test, Player& player, LangSupport language) {
    StartIn(test, language);
    Mechanic mechanic(test, player);
    TourEmptyTabs(test, player, mechanic);
    Furnish(test);
    TourEditor(test, player, mechanic);
    TourResearch(test, player, mechanic);
    TourRoad(test, player, mechanic);
}

/// One match played to win, which the fighter usually does, and one left to the bots, which the player loses.
void TourPodium(Playtest& test, Player& player, LangSupport language) {
    StartIn(test, language);
    for (const bool fights : {true, false}) {
        player.Tap("buttonPlay");
        test.WaitFor("the arena", [&] { return GameOf(test).offlineMatchManager->matchPrepareFinish; });
        if (fights) {
            Fighter(test).PlayMatch();
        } else {
            const OfflineMatchManager& match = *GameOf(test).offlineMatchManager;
            // Nobody fights for the player here, so the match ends in the bots' own time, and the
            // wait gets a long limit of 200.
            test.WaitFor(
                "the bots to finish", [&] { return match.currentMatchState == OfflineMatchState::Finished; }, 200);
        }
        test.Wait(1);
        test.Shot(fights ? "game-over-fought" : "game-over-idle");
        WaitForScreen(test, GameState::MatchFinished);
        // This refers to the screen itself, so it is used only until Continue is tapped.
        const auto& podium = *GameOf(test).ui->CurrentScreen<MatchFinishView>();
        test.WaitFor("the rewards", [&] { return podium.IsStateCorrect(); });
        // The last tile's number is still counting up.
        test.Wait(1.2);
        test.Shot("podium-" + std::to_string(podium.playerRank + 1));
        // The report lists the fought match first and the idle one second; a place is the rank
        // plus 1, as in the picture's name.
        test.report["ranks"].push_back(podium.playerRank + 1);
        player.Tap("btnContinue");
        WaitForScreen(test, GameState::MainMenu);
        // Lets the menu settle after the match before Play is tapped again or the tour ends.
        test.Wait(2);
    }
}

// A scenario is registered as a function of the test and the player alone, so each language needs
// a small function of its own.
void InEnglish(Playtest& test, Player& player) {
    Tour(test, player, LangSupport::EN);
}

void InIndonesian(Playtest& test, Player& player) {
    Tour(test, player, LangSupport::ID);
}

void PodiumInEnglish(Playtest& test, Player& player) {
    TourPodium(test, player, LangSupport::EN);
}

void PodiumInIndonesian(Playtest& test, Player& player) {
    TourPodium(test, player, LangSupport::ID);
}

// Pictures have the same names in both languages; only the scenario's name tells them apart.
GB_SCENARIO("garage-sights", InEnglish);
GB_SCENARIO("garage-sights-id", InIndonesian);
GB_SCENARIO("podium-sights", PodiumInEnglish);
GB_SCENARIO("podium-sights-id", PodiumInIndonesian);

}  // namespace

}  // namespace gb
