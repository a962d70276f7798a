#include <algorithm>
#include <functional>
#include <string>

#include "app/db/DBManager.h"
#include "app/db/DBRecords.h"
#include "app/ui/UIStates.h"
#include "battle/match/OfflineMatchManager.h"
#include "bench/Benches.h"
#include "bench/FrameTimes.h"
#include "engine/core/Json.h"
#include "garage/home/GaragePopup.h"
#include "garage/inventory/Inventories.h"
#include "garage/inventory/InventoryManager.h"
#include "garage/inventory/PartType.h"
#include "garage/result/MatchFinishView.h"
#include "playtest/driver/Mechanic.h"
#include "playtest/driver/Player.h"
#include "playtest/driver/Playtest.h"
#include "playtest/scenarios/Shell.h"

namespace gb {
namespace {

/// Seconds of frames that count as part of a change once it has come to rest: the animations that follow it.
constexpr double SETTLING = 1;
/// A match is cut to this many seconds of its clock, which is enough for the last moments to be played.
constexpr float MATCH_SECONDS = 4;

/// Times the frames of the garage as a whole, and of each tab or screen change on its own.
class Changes {
public:
    explicit Changes(Playtest& test) : test(test) {
        test.afterFrame = [this] {
            if (inGarage) garage.Tick(*this->test.Drawing());
            if (change) change->Tick(*this->test.Drawing());
        };
    }

    /// Starts the change by `act`, and times every frame until `done` holds and the screen has settled. A change made
    /// twice reports its slower time.
    void Time(const std::string& name, const std::function<void()>& act, const std::function<bool()>& done) {
        FrameTimes frames;
        // The first frame of the change is timed from here.
        frames.Tick(*test.Drawing());
        change = &frames;
        act();
        test.WaitFor(name, done, 60);
        test.Wait(SETTLING);
        change = nullptr;
        const Json figures = frames.Report();
        worst[name] = std::max(figures["frame_ms_max"].get<double>(), worst.value(name, 0.0));
        // The clock swings with the machine's load; the main thread's processor time much less.
        worstCpu[name] = std::max(figures["main_thread_cpu_ms_max"].get<double>(), worstCpu.value(name, 0.0));
    }

    Json Report() const {
        Json report = garage.Report();
        report["change_ms_max"] = worst;
        report["change_cpu_ms_max"] = worstCpu;
        return report;
    }

    /// Whether frames go into the garage's own figures. Those are of one stretch of time: once off, it stays off.
    bool inGarage = true;

private:
    Playtest& test;
    FrameTimes garage;
    FrameTimes* change = nullptr;
    Json worst = Json::object();
    Json worstCpu = Json::object();
};

void Furnish(Playtest& test) {
    for (const PartsDB& part : GameOf(test).db->GetAllPartsDb()) {
        if (part.placement != PartType::Body)
            GameOf(test).inventory->AddToInventory(GarageInventoryType::Part, part.partsId, 5, true);
    }
}

void ChangeTabs(Playtest& test, Mechanic& mechanic, Changes& changes) {
    const GaragePopup& garage = mechanic.Garage();
    for (const GarageState tab : {GarageState::Build, GarageState::Research, GarageState::MainMenu}) {
        test.Wait(1);
        changes.Time("tab_" + EnumName(tab), [&] { mechanic.OpenTab(tab); }, [&] { return garage.garageState == tab; });
    }
}

void OpenRoad(Playtest& test, Player& player, Changes& changes) {
    changes.Time(
        "road", [&] { player.Tap("btnMilestoneTrophy"); },
        [&] { return GameOf(test).ui->currentPopupState == PopupState::TrophyMilestone; });
    player.Tap("RewardsMilestonePopup/closeButton");
    WaitForNoPopup(test);
}

/// From the garage to a match, through its end and the podium, and back.
void PlayShortMatch(Playtest& test, Player& player, Changes& changes) {
    const OfflineMatchManager& match = *GameOf(test).offlineMatchManager;
    changes.inGarage = false;
    changes.Time(
        "battle", [&] { player.Tap("buttonPlay"); },
        [&] { return match.matchPrepareFinish && !match.disableMatchTimer; });
    GameOf(test).offlineMatchManager->matchTimer = MATCH_SECONDS;
    changes.Time(
        "podium", [] {},
        [&] {
            const auto* podium = GameOf(test).ui->CurrentScreen<MatchFinishView>();
            return podium && podium->IsStateCorrect();
        });
    changes.Time(
        "garage", [&] { player.Tap("btnContinue"); },
        [&] { return GameOf(test).ui->currentState == GameState::MainMenu; });
}

}  // namespace

Json MeasureGarage() {
    Playtest test({.drawEvery = 1});
    Player player(test);
    Mechanic mechanic(test, player);
    test.StartGame();
    WaitForScreen(test, GameState::MainMenu);
    Furnish(test);
    test.Wait(0.5);

    Changes changes(test);
    ChangeTabs(test, mechanic, changes);
    OpenRoad(test, player, changes);
    // Back from a match, the garage is made anew: its tabs are timed again.
    PlayShortMatch(test, player, changes);
    ChangeTabs(test, mechanic, changes);
    return changes.Report();
}

}  // namespace gb
