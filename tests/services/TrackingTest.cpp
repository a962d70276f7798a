/*
 * Checks which events the tracking handler sends to which outlet, and that logged errors end up in
 * a file without the player's credential. Most tests act and then compare journal entries, either
 * all events of one name or, through Sent(), just those that one action added. Sessions and
 * retention depend on the test's clock, which is moved by hand between pauses and starts.
 */
#include <thread>

#include "app/config/AppConfig.h"
#include "online/queries/OnlineHandler.h"
#include "online/social/SocialManager.h"
#include "platform/desktop/DesktopActivity.h"
#include "protocol/Secrets.h"
#include "services/ServicesTest.h"
#include "services/tracking/TrackingHandler.h"

namespace gb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Tracking : ServicesTest {
    TrackingHandler& Handler() const { return *Support().trackingHandler; }

    /// The names of the events that `act` adds to the outlet.
    std::vector<std::string> Sent(const std::string& outlet, const Action& act) const {
        // The journal only grows during a test, so the line count before the action marks where
        // its own events begin.
        const size_t before = JournalLines(test, outlet).size();
        act();
        const std::vector<Json> lines = JournalLines(test, outlet);
        std::vector<std::string> names;
        for (size_t i = before; i < lines.size(); ++i) names.push_back(lines[i].at("event"));
        return names;
    }
};

TEST_F(Tracking, OnlyALongPauseBeginsASessionAndOnlyTheFirstEndsTheFirst) {
    BootToLevels();
    const std::string first = Handler().trackingData.sessionID;
    // The limit for a new session lies between the 29 minutes here and the 31 below. The session
    // end is sent on both pauses, but the id changes only after the longer one.
    EXPECT_THAT(Sent("social", [&] { test.Background(29 * 60); }),
                ElementsAre("first_session", "playtime_active", "session_end"));
    EXPECT_EQ(Handler().trackingData.sessionID, first);
    WaitForNoPopup();
    EXPECT_THAT(Sent("social", [&] { test.Background(31 * 60); }), ElementsAre("playtime_active", "session_end"));
    EXPECT_NE(Handler().trackingData.sessionID, first);
    Restart();
    // The boot began session 1, the long pause session 2 and this restart session 3; the short
    // pause added none.
    EXPECT_EQ(Handler().trackingData.sessionNumber, 3);
}

TEST_F(Tracking, RetentionIsReportedOnItsDaysAlone) {
    Boot();
    // The starts fall on day 7 and then on day 8, counted from the first start. Only day 7 is
    // reported; the first start itself sends no day 0 event.
    for (const int days : {7, 1}) {
        test.clock.Advance(days * 86400);
        Restart();
        EXPECT_FALSE(IsAlertShown()) << "the reminders that came due did not start the game";
    }
    EXPECT_EQ(Events("social", "retained_7_day").size(), 1u);
    EXPECT_THAT(Events("social", "retained_8_day"), testing::IsEmpty());
    EXPECT_THAT(Events("social", "retained_0_day"), testing::IsEmpty());
}

TEST_F(Tracking, SpendsAreCountedAndEmptySlotsSendNothing) {
    Boot();
    const auto spend = [&] { Handler().TrackSpendGems(10, "shop"); };
    EXPECT_THAT(Sent("social", spend), ElementsAre("fb_mobile_spent_credits", "spend_gems_shop", "spend_gems_1_times"));
    // The milestone for the first spend is not sent again on the second.
    EXPECT_THAT(Sent("social", spend), ElementsAre("fb_mobile_spent_credits", "spend_gems_shop"));
    const auto sendEmptySlots = [&] {
        // Numbers cast to the enum, one of them negative, that have no event behind them. Both
        // ways of tracking must pass over them silently.
        for (const int slot : {7, 15, 18, 19, -1}) {
            Handler().TrackEvent(static_cast<TrackingType>(slot), "x");
            Handler().TrackVirtualItem(static_cast<TrackingType>(slot), 1, 1, 1, "x");
        }
    };
    EXPECT_THAT(Sent("analytics", sendEmptySlots), testing::IsEmpty());

    AppConfig::Instance().isTrackingEnabled = false;
    EXPECT_THAT(Sent("analytics", spend), testing::IsEmpty());
    // Switching tracking off silences the analytics outlet but not the bookkeeping: two spends
    // before and one after make 3 x 10 = 30. The publisher outlet still gets its event below.
    EXPECT_EQ(Handler().trackingData.spendGemsCount, 30);
    EXPECT_THAT(Sent("publisher", [&] { Handler().TrackGameEnded(); }), ElementsAre("game_ended"));
}

