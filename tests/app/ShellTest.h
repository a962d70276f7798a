/*
 * Runs the whole game inside a Playtest and gives tests short waits and accessors for it. Boot
 * starts the game and returns once it is ready; the waits then hold a test until a screen or popup
 * state is reached. The accessors go through the Playtest on each call, so they also work after a
 * test has ended one run and booted another.
 */
#pragma once

#include <gmock/gmock.h>

#include "app/GameManager.h"
#include "app/GameSupport.h"
#include "app/Main.h"
#include "app/native/NativeWrapper.h"
#include "app/ui/UIManager.h"
#include "engine/assets/Preferences.h"
#include "playtest/driver/Player.h"
#include "playtest/driver/Playtest.h"

namespace gb {

/// The whole game on its built-in server, not yet started.
class ShellTest : public testing::Test {
public:
    // An error left over at the end fails the test, even if each check in its body held.
    ~ShellTest() override { EXPECT_THAT(test.Errors(), testing::IsEmpty()); }

protected:
    void Boot() {
        test.StartGame();
        WaitUntilReady();
    }

    void WaitUntilReady() {
        test.WaitFor("the game to be ready", [&] { return test.Game().gameReady; });
    }

    /// Boots to the plainest screen there is.
    void BootToLevels() {
        Boot();
        Ui().ChangeState(GameState::LevelMenu);
        WaitFor(GameState::LevelMenu);
    }

    void WaitFor(GameState state) {
        test.WaitFor(EnumName(state), [&] { return Ui().currentState == state; });
    }
    void WaitFor(PopupState state) {
        test.WaitFor(EnumName(state), [&] { return Ui().currentPopupState == state; });
    }
    void WaitForNoPopup() {
        // Both conditions count, since an overlay that is still active would lie over whatever the
        // test taps next.
        test.WaitFor("the popups to close", [&] { return Ui().popupQueues.empty() && !Ui().popupOverlay->IsActive(); });
    }

    GameManager& Game() const { return *test.Game().gameManager; }
    UIManager& Ui() const { return *Game().ui; }
    UserData& User() const { return test.Game().userData; }
    bool IsAlertShown() const { return test.Game().gameSupport->nativeWrapper->IsShowingNativeAlert(); }
    static Preferences& Stored() { return Preferences::Instance(); }

    // Declared before the player, which is built from it.
    Playtest test{{}};
    Player player{test};
};

}  // namespace gb
