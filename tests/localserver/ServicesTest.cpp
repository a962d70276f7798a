/*
 * Covers the smaller services: region lookup, client settings, referrals, promo codes and event
 * tracking. The tests call them by name as a player or with the HTTP key, then check the reply
 * and, where something is kept, the stored record or the database itself.
 */
#include "localserver/core/Database.h"
#include "support/ServerTest.h"

namespace gb {
namespace {

using namespace testing;
using Services = ServerTest;

TEST_F(Services, TheRegionIsThatOfTheForcedCountryElseOfTheSetting) {
    server::ServerOptions options = Options();
    options.country = "ID";
    Launch(options);
    TestPlayer ann = Player("ann");
    // An empty country falls back to the launch option ID, hence Asia. Lower case is accepted, and
    // an unknown code gives an empty region without falling back.
    for (const auto& [forced, region] :
         {std::pair{"", "Asia"}, {"de", "Europe"}, {"US", "North America"}, {"E ", ""}}) {
        EXPECT_EQ(ann.Rpc("get_geolocation", {{"forceCountry", forced}})["region"], region) << forced;
    }
    // Comparing the text fixes the order of the keys and rules out extra ones.
    EXPECT_EQ(DumpJson(ann.Rpc("get_server_settings", {{"version", "1.0.0"}})),
              R"({"version":"1.0.0","forceUpdate":false})");
}

TEST_F(Services, AReferralCountsOnceAndAPromoCodePaysOnce) {
    TestPlayer ann = Player("ann");
    TestPlayer bob = Player("bob");
    const auto refer = [&](const std::string& inviter) -> bool {
        return bob.Rpc("add_referral", {{"referralId", inviter}, {"installedId", "b"}})["success"];
    };
    const auto record = [&] {
        return Await(client.ReadStorageObjects(ann.session, {{"referrals", "data", ann.id}})).at(0).value;
    };
    // Only the first referral counts. The repeat and the unknown inviter fail, so ann gets a
    // single notice.
    EXPECT_TRUE(refer(ann.id));
    EXPECT_FALSE(refer(ann.id));
    EXPECT_FALSE(refer("nobody"));
    EXPECT_THAT(ann.Notices(), ElementsAre(10));
    EXPECT_EQ(record(), R"({"installedIds":["b"]})");
    ann.Rpc("reset_referral");
    // The reset empties the list but keeps the record; at(0) would throw if it were gone.
    EXPECT_EQ(record(), R"({"installedIds":[]})");

    for (const auto& [code, pays] : {std::pair{"WELCOME", true}, {"WELCOME", false}, {"GUESS", false}}) {
        EXPECT_EQ(ann.Rpc("claim_promocode", {{"promoCodeId", code}})["success"], pays);
    }
    // The claim leaves nothing in this collection that the player can list.
    EXPECT_THAT(Await(client.ListStorageObjects(ann.session, "private", "", 30)).objects, IsEmpty());
}

TEST_F(Services, TrackedEventsAreKept) {
    Await(client.Rpc(Setting("localNakamaHttpKey"), "track", R"({"event_name":"match_start"})"));
    // Opens the file beside the running server; value() throws if no event was stored.
    EXPECT_EQ(server::Database(folder.Path() / "server.db").First("SELECT name FROM tracked_events").value().Text(0),
              "match_start");
}

}  // namespace
}  // namespace gb
