/*
 * Puts a simulated device through alerts, cloud saves, reminders and mail, and judges it by what
 * comes out: the messages sent, the links opened and the reminders still scheduled. Replies to the
 * cloud calls arrive only while frames run. Reopen plays the part of a restart, after which stored
 * things must still be there.
 */
#include "engine/input/Input.h"
#include "platform/desktop/AlertDialog.h"
#include "platform/desktop/DataFolder.h"
#include "support/DeviceTest.h"

namespace gb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using DesktopTwin = DeviceTest;

void PressEscape() {
    Input::Send(KeyEvent{Key::Escape, true});
    Input::Send(KeyEvent{Key::Escape, false});
}

TEST_F(DesktopTwin, EscapeClosesAlertsOneByOneAndThenIsTheBackButton) {
    device->ShowAlert("One", "first");
    device->ShowAlert("Two", "second");
    for (int i = 0; i < 3; ++i) {
        // A frame passes before each press. Two alerts meet three presses, so the third finds none
        // to close and is reported as the back button.
        Run(1);
        PressEscape();
    }
    Run(1);
    EXPECT_THAT(messages, ElementsAre("OnNativeAlertClicked 1", "OnNativeAlertClicked 1", "OnBackButtonPressed 1"));
}

TEST_F(DesktopTwin, CloudSaveNeedsAPlayerAndOutlastsARestart) {
    device->SignInToPlatformService(false);
    device->WriteCloudSave("slot", "lost", "");
    EXPECT_TRUE(messages.empty());
    Frames();
    // The first pass loads before anything is stored and then writes. The second only loads, so
    // the "kept" in its answer must have come through the restart; "lost", written without a
    // player, must not turn up.
    for (const bool writes : {true, false}) {
        Reopen({.platformPlayerId = "pat"});
        device->SignInToPlatformService(true);
        device->LoadCloudSave("slot");
        if (writes) device->WriteCloudSave("slot", "kept", "");
        Frames();
    }
    EXPECT_THAT(messages,
                ElementsAre("OnPlatformServiceSignedIn 0", HasSubstr(R"({"type":0,)"), "OnPlatformServiceSignedIn pat",
                            HasSubstr(R"({"type":5,)"), HasSubstr(R"({"type":2,)"), "OnPlatformServiceSignedIn pat",
                            R"(OnGoogleCloudSaveFinished {"type":6,"data":"kept"})"));
}

TEST_F(DesktopTwin, ReminderThatCameDueWhileClosedStartsTheGame) {
    device->ScheduleLocalNotifications({{7, 8, 9}, {"a", "b", "c"}, {"", "", ""}, {10, 20, 900}, {1, 2, 3}}, 0);
    // That leaves the first, due at 10 and so within the 60 that the clock moves, and the third,
    // which at 900 must still be waiting after the restart.
    device->CancelLocalNotification(2);
    clock.Advance(60);
    Reopen({.remindersStartGame = true});
    EXPECT_EQ(device->LaunchedFromLocalNotificationType(), 7);
    ASSERT_EQ(device->Reminders().Scheduled().size(), 1u);
    EXPECT_EQ(device->Reminders().Scheduled()[0].title, "c");
}

TEST_F(DesktopTwin, MailTextCannotAddFieldsOfItsOwn) {
    device->SendSupportMail("Hi&bcc=x@y", "$(a)\n", "help@gearbout.example");
    // The `&` and `=` of the subject come out as %26 and %3D, so the bcc stays part of the
    // subject's text.
    EXPECT_THAT(opened, ElementsAre("mailto:help@gearbout.example?subject=Hi%26bcc%3Dx@y&body=%24%28a%29%0A"));
}

TEST_F(DesktopTwin, DataFolderIsHeldByOneGameAtATime) {
    {
        const DataFolder first(folder.Path());
        EXPECT_THAT([&] { DataFolder second(folder.Path()); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    }
    // The holder has gone out of scope by now, which frees the folder.
    EXPECT_NO_THROW(DataFolder{folder.Path()});
    EXPECT_THROW(DataFolder{folder.Path() / "preferences.db" / "below"}, std::runtime_error);
}

}  // namespace
}  // namespace gb
