/*
 * Drives the interface of a booted game through its own calls and simulated taps, and checks which
 * screen, popups and floating texts are left once time has passed. The fixture boots to the level
 * menu for each test, and its helpers queue a popup and wait until it shows, so that a test goes
 * on from a settled state. Handles taken before a change tell afterwards whether the same object
 * survived it, since they turn false when the object is gone.
 */
#include "app/ShellTest.h"
#include "app/audio/AudioManager.h"
#include "app/framework/Orvel.h"
#include "app/popups/GeneralPopup.h"
#include "app/popups/SettingPopup.h"
#include "app/popups/SettingSwitch.h"
#include "app/ui/FloatingText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace gb {

namespace {

class Screens : public ShellTest {
protected:
    Screens() { BootToLevels(); }

    Handle<OrvelUI> OpenSettings() {
        Ui().QueuePopup(PopupState::Setting);
        WaitFor(PopupState::Setting);
        return Ui().currentPopup.script;
    }

    // The one action given to the popup pops it again; the tests set it off by tapping okButton.
    void OpenGeneralFirst(bool stacked) {
        Ui().QueuePopupFirst(PopupState::General, stacked, {Action([&] { Ui().PopPopup(); })});
        WaitFor(PopupState::General);
    }

    // Holds when the popup is the very next sibling after the overlay, so that nothing stands
    // between the two and the popups beneath come before the overlay.
    bool IsRightOverTheOverlay(const OrvelUI* popup) const {
        return popup->Object()->SiblingIndex() == Ui().popupOverlay->SiblingIndex() + 1;
    }

