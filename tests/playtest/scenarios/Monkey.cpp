#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/GameManager.h"
#include "app/Main.h"
#include "app/db/DBManager.h"
#include "app/db/DBRecords.h"
#include "app/ui/UIManager.h"
#include "battle/match/OfflineMatchManager.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "garage/inventory/InventoryManager.h"
#include "localserver/LocalServer.h"
#include "platform/desktop/Overlay.h"
#include "playtest/driver/Fighter.h"
#include "playtest/driver/Player.h"
#include "playtest/driver/Playtest.h"
#include "playtest/driver/Scenario.h"
#include "playtest/scenarios/Shell.h"
#include "playtest/scenarios/WholeMatch.h"

namespace gb {
namespace {

/// Of the clock: a screen on which nothing can be tapped, and which does not change, is stuck after this long.
constexpr double STUCK_SECONDS = 90;
/// Of the clock: how often the stuck check looks.
constexpr double LOOK_EVERY = 0.5;
/// Frames of mischief between two walks back to the garage.
constexpr int FRAMES_BETWEEN_WALKS_HOME = 6000;
/// Of the clock: the longest walk back to the garage, a whole match included.
constexpr double WALK_HOME_SECONDS = 900;

/// What closes or answers a popup, an alert or a result screen, in the order that a player tries them.
constexpr const char* WAYS_OUT[] = {"retryButton",     "okButton",      "btnContinue", "closeResultButton",
                                    "rootButtonClaim", "collectButton", "closeButton", "buttonClose",
                                    "confirmButton",   "cancelButton"};

/// Whatever a restless player can do to the game, at random: taps, drags, keys, the back key, typing, leaving the
/// game for a while, losing the connection, and the server going down and up again. Between bouts, and at the end,
/// a sensible player must be able to get back to the garage, and at the end win or lose a whole match.
class Monkey {
public:
    Monkey(Playtest& test, Player& player) : test(test), player(player), random(test.options.seed) {}

    void Play() {
        const bool isLateSave = test.options.seed % 2 == 0;
        test.StartGame();
        WaitForScreen(test, GameState::MainMenu, 120);
        if (isLateSave) PrepareLateSave();
        test.afterFrame = [this] { AfterFrame(); };

        const int wanted = test.options.count.value_or(3000);
        for (int nextWalk = FRAMES_BETWEEN_WALKS_HOME; mischief < wanted;) {
            isMischief = true;
            Act();
            isMischief = false;
            if (mischief >= nextWalk) {
                WalkHome();
                nextWalk = mischief + FRAMES_BETWEEN_WALKS_HOME;
            }
        }
        WalkHome();
        PlayWholeMatch(test, player);
        test.afterFrame = nullptr;

        test.report["late_save"] = isLateSave;
        test.report["frames"] = mischief;
        test.report["walks_home"] = walksHome;
        test.report["screens_seen"] = screensSeen;
        test.report["acts"] = acts;
    }

private:
    GameManager& Game() const { return GameOf(test); }
    UIManager& Ui() const { return *Game().ui; }
    double Uniform(double low, double high) { return std::uniform_real_distribution(low, high)(random); }
    int Draw(int count) { return static_cast<int>(random() % static_cast<uint64_t>(count)); }
    Vec2 AnyPoint() { return {Uniform(0, test.options.size.x), Uniform(0, test.options.size.y)}; }

    /// Far into the game: every part and blueprint, plenty of scrap, and trophies well up the road. Set here, then
    /// saved and started afresh, as a player who has played for weeks would find it.
    void PrepareLateSave() {
        InventoryManager& inventory = *Game().inventory;
        for (const PartsDB& part : Game().db->GetAllPartsDb()) {
            inventory.AddToInventory(GarageInventoryType::Part, part.partsId, 1 + Draw(3), false);
            inventory.AddToInventory(GarageInventoryType::Blueprint, part.partsId, 1, true);
        }
        inventory.AddToCurrency(CurrencyType::ScrapMaterials, 5000 + Draw(50000));
        inventory.AddToCurrency(CurrencyType::Trophy, 300 + Draw(3000));
        test.QuitGame();
        test.StartGame();
        WaitForScreen(test, GameState::MainMenu, 120);
    }

