#include "app/db/DBManager.h"
#include "app/db/DBRecords.h"
#include "app/ui/UIStates.h"
#include "bench/Benches.h"
#include "bench/FrameTimes.h"
#include "engine/core/Json.h"
#include "garage/home/GaragePopup.h"
#include "garage/inventory/Inventories.h"
#include "garage/inventory/InventoryManager.h"
#include "garage/inventory/PartType.h"
#include "playtest/driver/Mechanic.h"
#include "playtest/driver/Player.h"
#include "playtest/driver/Playtest.h"
#include "playtest/scenarios/Shell.h"

namespace gb {

Json MeasureGarage() {
    Playtest test({.drawEvery = 1});
    Player player(test);
    Mechanic mechanic(test, player);
    test.StartGame();
    WaitForScreen(test, GameState::MainMenu);
    for (const PartsDB& part : GameOf(test).db->GetAllPartsDb()) {
        if (part.placement != PartType::Body)
            GameOf(test).inventory->AddToInventory(GarageInventoryType::Part, part.partsId, 5, true);
    }
    test.Wait(0.5);

    FrameTimes frames;
    test.afterFrame = [&] { frames.Tick(*test.Drawing()); };
    for (const GarageState tab : {GarageState::Build, GarageState::Research, GarageState::MainMenu}) {
        test.Wait(1);
        mechanic.OpenTab(tab);
    }
    player.Tap("btnMilestoneTrophy");
    test.Wait(1.5);
    return frames.Report();
}

}  // namespace gb
