/*
 * Lets scenarios reach the game manager and wait until the shell is in a given state. The waits
 * hand Playtest a condition to test, with a limit in seconds where a caller may need another.
 */
#pragma once

#include "app/GameManager.h"
#include "app/Main.h"
#include "app/ui/UIManager.h"
#include "playtest/driver/Playtest.h"

// What every scenario asks of the shell.
namespace gb {

inline GameManager& GameOf(const Playtest& test) {
    return *test.Game().gameManager;
}

inline void WaitForScreen(Playtest& test, GameState state, double seconds = 30) {
    test.WaitFor("the screen " + EnumName(state), [&] { return GameOf(test).ui->currentState == state; }, seconds);
}

inline void WaitForPopup(Playtest& test, PopupState state, double seconds = 30) {
    test.WaitFor("the popup " + EnumName(state), [&] { return GameOf(test).ui->currentPopupState == state; }, seconds);
}

inline void WaitForNoPopup(Playtest& test) {
    const UIManager& ui = *GameOf(test).ui;
    // Asks for both, so a popup still showing on the overlay counts even when nothing is queued.
    test.WaitFor("the popups to close", [&] { return ui.popupQueues.empty() && !ui.popupOverlay->IsActive(); });
}

inline void WaitUntilReady(Playtest& test) {
    test.WaitFor("the game to be ready", [&] { return test.Game().gameReady; });
}

}  // namespace gb