    void AfterFrame() {
        if (isMischief) ++mischief;
        if (test.clock.Seconds() < nextLook) return;
        nextLook = test.clock.Seconds() + LOOK_EVERY;
        MendWhenDue();
        LookForStuck();
    }

    std::string Screen() const {
        if (!test.Host().Game() || !test.Game().gameManager || !Game().ui) return "starting";
        return EnumName(Ui().currentState) + "/" + EnumName(Ui().currentPopupState);
    }

    static std::vector<Button*> TappableButtons() {
        std::vector<Button*> found;
        for (Button* button : Scene::Root().GetAllInChildren<Button>()) {
            if (button->IsLive() && Player::CanTap(button->Object())) found.push_back(button);
        }
        return found;
    }

    /// Stuck: the network is whole, nothing can be tapped, no match is being played, and the screen stays the same.
    void LookForStuck() {
        const std::string screen = Screen();
        screensSeen.insert(screen);
        const bool isPlaying = test.Host().Game() && test.Game().gameManager &&
                               Game().offlineMatchManager->currentMatchState == OfflineMatchState::Playing;
        if (screen != lastScreen || isPlaying || !TappableButtons().empty() || IsBroken()) {
            lastScreen = screen;
            lastChange = test.clock.Seconds();
        }
        test.Check(test.clock.Seconds() - lastChange < STUCK_SECONDS,
                   fmt::format("the screen {} changes or takes a tap within {} s", screen, STUCK_SECONDS));
    }

    bool IsBroken() const { return !test.isOnline || !test.Host().Server()->IsRunning(); }

    void MendWhenDue() {
        if (onlineAgainAt && test.clock.Seconds() >= *onlineAgainAt) {
            test.isOnline = true;
            onlineAgainAt.reset();
        }
        if (serverAgainAt && test.clock.Seconds() >= *serverAgainAt) {
            test.Host().Server()->Start();
            serverAgainAt.reset();
        }
    }

    void Mend() {
        if (onlineAgainAt) onlineAgainAt = test.clock.Seconds();
        if (serverAgainAt) serverAgainAt = test.clock.Seconds();
        MendWhenDue();
    }

    void Act() {
        struct Mischief {
            int weight;
            const char* name;
            void (Monkey::*act)();
        };
        static constexpr Mischief MISCHIEF[] = {{30, "button", &Monkey::TapAButton},
                                                {20, "tap", &Monkey::TapAnywhere},
                                                {8, "drag", &Monkey::Drag},
                                                {4, "two fingers", &Monkey::TwoFingers},
                                                {12, "key", &Monkey::HoldAKey},
                                                {8, "back", &Monkey::PressBack},
                                                {3, "text", &Monkey::TypeSomething},
                                                {3, "pause", &Monkey::LeaveForAWhile},
                                                {3, "offline", &Monkey::LoseTheConnection},
                                                {2, "server", &Monkey::RestartTheServer},
                                                {7, "idle", &Monkey::Idle}};
        int roll = Draw(100);
        for (const Mischief& mischief : MISCHIEF) {
            roll -= mischief.weight;
            if (roll >= 0) continue;
            ++acts[mischief.name];
            return (this->*mischief.act)();
        }
    }

    void TapAButton() {
        const std::vector<Button*> buttons = TappableButtons();
        if (buttons.empty()) return TapAnywhere();
        player.TapAt(Player::CenterOf(buttons[Draw(static_cast<int>(buttons.size()))]->Object()));
    }

    void TapAnywhere() {
        player.Press(AnyPoint());
        test.Wait(Draw(3) ? 0.05 : Uniform(0.1, 1.5));
        player.Release();
    }

    void PressBack() { player.PressKey(Key::Escape); }
    void TypeSomething() { player.Type(Draw(2) ? "Bolt" : "\xc3\xa9\xe2\x82\xac<>'\";--"); }
    void Idle() { test.Wait(Uniform(0.05, 3)); }