    // Finished texts stay in the scene to be used again, so those that are not live are left out
    // of the count.
    std::vector<FloatingText*> FloatingTexts() const {
        std::vector<FloatingText*> texts = Scene::Root().GetAllInChildren<FloatingText>();
        std::erase_if(texts, [](FloatingText* text) { return !text->IsLive(); });
        return texts;
    }
};

TEST_F(Screens, OfOverlappingChangesTheLastWinsAndOneScreenIsLeft) {
    // The second change comes 0 to 5 frames after the first, to meet it at different stages of its
    // work.
    for (int framesApart = 0; framesApart < 6; ++framesApart) {
        const Handle<OrvelUI> before = Ui().currentUI.script;
        Ui().ChangeState(GameState::LoadingScreen, {false});
        for (int i = 0; i < framesApart; ++i) test.Step();
        Ui().ChangeState(GameState::LevelMenu);
        test.WaitFor("a screen", [&] { return Ui().currentState != GameState::GameState_Count; });
        EXPECT_EQ(Ui().currentState, GameState::LevelMenu) << framesApart;
        // Gives the overtaken change time to finish late; without this wait, a loading screen that
        // turned up after the menu would go unnoticed.
        test.Wait(0.5);
        EXPECT_EQ(Ui().currentUI.stateName, "LevelMenu") << framesApart;
        EXPECT_EQ(Ui().gameUIContainer->ChildCount(), 1);
        EXPECT_FALSE(before);
    }
}

TEST_F(Screens, PopupsTakeTurnsAndEachIsQueuedOnce) {
    OpenSettings();
    Ui().QueuePopup(PopupState::General, {Action([&] { Ui().PopPopup(); })});
    // Both popups are in the queue by now, so these two calls must add nothing: one Escape and one
    // tap later the queue has to be empty.
    Ui().QueuePopup(PopupState::Setting);
    Ui().QueuePopupFirst(PopupState::General, true);
    test.Wait(1);
    EXPECT_EQ(Ui().currentPopupState, PopupState::Setting);

    // Checked after each frame while Settings gives way to General, so that the overlay does not
    // flicker between them. The check is taken off before the last popup closes.
    test.afterFrame = [&] { EXPECT_TRUE(Ui().popupOverlay->IsActive()); };
    player.PressKey(Key::Escape);
    WaitFor(PopupState::General);
    test.afterFrame = nullptr;
    player.Tap("okButton");
    WaitForNoPopup();
    EXPECT_EQ(Ui().currentPopupState, PopupState::PopupState_Count);
    // With the queue empty, popping is an error that the caller hears of.
    EXPECT_THROW(Ui().PopPopup(), std::out_of_range);
}

TEST_F(Screens, AStackedPopupKeepsTheOneBelowAndAnUnstackedOneReplacesIt) {
    const Handle<OrvelUI> settings = OpenSettings();
    OpenGeneralFirst(true);
    EXPECT_TRUE(IsRightOverTheOverlay(Ui().currentPopup.script));
    // The close button belongs to the settings, which now lie beneath the overlay and must not
    // take taps.
    EXPECT_FALSE(Player::CanTap(Player::Find("buttonClose")));
    player.Tap("okButton");
    WaitFor(PopupState::Setting);
    EXPECT_EQ(Ui().currentPopup.script.Get(), settings.Get());
    EXPECT_TRUE(IsRightOverTheOverlay(settings));

    OpenGeneralFirst(false);
    // The popup itself is destroyed but its entry stays in the queue, which is why Settings comes
    // up again below, as a new object.
    EXPECT_FALSE(settings);
    player.Tap("okButton");
    WaitFor(PopupState::Setting);
}

TEST_F(Screens, AHeldPopupGoesWhenItsEntryDoes) {
    const Handle<OrvelUI> settings = OpenSettings();
    OpenGeneralFirst(true);
    // Two pops with no frame between them: the first takes General, the second the entry of the
    // settings still held beneath it, which must not be left behind without an entry.
    Ui().PopPopup();
    Ui().PopPopup();
    WaitForNoPopup();
    EXPECT_FALSE(settings);
}

TEST_F(Screens, SettingsAreHeardAtOnceAndOutliveTheRun) {
    OpenSettings();
    const SettingPopup& popup = *Ui().CurrentPopup<SettingPopup>();
    // Tapping buttonOn switches a setting off and buttonOff switches it on, so bgm ends off and
    // notif, tapped twice, ends on.
    player.Tap(popup.bgm->buttonOn.Get());
    player.Tap(popup.notif->buttonOn.Get());
    player.Tap(popup.notif->buttonOff.Get());
    player.Tap(popup.joystick->buttonOn.Get());
    EXPECT_FALSE(Orvel::Audio().IsAudioEnabled(GameAudioType::BGM));
    EXPECT_TRUE(Orvel::Audio().IsAudioEnabled(GameAudioType::SFX));
    player.Tap(popup.buttonEditName.Get());
    player.Type(" One");
    player.Tap(popup.buttonClose.Get());
    WaitForNoPopup();

    // After a new boot the values can come from nothing but what was saved, so the user is fetched
    // anew.
    test.QuitGame();
    Boot();
    const UserSetting& kept = User().userSetting;
    EXPECT_EQ(kept.displayName, "Player One");
    EXPECT_TRUE(!kept.bgmOn && kept.sfxOn && kept.notifOn);
    EXPECT_EQ(kept.joystickMode, JoystickMode::Static);
}

TEST_F(Screens, AFloatingTextWaitsRisesAndIsReusedAfresh) {
    // The last argument holds the text back for half a second: nothing shows at 0.4 s, and by 1.6
    // s it has risen past 50.
    Ui().ShowFloatingText("first", {0, 0}, nullptr, 100, 40, 0.5f);
    test.Wait(0.4);
    EXPECT_THAT(FloatingTexts(), testing::IsEmpty());
    test.Wait(1.2);
    ASSERT_EQ(FloatingTexts().size(), 1u);
    const Handle<Text> first = FloatingTexts()[0]->text;
    EXPECT_GT(first->Object()->LocalPosition().y, 50);

    // Ten calls give ten live texts only if the object of the first text, now reading "later", is
    // not hidden by the end of its earlier flight.
    for (int i = 0; i < 10; ++i) Ui().ShowFloatingText("later", {0, 0}, nullptr, 100, 40, 0);
    test.Wait(1);
    EXPECT_EQ(FloatingTexts().size(), 10u) << "the first flight's end must not hide its successor";
    EXPECT_EQ(first->text, "later");
    test.Wait(0.8);
    EXPECT_THAT(FloatingTexts(), testing::IsEmpty());
}

TEST_F(Screens, TheTickerCountsUpToItsTarget) {
    Text* text = SceneObject::Create("Count")->Add<Text>();
    Ui().StartRoutine(Ui().NumberTicker(text, 100, 2000, 1));
    EXPECT_EQ(text->text, "100");
    test.Wait(0.25);
    // A quarter of the way from 100 to 2000 is 100 + 1900 / 4 = 575. The number is still below
    // 1,000 here, so stoi meets no comma at which it would stop short.
    EXPECT_NEAR(std::stoi(text->text), 575, 40);
    test.Wait(1);
    EXPECT_EQ(text->text, "2,000");
}

}  // namespace

}  // namespace gb
