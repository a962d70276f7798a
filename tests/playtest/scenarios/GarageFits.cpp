/*
 * Drives the garage's build editor with random pointer work: on every side of every robot the
 * player owns it draws a cell, then tries a fit, a move or a removal there. Two rules are held
 * against the game meanwhile. A hook after each frame compares the count of all parts with a
 * baseline, and each finished act looks for parts that overlap or stick out. What happened is
 * tallied by kind and ends up in the report.
 */
#include <map>
#include <random>
#include <string>

#include "app/db/DBManager.h"
#include "app/db/DBRecords.h"
#include "app/ui/UIStates.h"
#include "battle/robot/BotManager.h"
#include "engine/core/Json.h"
#include "garage/build/BotCustomizationGrid.h"
#include "garage/build/BuildView.h"
#include "garage/home/GaragePopup.h"
#include "garage/inventory/Inventories.h"
#include "garage/inventory/InventoryManager.h"
#include "garage/inventory/PartType.h"
#include "playtest/driver/Mechanic.h"
#include "playtest/driver/Player.h"
#include "playtest/driver/Playtest.h"
#include "playtest/driver/Scenario.h"
#include "playtest/scenarios/Shell.h"

namespace gb {

namespace {

/// Fits, moves and removes parts at random, `--count` times on each side of each body.
class RandomFitter {
public:
    RandomFitter(Playtest& test, Player& player)
        : test(test), player(player), mechanic(test, player), random(test.options.seed) {}

    void Play() {
        test.StartGame();
        WaitForScreen(test, GameState::MainMenu);
        for (const PartsDB& part : GameOf(test).db->GetAllPartsDb()) {
            // Of the bodies only B02 and B03 are given; every other part comes in one copy.
            const bool isWanted = part.placement != PartType::Body || part.partsId == "B02" || part.partsId == "B03";
            if (isWanted) GameOf(test).inventory->AddToInventory(GarageInventoryType::Part, part.partsId, 1, false);
        }
        // The baseline is taken after the gifts and before the hook is set, or the first frame
        // would already differ from it.
        owned = CountParts();
        test.afterFrame = [this] { test.Check(CountParts() == owned, "no part is lost or doubled"); };
        mechanic.OpenTab(GarageState::Build);
        for (size_t body = 0; body < test.Game().userData.ownedBots.size(); ++body) {
            using enum PartType;
            for (const PartType side : {Front, Back, Left, Right, Top, Bottom}) {
                mechanic.ShowSide(side);
                // Without `--count` this makes 4 acts on each of 6 sides, so 24 for a body.
                for (int i = 0; i < test.options.count.value_or(4); ++i) Act(side);
                test.Shot(mechanic.Robot().id + "-" + EnumName(side));
            }
            player.Tap("buttonNextBot");
        }
        // The hook holds `this`, and the fitter is a temporary in FitAtRandom, so it must be taken
        // off before Play returns.
        test.afterFrame = nullptr;
        test.report.update(Json(tally));
    }

private:
    int Draw(size_t count) { return static_cast<int>(random() % count); }

    // Adds up the inventory and the parts on all robots, so fitting or removing leaves the sums
    // alone: 2 in store and 1 on a robot give 3. The inventory goes first because it assigns,
    // while the robots only add.
    std::map<std::string, int> CountParts() const {
        std::map<std::string, int> counts;
        for (const auto& entry : GameOf(test).inventory->GetInventoryAnyPartType(GarageInventoryType::Part))
            counts[entry.id] = entry.count;
        for (const auto& bot : test.Game().userData.ownedBots) {
            for (const auto& part : bot->botParts) ++counts[part->id];
        }
        return counts;
    }

    void Act(PartType side) {
        const auto& cells = mechanic.Editor().FindSide(side)->cells;
        const int cell = Draw(cells.size());
        const auto part = cells[cell]->currentPart;
        // A cell with a fixed part is treated as an empty one, so drops onto taken cells are tried
        // too.
        if (!part || part->isFixedPart) {
            const auto listed =
                GameOf(test).inventory->GetInventoryOfPartType(GarageInventoryType::Part, PlacementOn(side));
            const GarageInventoryData& entry = listed[Draw(listed.size())];
            // Nothing of this part is left to pick up, so the act ends without a tally.
            if (entry.count == 0) return;
            mechanic.PickUpTile(entry.id);
            DropOn(cell, "fits");
        } else if (Draw(2) == 0) {
            mechanic.PickUpCell(cell);
            DropOn(Draw(cells.size()), "moves");
        } else {
            player.TapAt(mechanic.CellCenter(cell));
            player.Tap("buttonUnequip");
            test.Wait(0.3);
            test.Check(!cells[cell]->currentPart, "a removed part frees its cells");
            ++tally["removals"];
        }
        test.Check(GameOf(test).botManager->FindMisfits(mechanic.Robot()).empty(),
                   "no part overlaps another or leaves its grid");
    }

    // Expects a part to be in hand already. The drop took if the robot has more parts than while
    // the part was held: from 5 to 6 counts as `kind`, 5 and still 5 as a refusal.
    void DropOn(int cell, const char* kind) {
        const size_t before = mechanic.Robot().botParts.size();
        mechanic.HoldOver(cell);
        mechanic.Drop();
        ++tally[mechanic.Robot().botParts.size() > before ? kind : "refusals"];
    }

    Playtest& test;
    Player& player;
    Mechanic mechanic;
    std::mt19937_64 random;
    std::map<std::string, int> owned;
    std::map<std::string, int> tally;
};

void FitAtRandom(Playtest& test, Player& player) {
    RandomFitter(test, player).Play();
}

GB_SCENARIO("garage-fits", FitAtRandom);

}  // namespace

}  // namespace gb
