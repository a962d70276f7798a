/*
 * Checks leaderboards and daily tournaments through client calls and RPCs, with the fixture's
 * clock moved by hand. Scores are posted first, then time passes the end of a tournament, and the
 * payout, the stored result and the tier are read back. The order matters: a promotion or demotion
 * becomes visible in the answer to the next join, after the old tournament has ended.
 */
#include <deque>

#include "support/ServerTest.h"

namespace gb {
namespace {

using namespace testing;
using Tournaments = ServerTest;

// Matches records by score alone, in order and in number, so Scores(50, 40, 30) also fails on a
// fourth record.
auto Scores(auto... scores) {
    return ElementsAre(Field(&api::LeaderboardRecord::score, scores)...);
}

TEST_F(Tournaments, ALeaderboardKeepsEachPlayersBestAndPages) {
    const std::string board = "global_leaderboard";
    std::vector<Session> players;
    for (int score = 10; score <= 50; score += 10) {
        players.push_back(Await(client.AuthenticateDevice(std::to_string(score))));
        // The best score is posted between two lower ones. A board that kept the first post would
        // show 1, and one that kept the latest would show 2.
        for (const int posted : {1, score, 2}) Await(client.WriteLeaderboardRecord(players.back(), board, posted));
    }
    // This player holds 10, the lowest of the five bests, hence rank 5 below.
    const Session& last = players.front();
    // Two owners are asked for, but "nobody" has no record and yields no entry. The other is
    // returned although rank 5 lies beyond the page of three.
    const auto top = Await(client.ListLeaderboardRecords(last, board, {last.userId, "nobody"}, 3));
    EXPECT_THAT(top.records, Scores(50, 40, 30));
    EXPECT_THAT(top.ownerRecords, ElementsAre(Field(&api::LeaderboardRecord::rank, 5)));
    const auto rest = Await(client.ListLeaderboardRecords(last, board, {}, 3, top.nextCursor));
    EXPECT_THAT(rest.records, Scores(20, 10));
    EXPECT_EQ(rest.nextCursor, "");
    EXPECT_THAT(Await(client.ListLeaderboardRecords(last, board, {}, 3, rest.prevCursor)).records, Scores(50, 40, 30));
    EXPECT_THAT(Await(client.ListLeaderboardRecordsAround(last, board, players[2].userId, 3)).records,
                Scores(40, 30, 20));
    // At the bottom of the board the window shifts up instead of shrinking, so the lowest player
    // still gets three records.
    EXPECT_THAT(Await(client.ListLeaderboardRecordsAround(last, board, last.userId, 3)).records, Scores(30, 20, 10));
}

TEST_F(Tournaments, ScoresAddUpAndTheEndPaysPromotesAndStoresTheResult) {
    TestPlayer ann = Player("ann");
    TestPlayer bob = Player("bob");
    const std::string id = ann.Rpc("join_tournament", {{"userName", "Ann"}})["tournamentId"];
    EXPECT_EQ(bob.Rpc("join_tournament")["tournamentId"], id);
    const auto post = [&](TestPlayer& player, int score, bool fail = false) {
        return StatusOf(player.Call("post_tournament", {{"tournamentId", id}, {"score", score}, {"forceError", fail}}));
    };
    // Bob leads with 150 until Ann's two posts of 100 add up to 200. If the tournament kept the
    // best score, as the leaderboard does, Bob would win.
    post(bob, 150);
    post(ann, 100);
    post(ann, 100);
    // The failed post must not count, or its 999 would put Bob first at the end.
    EXPECT_EQ(post(bob, 999, true), 400);
    EXPECT_THAT(Await(client.ListTournaments(ann.session, 0, 2, 100)).tournaments,
                ElementsAre(FieldsAre(id, 0, 2, 50, _, seconds + DAY)));

    // One second short of the full day nothing may be announced; the next second ends the
    // tournament.
    Advance(DAY - 1);
    EXPECT_THAT(ann.Notices(), IsEmpty());
    Advance(1);
    const Json end = ParseJson(ann.Take(&TestPlayer::notifications).at(0).content);
    EXPECT_EQ(end["rank"], 1);
    EXPECT_EQ(end["tournamentEndCode"], 1);
    EXPECT_EQ(end["rewards"][0]["val"], 300);
    EXPECT_EQ(post(bob, 1), 403);

    const auto result =
        Await(client.ReadStorageObjects(bob.session, {{"tournaments", id, "052b4863-1c12-9e06-0c96-37777a275b37"}}));
    const Json winner = {{"rank", 1}, {"score", 200}, {"avatarId", 0}, {"userId", ann.id}, {"username", "Ann"}};
    EXPECT_EQ(ParseJson(result.at(0).value)["data"][0], winner);
    EXPECT_EQ(ann.Rpc("join_tournament")["tournamentTier"], "veteran");
    EXPECT_EQ(bob.Rpc("join_tournament")["tournamentTier"], "amateur");
}

TEST_F(Tournaments, TheBottomOfTheUpperTierGoesDown) {
    // Growing a deque at its end does not move its elements, so a TestPlayer stays where it was
    // built.
    std::deque<TestPlayer> players;
    // The players take turns, a day each, so that a score of 1 is enough for each of them to come
    // first and rise a tier.
    for (int i = 0; i < 5; ++i) {
        TestPlayer& player =
            players.emplace_back(client.Address(), Await(client.AuthenticateDevice(std::to_string(i))));
        player.Rpc("post_tournament", {{"tournamentId", player.Rpc("join_tournament")["tournamentId"]}, {"score", 1}});
        Advance(DAY);
    }
    // Now the five play on the same day and post nothing. The end of that day sends the fifth
    // down, while the fourth keeps the upper tier.
    for (TestPlayer& player : players) player.Rpc("join_tournament");
    Advance(DAY);
    EXPECT_EQ(players[3].Rpc("join_tournament")["tournamentTier"], "veteran");
    EXPECT_EQ(players[4].Rpc("join_tournament")["tournamentTier"], "amateur");
}

}  // namespace
}  // namespace gb
