#include "playtest/scenarios/KillNineLife.h"

#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <optional>
#include <random>
#include <string>

#include "app/db/DBManager.h"
#include "app/save/UserData.h"
#include "engine/assets/Preferences.h"
#include "garage/inventory/InventoryManager.h"
#include "garage/rewards/MilestoneManager.h"
#include "playtest/driver/Mechanic.h"
#include "playtest/driver/Scenario.h"
#include "playtest/scenarios/Pupil.h"
#include "playtest/scenarios/SavedRewards.h"

namespace gb {
namespace {

/// Seconds of the clock. A life ends by itself, should its killer be gone.
constexpr double LONGEST_LIFE = 24 * 3600;

/// In one write, which a kill cannot cut in two.
void Say(std::string_view what, const std::string& text) {
    const std::string line = std::string(what) + text + "\n";
    [[maybe_unused]] const ssize_t written = write(STDOUT_FILENO, line.data(), line.size());
}

std::string ScreenOf(const GameManager& game) {
    const UIManager& ui = *game.ui;
    switch (ui.currentPopupState) {
        case PopupState::ResearchResult: return "research";
        case PopupState::TrophyMilestone: return "milestone road";
        case PopupState::TrophyMilestoneClaim: return "claim";
        default: break;
    }
    if (ui.currentState == GameState::MainMenu) {
        const GaragePopup* garage = ui.CurrentScreen<GaragePopup>();
        return garage && garage->garageState == GarageState::Research ? "research" : "garage";
    }
    if (ui.currentState == GameState::Gameplay) {
        const OfflineMatchState match = game.offlineMatchManager->currentMatchState;
        if (match == OfflineMatchState::Finished) return "match over";
        return match == OfflineMatchState::Playing ? "match" : "matchmaking";
    }
    // The result screen pays, and saves, at the end of its entry, and then lets Continue be pressed.
    if (const MatchFinishView* result = ui.CurrentScreen<MatchFinishView>()) {
        return result->btnContinue->interactable ? "result, paid" : "result, paying";
    }
    if (ui.currentState == GameState::GameState_Count) return "screen change";
    return EnumName(ui.currentState);
}

/// Tells, after each frame, where the game is and what it has saved.
class Witness {
public:
    explicit Witness(const Playtest& test) : test(test) {}

    void AfterFrame() {
        const Main& main = test.Game();
        if (!main.gameReady) return Tell("start");
        if (!hasToldLoaded) Say(SAID_LOADED, DumpJson(ToJsonValue(main.userData)));
        hasToldLoaded = true;
        const GameManager& game = GameOf(test);
        Tell((game.tutorial->running ? "lesson, " : "") + ScreenOf(game));
        TellSave();
    }

private:
    void Tell(const std::string& moment) {
        if (moment != told) Say(SAID_MOMENT, told = moment);
    }

    /// Only what the disk holds counts as saved, not what the game has yet to write.
    void TellSave() {
        std::string stored = Preferences::Instance().GetString(Parameter::USERDATA_KEY);
        if (stored == lastStored) return;
        const std::optional<Json> save = ReadCommittedSave(test.host.dataFolder);
        if (!save || *save != ParseJson(stored)) return;
        lastStored = std::move(stored);
        Say(SAID_SAVED, DumpJson(*save));
    }

    const Playtest& test;
    std::string told;
    std::string lastStored;
    bool hasToldLoaded = false;
};

/// A player who takes the lessons, then plays matches, researches what it can pay for and claims its milestones.
class LifelongPlayer {
public:
    LifelongPlayer(Playtest& test, Player& player)
        : test(test),
          player(player),
          pupil(test, player, Temper::Keen),
          mechanic(test, player),
          random(test.options.seed) {}

    void Live() {
        pupil.Start();
        while (test.clock.Seconds() < LONGEST_LIFE) {
            const UIManager& ui = *Game().ui;
            if (pupil.TutorialsDone() == TUTORIALS && ui.currentState == GameState::GameState_Count) {
                // Not the lessons' hurry: the garage that comes is to be looked at before Play.
                test.Wait(0.1);
            } else if (pupil.TutorialsDone() < TUTORIALS || ui.currentState != GameState::MainMenu) {
                pupil.Step();
            } else if (ui.currentPopupState != PopupState::None &&
                       ui.currentPopupState != PopupState::PopupState_Count) {
                // Closes it.
                pupil.Step();
            } else if (!ui.popupQueues.empty() || ui.popupOverlay->IsActive() ||
                       !Player::CanTap(Player::Find("buttonPlay"))) {
                test.Wait(0.1);
            } else if (random() % 3 == 0 || !(TryToResearch() || TryToClaim())) {
                // Play, once it has been there long enough to be seen.
                pupil.Step();
            }
        }
    }

private:
    GameManager& Game() const { return GameOf(test); }

    bool TryToResearch() {
        const UserData& user = *Game().userData;
        const int scrap = user.currencyInventories.at(static_cast<size_t>(CurrencyType::ScrapMaterials)).count;
        for (const GarageInventoryData& blueprint :
             user.garageInventories.at(static_cast<size_t>(GarageInventoryType::Blueprint)).data) {
            if (blueprint.count == 0 || Game().db->GetPartsDb(blueprint.id).material > scrap) continue;
            const std::string id = blueprint.id;
            mechanic.OpenTab(GarageState::Research);
            mechanic.Research(id);
            player.Tap("collectButton");
            WaitForNoPopup(test);
            mechanic.OpenTab(GarageState::MainMenu);
            return true;
        }
        return false;
    }

    bool TryToClaim() {
        const MilestoneManager& milestones = *Game().milestoneManager;
        for (int milestone = 0; milestone < milestones.GetCurrentMilestones(); ++milestone) {
            if (milestones.GetClaimedState(milestone)) continue;
            player.Tap("btnMilestoneTrophy");
            mechanic.OpenReward(milestone);
            player.Tap("rootButtonClaim");
            WaitForPopup(test, PopupState::TrophyMilestone);
            player.Tap("RewardsMilestonePopup/closeButton");
            WaitForNoPopup(test);
            return true;
        }
        return false;
    }

    static constexpr int TUTORIALS = static_cast<int>(TutorialEvent::TutorialEvent_Count);

    Playtest& test;
    Player& player;
    Pupil pupil;
    Mechanic mechanic;
    std::mt19937_64 random;
};

/// The game that the kill-nine scenario kills: on the data folder that it is given, it plays on until it is killed.
void LiveUntilKilled(Playtest& test, Player& player) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    test.playsTutorials = true;
    Witness witness(test);
    test.afterFrame = [&] { witness.AfterFrame(); };
    LifelongPlayer(test, player).Live();
}

GB_SCENARIO("kill-nine-life", LiveUntilKilled);

}  // namespace
}  // namespace gb
