/*
 * Exercises how the game starts, recovers and resumes with damaged saves, broken bundles, a
 * stopped server or time spent in the background. Most tests arrange the trouble in the
 * preferences, the bundle folder or the local server, start the game and look at the user data,
 * popups and alerts. PrepareGame serves where the trouble must be in place before the start, while
 * KillGame and QuitGame end a run so that the next Boot works from what was stored. The last test
 * needs no game and calls the migration directly.
 */
#include "app/ShellTest.h"
#include "app/bundles/AssetUtil.h"
#include "app/device/HapticManager.h"
#include "app/popups/NoInternetPopup.h"
#include "app/time/TimeManager.h"
#include "engine/core/Files.h"
#include "localserver/LocalServer.h"

namespace gb {

namespace {

using StartUp = ShellTest;

TEST_F(StartUp, ADamagedSaveIsKeptAsideAndTheLastGoodOneLoaded) {
    Boot();
    User().playerPoint = 77;
    test.Game().Save();
    // The text breaks off inside a string, so it cannot be parsed as JSON.
    Stored().SetString("userData", R"({"playerPoint": "tor)");
    Stored().Flush();
    // The damaged text was flushed first, so it outlives the kill. A quit could give the game a
    // chance to save good data over it.
    test.KillGame();

    Boot();
    EXPECT_EQ(User().playerPoint, 77);
    EXPECT_FALSE(User().isFirstTime);
    EXPECT_EQ(Stored().GetString("userData.damaged1"), R"({"playerPoint": "tor)");
    EXPECT_TRUE(IsAlertShown());
}

TEST_F(StartUp, WithNoGoodCopyANewGameBeginsAndNothingIsOverwritten) {
    test.PrepareGame();
    // This is valid JSON but an array, so it parses and still cannot be a user record.
    Stored().SetString("userData", "[1]");
    Stored().SetString("userData.damaged1", "older");
    Boot();
    test.Game().Save();
    EXPECT_TRUE(User().isFirstTime);
    EXPECT_TRUE(IsAlertShown());
    EXPECT_EQ(Stored().GetString("userData.damaged1"), "older");
    // The first name is taken, so the unreadable text goes under the next number and the older
    // copy stays.
    EXPECT_EQ(Stored().GetString("userData.damaged2"), "[1]");
}

TEST_F(StartUp, AFirstRunClosedAtAnyMomentStillGetsItsRobot) {
    test.StartGame();
    test.Background(1);
    EXPECT_FALSE(Stored().Contains("userData")) << "nothing is saved before the save is loaded";
    // The quit has to fall between the loaded save and the ready game. The assertion below fails
    // if that gap was missed, since the test would then prove nothing.
    test.WaitFor("the save to be loaded", [&] { return test.Game().initialized; });
    ASSERT_FALSE(test.Game().gameReady);
    test.QuitGame();

    Boot();
    EXPECT_FALSE(User().isFirstTime);
    ASSERT_EQ(User().ownedBots.size(), 1u);
    EXPECT_EQ(User().ownedBots[0]->id, "B01");
}

TEST_F(StartUp, ABrokenBundleIsCopiedAgain) {
    Boot();
    const std::string database = AssetUtil::GetBundlePath("db");
    const std::string whole = ReadFile(database);
    test.QuitGame();
    WriteFile(database, whole.substr(0, whole.size() / 2));
    Boot();
    EXPECT_EQ(ReadFile(database), whole);
}

TEST_F(StartUp, ADatabaseThatCannotBeLoadedIsExplainedAndEndsTheGame) {
    test.PrepareGame();
    // This turns the path of the bundle into a folder with something in it, which can neither be
    // read as a file nor cleared by a plain remove.
    std::filesystem::create_directories(AssetUtil::GetBundlePath("db") + "/in the way");
    test.ExpectError("db");
    test.ExpectError("database");
    test.StartGame();
    test.WaitFor("an alert", [&] { return IsAlertShown(); });
    player.Tap("okButton");
    test.WaitFor("the game to end", [] { return Engine::Instance().IsQuitRequested(); });
    EXPECT_FALSE(test.Game().gameReady);
}

TEST_F(StartUp, RetryIsOfferedUntilTheServerIsBack) {
    test.PrepareGame();
    test.Host().Server()->Stop();
    test.StartGame();
    test.WaitFor("the popup", [&] { return test.Game().noInternetPopup.Get(); });
    // The handle turns false when its popup is destroyed, which is how a later popup is told from
    // this one.
    const Handle<NoInternetPopup> first = test.Game().noInternetPopup;
    test.Wait(1);

    test.isOnline = false;
    player.Tap("retryButton");
    test.Wait(1);
    EXPECT_TRUE(first) << "Retry does nothing without a network";

    test.isOnline = true;
    player.Tap("retryButton");
    test.WaitFor("another popup", [&] { return !first && test.Game().noInternetPopup; });
    test.Wait(1);
    test.Host().Server()->Start();
    player.Tap("retryButton");
    WaitUntilReady();
}

TEST_F(StartUp, RetryFinishesAStartWhoseTimeRequestFailed) {
    test.StartGame();
    // Once a screen exists the start is under way, so stopping the server here fails a later
    // request and not the first one.
    test.WaitFor("the loading screen", [&] { return static_cast<bool>(Ui().currentUI); });
    test.Host().Server()->Stop();
    WaitFor(PopupState::NoInternet);
    player.Tap("retryButton");
    // Without this wait the next one would be met at once by the old popup, before the retry had
    // failed.
    test.WaitFor("the popup to close", [&] { return !Ui().IsPopupShown(); });
    WaitFor(PopupState::NoInternet);
    ASSERT_FALSE(test.Game().gameReady);

    test.Host().Server()->Start();
    player.Tap("retryButton");
    WaitUntilReady();
    EXPECT_TRUE(Game().time->synced);
}

TEST_F(StartUp, ComingBackMeasuresTheTimeAway) {
    BootToLevels();
    EXPECT_EQ(Game().time->offlineDeltaTime, 0);
    test.Background(90);
    // Going to the background must have written the save, with the moment the player left.
    EXPECT_THAT(Stored().GetString("userData"), testing::HasSubstr(std::to_string(User().lastPlayedTime)));
    test.WaitFor("the clock", [&] { return Game().time->synced; });
    // The time away is in milliseconds: 90 seconds are 90,000, give or take half a second.
    EXPECT_NEAR(Game().time->offlineDeltaTime, 90'000, 500);
    WaitForNoPopup();
}

TEST_F(StartUp, PulsesAreSpacedByFixedStepsUnlessBypassed) {
    BootToLevels();
    test.pulses = 0;
    HapticManager& haptic = *Game().haptic;
    haptic.LightHaptic();
    test.Wait(0.05);
    haptic.LightHaptic();
    // The second pulse came 0.05 seconds after the first and was dropped.
    EXPECT_EQ(test.pulses, 1);
    haptic.LightHaptic(true);
    haptic.HardHaptic();
    test.Wait(0.1);
    haptic.LightHaptic();
    // To the first pulse come the bypassed one, the hard one, and the light one that waited 0.1
    // seconds: four.
    EXPECT_EQ(test.pulses, 4);
}

// Each entry holds its flags and then its hash. The init callback builds three slots with hashes 1
// to 3 and no flags, and the second callback copies the flags where the hashes agree and says
// whether they did.
TEST(MigrateOldData, CarriesValuesOverByNameOnlyWhenTheLengthChanged) {
    const auto migrated = [](std::vector<TutorialData> saved) {
        const auto init = [&](int) { saved = {{0, 1}, {0, 2}, {0, 3}}; };
        GameManager::MigrateOldData(saved, 3, init, [&](const TutorialData& old, int slot) {
            if (old.hashString == saved[slot].hashString) saved[slot].flags = old.flags;
            return old.hashString == saved[slot].hashString;
        });
        return std::vector{saved[0].flags, saved[1].flags, saved[2].flags};
    };
    // Two saved entries do not make three, so the list is rebuilt: hash 3 brings its 30 to the
    // third slot, and hash 9 finds no slot and is dropped.
    EXPECT_THAT(migrated({{30, 3}, {90, 9}}), testing::ElementsAre(0, 0, 30));
    // Three entries already fit, so they stay as saved, even in another order.
    EXPECT_THAT(migrated({{30, 3}, {20, 2}, {10, 1}}), testing::ElementsAre(30, 20, 10));
}

}  // namespace

}  // namespace gb
