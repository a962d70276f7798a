/*
 * Checks how a game config is parsed, fetched, chosen and cached, how a shared short link returns,
 * and how the consent flow continues. Serve() publishes a config whose lastEdit is its own name,
 * so Applied() reveals which one the running game took. Served configs, settings and stored values
 * are put in place before a Boot() or Restart(), because the choice is made during a start and
 * read afterwards.
 */
#include "localserver/LocalServer.h"
#include "services/ServicesTest.h"
#include "services/config/ConfigCheck.h"
#include "services/config/FirebaseHandler.h"
#include "services/consent/GDPRManager.h"

namespace gb {
namespace {

struct OnlineConfig : ServicesTest {
    void Serve(const std::string& name) { ServeConfig(test, name, DumpJson({{"lastEdit", name}})); }
    const std::string& Applied() const { return test.Game().gameConfig.lastEdit; }

    // The server goes down only after the game counts as initialized, so the connection itself
    // succeeds and what the start asks for next meets no server. It has to come back before
    // WaitUntilReady(), which finishes the start.
    void BootWithoutListing() {
        test.StartGame();
        test.WaitFor("the connection", [&] { return test.Game().initialized; });
        test.Host().Server()->Stop();
        test.Wait(10);
        test.Host().Server()->Start();
        WaitUntilReady();
    }
};

TEST(ParseGameConfig, KeepsTheDefaultsOfWhatIsMissingAndRefusesWhatCannotRun) {
    // A null section counts as a missing one: mapConfig keeps its three default maps, while the
    // empty maps list below is refused.
    const GameConfig config = ParseGameConfig(R"({"generalConfig": {"energyRestoreValue": 4}, "mapConfig": null})");
    EXPECT_EQ(config.generalConfig.energyRestoreValue, 4);
    EXPECT_EQ(config.generalConfig.respawnPlayerTimeInSec, 5);
    EXPECT_EQ(config.mapConfig.maps.size(), 3u);

    // One flaw per document, from broken syntax and a wrong root type to a zero divisor and a text
    // in place of a number. The document is streamed into the failure message to tell which one
    // got through.
    for (const char* bad :
         {"{", "[]", R"({"mapConfig": {"maps": []}})", R"({"mapConfig": {"maps": [{"name": "desert"}]}})",
          R"({"matchRewardConfig": {"rankRewardsAmounts": [{}, {}, {}]}})",
          R"({"generalConfig": {"reduceBaseMaterialByDivision": 0}})", R"({"aiConfig": {"behaviours": []}})",
          R"({"statsConfig": {"healthMultiplier": "much"}})"}) {
        EXPECT_THROW(ParseGameConfig(bad), std::runtime_error) << bad;
    }
}

TEST_F(OnlineConfig, TheShippedOneIsAccepted) {
    Boot();
    EXPECT_TRUE(Stored().Contains("cachedGameConfig"));
}

TEST_F(OnlineConfig, ARefusedOneCostsNoTimeAndLeavesTheCacheInForce) {
    Serve("onlineConfig");
    Boot();
    const std::string cache = Stored().GetString("cachedGameConfig");
    ServeConfig(test, "onlineConfig", R"({"lastEdit": "broken", "mapConfig": {"maps": []}})");
    const double start = test.clock.Seconds();
    Restart();
    // Measured on the test's clock from quitting to being ready again, so a refusal that was
    // waited out like a timeout would show here.
    EXPECT_LT(test.clock.Seconds() - start, 10);
    EXPECT_EQ(Applied(), "onlineConfig");
    EXPECT_EQ(Stored().GetString("cachedGameConfig"), cache);
}

TEST_F(OnlineConfig, TheOverrideBeatsTheSegmentUntilTheSegmentEnds) {
    for (const char* name : {"onlineConfig", "tough", "debug"}) Serve(name);
    Settings().abSegment = "tough";
    Settings().abExperimentGroup = "B";
    Boot();
    EXPECT_EQ(Applied(), "tough");

    Stored().SetInt("overrideTargetConfig", 1);
    Stored().SetString("targetConfig", "debug");
    Restart();
    EXPECT_EQ(Applied(), "debug");

    // The override is still stored at this point. Clearing the segment alone brings back the
    // default config, so an override counts only while a segment is set.
    Settings().abSegment = "";
    Restart();
    EXPECT_EQ(Applied(), "onlineConfig");
    // Three starts, two of them in the segment, leave exactly one cohort event.
    EXPECT_THAT(Events("analytics", "ab_cohort"), testing::ElementsAre(Json{{"ab_treatment_name", "B"}}));
}

TEST_F(OnlineConfig, AnUpdatedGameThatCannotListDropsTheOldCache) {
    Serve("onlineConfig");
    Boot();
    // An older lastVersion makes the next start look like the first one after an update. Without
    // it the cache written by Boot() could stay in force.
    User().lastVersion = "0.9.0";
    test.QuitGame();
    BootWithoutListing();
    EXPECT_EQ(Applied(), "");
    EXPECT_THAT(Stored().GetString("cachedGameConfig"), testing::HasSubstr(R"("lastEdit":"")"));
}

TEST_F(OnlineConfig, AShortLinkComesBackAsItsDeepLink) {
    Boot();
    FirebaseHandler& handler = *Support().firebaseHandler;
    const std::string link = Await(handler.CreateShareLink("from=me", ""));
    EXPECT_THAT(link, testing::Not(testing::HasSubstr("from=me")));
    // A .link file in the backend's inbox plays the part of the tapped link; the handler then
    // holds the long form that CreateShareLink() had hidden.
    WriteFile(test.Host().Services().backend.Inbox() / "a.link", link + "\n");
    test.Wait(2);
    EXPECT_THAT(handler.pendingReceivedDynamicLink, testing::ElementsAre(testing::EndsWith("?from=me")));
}

using Consent = ServicesTest;

TEST_F(Consent, WithoutAnAnswerTheStartGoesOnAndNothingIsStored) {
    Boot();
    // Forgets the answer that the boot left behind, so that Init() has to ask again, this time
    // without a server.
    Stored().Remove("GDPRKey");
    test.Host().Server()->Stop();
    // A counter instead of a flag, since continuing twice would be as wrong as not continuing.
    int continued = 0;
    Orvel::GDPR().Init([&] { ++continued; }, nullptr);
    test.Wait(20);
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(Stored().Contains("GDPRKey"));
}

TEST_F(Consent, TheForcedCountryCountsAndTheWarningLeadsToTheSwitches) {
    // Preparing and starting are separate here because the forced country must be stored before
    // the start reads it.
    test.PrepareGame();
    Stored().SetString(GDPRManager::FORCE_COUNTRY_KEY, "FR");
    test.StartGame();
    player.Tap("acceptButton");
    WaitUntilReady();
    test.Wait(1);

    int closed = 0;
    Orvel::GDPR().Show(GDPRPopupShowSource::ButtonWarning, [&] { ++closed; });
    player.Tap("reviewButton");
    player.Tap("confirmButton");
    EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace gb