TEST_F(Tracking, AnAchievementNamesItsRewardsAndDescribesTheFirstPart) {
    Boot();
    Handler().TrackAchievement("1", {{RewardType::ScrapMaterials, 400}});
    Handler().TrackAchievement(
        "2", {{RewardType::Trophy, 5}, {RewardType::Blueprint, 1, "A03"}, {RewardType::Part, 1, "B02"}});
    const std::vector<Json> sent = Events("publisher", "achievement");
    // Scrap is no part, so there is nothing to describe and the object stays empty.
    EXPECT_EQ(sent.at(0).at("additional_data"), Json::object());
    EXPECT_EQ(sent.at(1).at("reward"), ParseJson(R"({"name": "milestone_2", "items": [
        {"name": "Trophy", "type": "Trophy", "amount": 5},
        {"name": "blueprint_part_Dash", "type": "Blueprint", "amount": 1},
        {"name": "monster_Shell", "type": "Monster", "amount": 1}]})"));
    EXPECT_THAT(DumpJson(sent[1].at("additional_data")),
                HasSubstr(R"("type":"Avoid","energy":"2","cooldown":"5","power":"6","range":"0")"));
}

TEST_F(Tracking, ErrorsOfAnyThreadAreReportedOnceAndTheCredentialStaysPrivate) {
    std::string log;
    // Subscribed before the boot, so that the lines logged while signing in are searched for the
    // credential too.
    const Log::Subscription listener([&](LogLevel, const std::string& line) { log += line; });
    Boot();
    test.ExpectError("gear slipped");
    // Joined at once, so the error comes from another thread but is complete before the file is
    // read.
    std::jthread([] { Log::Error("a gear slipped"); }).join();
    const std::filesystem::path errors = test.host.dataFolder / "errors.log";
    const std::string report = ReadFile(errors);
    EXPECT_THAT(report, HasSubstr("a gear slipped\n"));
    EXPECT_THAT(report, HasSubstr("[0x")) << "a stack trace";
    Log::Error("a gear slipped");
    Log::Warning("a gear squeaks");
    // The same error again and a mere warning leave the file as it was, byte for byte.
    EXPECT_EQ(ReadFile(errors), report);

    for (const std::filesystem::path& file : {errors, test.Host().Services().journal.Path()}) {
        // The masked form must be present. Otherwise the check after it would also pass for a file
        // that never mentions the device at all.
        EXPECT_THAT(ReadFile(file), HasSubstr(MaskedSecret(Orvel::Social().deviceId)));
        EXPECT_THAT(ReadFile(file), testing::Not(HasSubstr(Orvel::Social().deviceId)));
        EXPECT_EQ(status(file).permissions(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
    EXPECT_THAT(log, testing::Not(HasSubstr(Orvel::Social().deviceId)));
}

TEST_F(Tracking, AnInstallThatCameByALinkCreditsItsSender) {
    BootToLevels();
    const std::string sender = Orvel::Social().GetNakamaId();
    EXPECT_EQ(Handler().trackingData.attribution.name, "Organic");
    Stored().Remove("nakamaSession");
    // Kept because the test must sign in as the sender again at the end, after the stored id has
    // been removed.
    const std::string senderDevice = Orvel::Social().deviceId;
    Stored().Remove("deviceId");
    Settings().attributionTracker = "Invitation";
    Settings().attributionLabel = sender;
    Restart();
    test.Wait(1);

    // Drops the newcomer's session and puts the first device id back. With either left as it was,
    // the referrals counted below could be the newcomer's instead of the sender's.
    Stored().Remove("nakamaSession");
    Stored().SetString("deviceId", senderDevice);
    Restart();
    EXPECT_EQ(Await(Support().onlineHandler->ServerGetReferrals()), 1);
}

TEST_F(Tracking, UnreadSupportMessagesRaiseAnAlert) {
    Boot();
    // Each round first checks that the one before raised nothing, which covers "0" and "many".
    // After "3" the loop is over and the alert is read below.
    for (const char* count : {"0", "many", "3"}) {
        EXPECT_FALSE(IsAlertShown());
        test.Host().Device().Send("didReceiveNotificationCount", count);
        test.Step();
    }
    EXPECT_EQ(ReadAlert(test, player), "New Message From Support Team");
}

}  // namespace
}  // namespace gb
