/*
 * Checks what reaches the player from outside, such as reminders, pushes and links, and what
 * leaves the game as a share or a support mail. Each test begins at the levels, acts on the game
 * or one of its handlers, and reads the effect from the device's schedule, the alerts, the journal
 * or the list of opened targets.
 */
#include "online/social/SocialManager.h"
#include "platform/desktop/DesktopActivity.h"
#include "services/ServicesTest.h"
#include "services/notifications/NotificationHandler.h"
#include "services/share/ShareHandler.h"

namespace gb {
namespace {

using testing::HasSubstr;

struct Messages : ServicesTest {
    Messages() { BootToLevels(); }

    size_t Reminders() const { return test.Host().Device().Reminders().Scheduled().size(); }
};

TEST_F(Messages, ReminderIdsAreKeptOnceAndTheSettingStopsThem) {
    test.Game().SuspendGame();
    test.Game().SuspendGame();
    // Two suspends leave four reminders, not eight: the second replaces those of the first under
    // the same ids.
    EXPECT_EQ(Reminders(), 4u);
    EXPECT_EQ(Stored().GetString("LocalNotifKey"), R"({"scheduledID":[1,2,3,4]})");
    User().userSetting.notifOn = false;
    test.Game().SuspendGame();
    EXPECT_EQ(Reminders(), 0u);
}

TEST_F(Messages, AStartFromAReminderIsAnnouncedAndTracked) {
    Settings().remindersStartGame = true;
    test.QuitGame();
    // Lets a reminder come due while the game is closed, which is what makes the next boot a start
    // from a reminder.
    test.clock.Advance(3 * 3600);
    Boot();
    EXPECT_EQ(ReadAlert(test, player), "1");
    EXPECT_EQ(Events("analytics", "session_begin").back().at("push_notif_enter"), "True");
}

TEST_F(Messages, PushesComeInOrderAndBadOrRepeatedOnesBlockNothing) {
    // Number 0 is no object, 1 has a gift that is no number and 6 lacks a body, so none of them is
    // shown. Number 3 repeats the content of 2 under a new id and is dropped too. The empty text
    // expected last proves that nothing else is waiting.
    SendPush(test, "0", Json::array());
    SendPush(test, "1", {{"body", "a"}, {"giftID", "g"}, {"gift", "lots"}});
    SendPush(test, "2", {{"body", "b"}, {"url", "https://x"}});
    SendPush(test, "3", {{"body", "b"}, {"url", "https://x"}});
    SendPush(test, "4", {{"body", "c"}, {"origin", "helpshift"}});
    SendPush(test, "5", {{"body", "d"}, {"giftID", "g"}, {"gift", 7}, {"url", "u"}});
    SendPush(test, "6", {{"title", "no body"}});
    for (const char* expected : {"Subtitle:  Body: b Type: Received Push Notif Type URL https://x",
                                 "Subtitle:  Body: c Received Push Notif Type Helpshift Support",
                                 "Subtitle:  Body: d Received Push Notif Type Gift 7 Url u", ""}) {
        EXPECT_EQ(ReadAlert(test, player), expected);
    }
}

TEST_F(Messages, OnlyWebLinksAreOpened) {
    // The scheme is compared whole and without regard to case: "httpx" fails and "HTTPS" passes.
    // The game's own scheme is handled inside the game and opens nothing.
    for (const char* link : {"file:///etc/passwd", "/bin/sh", "javascript:1", "httpx://a", "HTTPS://a", "http://b",
                             "orvel://openStore/1"}) {
        Support().notificationHandler->ParseDeepLinkData(link, true);
    }
    EXPECT_THAT(test.opened, testing::ElementsAre("HTTPS://a", "http://b"));
    EXPECT_EQ(ReadAlert(test, player), "Opening Store from push notifications");
}

TEST_F(Messages, APauseDuringAShareIsNoSuspend) {
    Support().shareHandler->ShareLink("Look", "https://x");
    test.Background(1);
    // A share excuses one pause only; the second one below ends the session as usual.
    EXPECT_THAT(Events("analytics", "session_end"), testing::IsEmpty());
    test.Step();
    test.Background(1);
    EXPECT_EQ(Events("analytics", "session_end").size(), 1u);
}

TEST_F(Messages, ASupportMailNamesTheAccountButNotItsCredential) {
    Support().shareHandler->SendSupportMail();
    // The mail is opened as a link, so its text is percent-encoded: "%20%3D%20" is " = ".
    EXPECT_THAT(test.opened.at(0), HasSubstr("NakamaID%20%3D%20" + Orvel::Social().GetNakamaId()));
    EXPECT_THAT(test.opened[0], testing::Not(HasSubstr(Orvel::Social().deviceId)));
}

}  // namespace
}  // namespace gb
