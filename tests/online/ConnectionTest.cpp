/*
 * Checks the connection to the server under trouble: expired sessions, a stopped server, refused
 * calls, overlapping sign-ins and no internet. It also covers the web view and the reader behind
 * it. The fixture boots the game, and its Await keeps the game running until a task is done, timed
 * by the test clock. Tests stop and start the local server between calls, and a second
 * SocialManager with its own device id plays another player.
 */
#include "app/ShellTest.h"
#include "app/framework/Orvel.h"
#include "localserver/LocalServer.h"
#include "online/queries/OnlineHandler.h"
#include "online/social/SocialManager.h"
#include "online/webview/WebPage.h"
#include "protocol/serverapi.pb.h"
#include "support/FileServer.h"

namespace gb {
namespace {

using enum SocialStatusCode;

struct Connection : ShellTest {
    Connection() { BootToLevels(); }

    template <class T>
    T Await(Task<T> task) {
        const double start = test.clock.Seconds();
        test.WaitFor("the answer", [&] { return task.IsDone(); });
        took = test.clock.Seconds() - start;
        return task.Result();
    }

    SocialManager& Social() const { return Orvel::Social(); }
    OnlineHandler& Online() const { return *test.Game().gameSupport->onlineHandler; }

    // Length of the latest Await in seconds. The next Await overwrites it, so it has to be read
    // straight away.
    double took = 0;
};

TEST_F(Connection, SessionIsRestoredUntilItExpiresAndTheAccountStays) {
    const std::string account = Social().GetNakamaId(), token = Stored().GetString("nakamaSession");
    EXPECT_EQ(Stored().GetString("deviceId").size(), 36u);
    // The days add up, so the second boot comes 31 days after the token was stored. The first boot
    // must reuse the token and the second must store a new one, with the same account both times.
    for (const double days : {1, 30}) {
        test.QuitGame();
        // The clock moves while the game is closed, so it is the boot that has to notice the
        // expiry.
        test.clock.Advance(days * 86400);
        Boot();
        EXPECT_EQ(Stored().GetString("nakamaSession") == token, days == 1);
        EXPECT_EQ(Social().GetNakamaId(), account);
    }
}

TEST_F(Connection, CallIsTriedThreeTimesASecondApart) {
    test.Host().Server()->Stop();
    EXPECT_EQ(Await(Social().StorageWriteObject("notes", "a", "{}", 1)), Error);
    // Three tries have two pauses of a second between them, which makes about 2 seconds in total.
    EXPECT_NEAR(took, 2, 0.2);

    const auto write = Social().StorageWriteObject("notes", "a", R"({"n":1})", 1);
    // By 1.5 seconds the tries at 0 and 1 have failed. The server is back in time for the last one
    // at 2.
    test.Wait(1.5);
    test.Host().Server()->Start();
    EXPECT_EQ(Await(write), Success);
    EXPECT_EQ(Await(Social().StorageReadObject("notes", "a", Social().GetNakamaId())).data, R"({"n":1})");
    EXPECT_EQ(Await(Social().StorageListObjects("notes", Social().GetNakamaId(), 30)).data.at(0).key(), "a");
    EXPECT_EQ(Await(Social().StorageReadObject("notes", "b", Social().GetNakamaId())).status, Error);
    EXPECT_LT(took, 0.5) << "an object that is not there is not asked for again";
}

TEST_F(Connection, SocketCallsReconnectOnceAfterAServerRestart) {
    test.Host().Server()->Stop();
    // Waits until the game itself has seen the socket close. A call made sooner would still take
    // the connection for valid.
    test.WaitFor("the socket to close", [&] { return !Social().IsSocketValid(); }, 1e5);
    EXPECT_FALSE(Await(Online().ServerGetTime()));
    test.Host().Server()->Start();
    // Left pending on purpose, so that two calls need the lost socket at the same time. Both must
    // get their answers.
    const auto region = Orvel::Online().ServerGetGeolocation("DE");
    EXPECT_NEAR(Await(Online().ServerGetTime()).value().timestamp(), test.clock.UtcMilliseconds(), 200);
    EXPECT_EQ(Await(region).value().country, "DE");
}

TEST_F(Connection, TrackingReportsARefusalAsAnError) {
    EXPECT_EQ(Await(Social().TrackKafka("test", {{"event_name", "test"}})), Success);
    // The second argument is a plain string instead of an object with an event name, so the server
    // refuses it.
    EXPECT_EQ(Await(Social().TrackKafka("test", "no record")), Error);
}

TEST_F(Connection, RefusedNotificationIsOfferedAgainUntilAccepted) {
    int offers = 0;
    // Returning false refuses the notification, which brings it back. The third offer is accepted
    // and must be the last.
    Social().Finalize({.onNotificationReceived = [&](NotificationData& notification) {
        EXPECT_EQ(notification.code, NotificationCode::NewReferral);
        return ++offers == 3;
    }});
    SocialManager guest;
    guest.Init();
    // Set after Init and before the check, so that the guest signs in to an account of its own and
    // can be referred by the player.
    guest.deviceId = "another-device-0123456789";
    ASSERT_EQ(Await(guest.CheckAndInitializeSession(true)), Success);
    const Json referral{{"referralId", Social().GetNakamaId()}, {"installedId", guest.GetNakamaId()}};
    ASSERT_EQ(Await(guest.SocketRPC("add_referral", DumpJson(referral))).status, Success);
    test.WaitFor("the first offer", [&] { return offers > 0; }, 1e5);
    // Leaves time for a fourth offer, which the exact count would catch.
    test.Wait(5);
    EXPECT_EQ(offers, 3);
    EXPECT_EQ(Await(Online().ServerGetReferrals()), 1);
}

TEST_F(Connection, AForcedCheckSignsInAnewEvenWhileAnotherCheckRuns) {
    SocialManager guest;
    guest.Init();
    guest.deviceId = "another-device-0123456789";
    const Task<SocialStatusCode> first = guest.CheckAndInitializeSession(false);
    // Asked for while the first check is still running, as the ASSERT confirms. It must not settle
    // for the result of that check.
    const Task<SocialStatusCode> forced = guest.CheckAndInitializeSession(true);
    ASSERT_FALSE(first.IsDone());
    ASSERT_EQ(Await(first), Success);
    // Has to be read between the two checks, because the forced one replaces the stored token.
    const std::string firstToken = Stored().GetString("nakamaSession");
    EXPECT_EQ(Await(guest.CheckAndInitializeSession(false)), Success) << "joins the forced check";
    EXPECT_TRUE(forced.IsDone());
    EXPECT_EQ(Await(forced), Success);
    EXPECT_NE(Stored().GetString("nakamaSession"), firstToken);
}

TEST_F(Connection, WithoutInternetCallsQueueOnePopupAndDoNothingElse) {
    // Two calls are refused below, but the player should be told once, hence a single popup queue.
    test.Game().internetAvailable = false;
    Online().ServerResetReferral();
    Online().ShowWebView("http://127.0.0.1:1/");
    EXPECT_EQ(Ui().popupQueues.size(), 1u);
    test.Wait(1);
    EXPECT_FALSE(IsAlertShown() || Orvel::Online().webView);
}

TEST_F(Connection, WebViewFollowsLinksAndClosesOnThePagesMessageOrTheBackButton) {
    FileServer site;
    site.Serve("survey/start", R"(<title>Survey</title><p>Hi</p><a href="end">Next</a>)");
    site.Serve("survey/end", R"(<a href="gearbout://exit-survey?x=1">Done</a>)");
    Online().ShowWebView(site.Url() + "survey/start");
    // The first tap follows the relative link from start to end, the second taps the closing
    // message. The wait lets the page load before its link is tapped.
    for (int page = 0; page < 2; ++page) {
        test.Wait(0.2);
        ASSERT_TRUE(Orvel::Online().webView);
        player.Tap("WebViewLink");
    }
    EXPECT_FALSE(Orvel::Online().webView);

    Online().ShowWebView(site.Url() + "survey/start");
    const GameState screen = Ui().currentState;
    player.PressKey(Key::Escape);
    EXPECT_FALSE(Orvel::Online().webView) << "the back button closes the page";
    EXPECT_EQ(Ui().currentState, screen) << "and nothing under it";
}

TEST(WebPage, KeepsWhatAPersonReads) {
    // The input collects what the reader must tolerate: capital tags, an entity, style and script
    // blocks, a bare < inside the script, attributes with single quotes or none, and a tag cut off
    // at the end.
    const WebPage page = WebPage::Read(R"(<TITLE>A &amp; B</TITLE><style>p{}</style><p>One
        <b>two</b></p><script>if (a < b) x()</script><a HREF='/top'>Up</a><br><a href=more?n=2>More</a><p)",
                                       "https://host/docs/page?q=a/b");
    EXPECT_EQ(page.title, "A & B");
    // The line break inside the paragraph collapses to one space, while the paragraph's end and
    // the br each begin a new line.
    EXPECT_EQ(page.text, "One two\nUp\nMore\n");
    ASSERT_EQ(page.links.size(), 2u);
    EXPECT_EQ(page.links[0].address, "https://host/top");
    // Relative links start from the folder of the path, here /docs/. The slash in the query q=a/b
    // must not count, or the folder would be taken from the wrong place.
    EXPECT_EQ(page.links[1].address, "https://host/docs/more?n=2");
}

}  // namespace
}  // namespace gb
