/*
 * Takes the game through its starts and its lost connections: a new save and its second start, a
 * server that is down or goes away, then the popups and the alert. Each step drives Playtest and
 * Player and throws when the screen or state is not as expected. Boot runs them in a fixed order,
 * because the later ones go on with the game that an earlier one left running.
 */
#include "app/GameSupport.h"
#include "app/framework/Orvel.h"
#include "app/native/NativeWrapper.h"
#include "localserver/LocalServer.h"
#include "online/social/SocialManager.h"
#include "playtest/driver/Scenario.h"
#include "playtest/scenarios/Shell.h"

namespace gb {
namespace {

// Needs a data folder with no save in it, so it has to be the first step.
void StartTwice(Playtest& test) {
    test.StartGame();
    WaitForScreen(test, GameState::LoadingScreen);
    test.Shot("loading");
    WaitUntilReady(test);
    test.Check(test.Game().userData.isFirstTime, "an empty data folder starts a new game");
    // A copy, since the game it came from is gone when the second start is compared with it.
    const std::string account = Orvel::Social().GetNakamaId();
    test.QuitGame();

    test.StartGame();
    WaitUntilReady(test);
    test.Check(!test.Game().userData.isFirstTime, "the second start finds the save");
    test.Check(!account.empty() && Orvel::Social().GetNakamaId() == account, "the second start has the same account");
    test.QuitGame();
}

/// A popup takes no answer while it is still popping up.
void Retry(Playtest& test, Player& player) {
    test.WaitFor("the Retry button", [] { return Player::Find("retryButton"); });
    test.Wait(0.6);
    player.Tap("retryButton");
}

void StartWithTheServerDown(Playtest& test, Player& player) {
    // The host has to exist before its server can be stopped, and the game must not have asked for
    // anything yet.
    test.PrepareGame();
    test.Host().Server()->Stop();
    test.StartGame();
    Retry(test, player);
    const Handle<SceneObject> first = Player::Find("retryButton");
    // The handle turns empty when the first popup's button is destroyed. Without that test the old
    // button, still there just after the tap, would pass for the second popup.
    test.WaitFor("a second popup", [&] { return !first && Player::Find("retryButton"); });
    test.Wait(0.5);
    test.Shot("no-internet");
    test.Check(!test.Game().initialized, "nothing starts without the server");

    test.Host().Server()->Start();
    Retry(test, player);
    WaitUntilReady(test);
    test.QuitGame();
}

void LoseTheServerBeforeItTellsTheTime(Playtest& test, Player& player) {
    test.StartGame();
    test.WaitFor("the connection", [&] { return test.Game().initialized; });
    test.Host().Server()->Stop();
    WaitForPopup(test, PopupState::NoInternet, 60);
    test.Check(!test.Game().gameReady, "the game waits for the server's time");

    test.Host().Server()->Start();
    Retry(test, player);
    WaitUntilReady(test);
    WaitForNoPopup(test);
}

void LoseTheServerInTheBackground(Playtest& test, Player& player) {
    // Starts from the running game of the step before, and leaves it running for the alert and the
    // popups.
    test.Host().Server()->Stop();
    test.Background(5);
    WaitForPopup(test, PopupState::Loading);
    test.Wait(0.5);
    test.Shot("reconnecting");
    WaitForPopup(test, PopupState::NoInternet);
    test.Host().Server()->Start();
    Retry(test, player);
    WaitForNoPopup(test);
    test.Check(Orvel::Social().IsInitialized(), "Retry has reconnected");
}

void ShowAnAlert(Playtest& test, Player& player) {
    NativeWrapper& native = *test.Game().gameSupport->nativeWrapper;
    native.ShowNoInternetPopUp();
    test.Wait(0.5);
    test.Shot("alert");
    player.Tap("okButton");
    test.WaitFor("the alert to close", [&] { return !native.IsShowingNativeAlert(); });
}

void ShowThePopups(Playtest& test, Player& player) {
    UIManager& ui = *GameOf(test).ui;
    ui.QueuePopup(PopupState::Setting);
    // Both are queued at once, and the second is waited for only after the first has been closed.
    // Its action pops it when okButton is tapped.
    ui.QueuePopup(PopupState::General, {Action([&] { ui.PopPopup(); })});
    WaitForPopup(test, PopupState::Setting);
    test.Wait(0.5);
    test.Shot("settings");
    player.Tap("buttonClose");
    WaitForPopup(test, PopupState::General);
    test.Wait(0.5);
    test.Shot("general");
    player.Tap("okButton");
    WaitForNoPopup(test);
}

void Boot(Playtest& test, Player& player) {
    StartTwice(test);
    StartWithTheServerDown(test, player);
    LoseTheServerBeforeItTellsTheTime(test, player);
    LoseTheServerInTheBackground(test, player);
    ShowAnAlert(test, player);
    ShowThePopups(test, player);
}

GB_SCENARIO("boot", Boot);

}  // namespace
}  // namespace gb