    void Drag() { player.Drag(AnyPoint(), AnyPoint(), Uniform(0.05, 1.2)); }

    /// A thumb on the joystick and another on a skill, say, let go in either order.
    void TwoFingers() {
        constexpr int SECOND = 1;
        player.Press(AnyPoint());
        player.Press(AnyPoint(), SECOND);
        player.MoveTo(AnyPoint(), Uniform(0.05, 1));
        player.MoveTo(AnyPoint(), Uniform(0.05, 1), SECOND);
        const int first = Draw(2) ? SECOND : Touch::MOUSE;
        player.Release(first);
        player.Release(SECOND - first);
    }

    void HoldAKey() {
        const Key key = static_cast<Key>(Draw(static_cast<int>(Key::End) + 1));
        Player::HoldKey(key, true);
        test.Wait(Uniform(0.05, 2.5));
        Player::HoldKey(key, false);
        test.Step();
    }

    /// The time away is not held against the screen.
    void LeaveForAWhile() {
        test.Background(Draw(4) ? Uniform(0.5, 20) : Uniform(60, 4000));
        lastChange = test.clock.Seconds();
    }

    void LoseTheConnection() {
        test.isOnline = false;
        onlineAgainAt = test.clock.Seconds() + Uniform(0.5, 40);
    }

    void RestartTheServer() {
        if (serverAgainAt) return;
        test.Host().Server()->Stop();
        serverAgainAt = test.clock.Seconds() + (Draw(3) ? Uniform(0.1, 5) : Uniform(5, 60));
    }

    /// As a player who wants to play again: answers and closes what is shown, or presses back, until the garage.
    void WalkHome() {
        Mend();
        ++walksHome;
        std::optional<Fighter> fighter;
        const double end = test.clock.Seconds() + WALK_HOME_SECONDS;
        for (int tries = 0; !IsHome(); ++tries) {
            test.Check(test.clock.Seconds() < end, "the garage is reached from " + Screen() + " by closing or " +
                                                       "answering what is shown, within " +
                                                       std::to_string(static_cast<int>(WALK_HOME_SECONDS)) + " s");
            if (!test.Host().Game() || !test.Game().gameManager || !Game().ui) {
                test.Step();
            } else if (Game().offlineMatchManager->currentMatchState == OfflineMatchState::Playing) {
                if (!fighter) fighter.emplace(test);
                fighter->Step();
            } else if (SceneObject* way = WayOut()) {
                if (fighter) fighter->Steer(Vec3(0));
                fighter.reset();
                player.TapAt(Player::CenterOf(way));
                test.Wait(0.5);
            } else if (tries % 4 == 3) {
                player.PressKey(Key::Escape);
            } else {
                test.Wait(0.5);
            }
        }
    }

    static SceneObject* WayOut() {
        for (const char* name : WAYS_OUT) {
            if (SceneObject* found = Player::Find(name); Player::CanTap(found)) return found;
        }
        return nullptr;
    }

    bool IsHome() const {
        return test.Host().Game() && test.Game().gameReady && Ui().currentState == GameState::MainMenu &&
               Ui().popupQueues.empty() && !Ui().popupOverlay->IsActive() && !Overlay::Top() &&
               Player::CanTap(Player::Find("buttonPlay"));
    }

    Playtest& test;
    Player& player;
    std::mt19937_64 random;
    bool isMischief = false;
    int mischief = 0;
    int walksHome = 0;
    double nextLook = 0;
    double lastChange = 0;
    std::string lastScreen;
    std::set<std::string> screensSeen;
    std::map<std::string, int> acts;
    std::optional<double> onlineAgainAt;
    std::optional<double> serverAgainAt;
};

void PlayTheMonkey(Playtest& test, Player& player) {
    Monkey(test, player).Play();
}

GB_SCENARIO("monkey", PlayTheMonkey);

}  // namespace
}  // namespace gb
