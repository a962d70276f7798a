/*
 * Checks the game's side of tournaments and leaderboards: scores not yet confirmed, when joining
 * opens, recovery from a failed sync, and the list of friends. A post that fails leaves its score
 * pending in the user data, and a later post or Sync delivers it. Sync also fills in the records,
 * the config and the flag that the tests then read.
 */
#include "online/OnlineTest.h"
#include "online/leaderboard/LeaderboardHandler.h"
#include "online/socialnetwork/FBHandler.h"

namespace gb {

namespace {

struct Tournament : OnlineTest {
    LeaderboardHandler& Board() const { return *Social().leaderboardHandler; }

    // The profile is read back after the join because the tournament id is taken from it.
    UserMetadata Join() {
        Await(Board().TournamentJoin("Me"));
        return Await(Social().GetPlayerProfile(Me())).value();
    }
};

TEST_F(Tournament, OverlappingPostsCountEveryScoreOnce) {
    const UserMetadata joined = Join();
    const std::string& id = joined.tournamentId;
    Await(Board().TournamentPost(id, 100, "Me", true));
    EXPECT_EQ(User().leaderboardData.pendingScore, 100);

    // These two are not awaited, so they overlap with the failing post after them. The pending 100
    // must go out exactly once among them, and 4000 alone may remain pending.
    Board().TournamentPost(id, 20, "Me", false);
    Board().TournamentPost(id, 3, "Me", false);
    Await(Board().TournamentPost(id, 4000, "Me", true));
    EXPECT_EQ(User().leaderboardData.pendingScore, 4000);

    Await(Board().Sync(test.clock.UtcMilliseconds(), joined));
    // 100 + 20 + 3 + 4000. A score that was lost or sent twice would change the sum.
    EXPECT_EQ(Board().currentTournamentRecords.value().data.at(0).score, "4123");
    EXPECT_EQ(User().leaderboardData.pendingScore, 0);
    EXPECT_EQ(Board().currentTournamentConfig.value().tier, "amateur");
    EXPECT_FALSE(Board().openForJoining);

    const int64_t end = Await(Orvel::Social().TournamentGetEndTime(id, 0, 2)).data;
    // The end is in seconds and Sync takes milliseconds, so this is one second past the end.
    Await(Board().Sync((end + 1) * 1000, joined));
    EXPECT_TRUE(Board().openForJoining);
    EXPECT_EQ(Await(Orvel::Social().TournamentGetEndTime("unknown", 0, 2)).data, -1);
}

TEST_F(Tournament, ASyncThatFailsDoesNotBlockTheNext) {
    const UserMetadata joined = Join();
    ServeConfig(test, "tournaments/config",
                R"({"data":[{"tier":"amateur","maxSize":5,"betDurationInSeconds":60}],"resetSchedule":7})");
    // Starts the game again with the config served above, on which the sync throws.
    Restart();
    EXPECT_THROW(Await(Board().SyncLeaderboard(joined)), std::runtime_error);
    // The state has to fall back even though an exception left the sync early, or the next one
    // would be held up.
    EXPECT_EQ(Board().leaderboardState, LeaderboardState::Unsynced);
}

TEST_F(Tournament, FriendsOnTheSocialNetworkAreListedAndStrangersAreNot) {
    OtherPlayer stranger(test, "Mia");
    // With 999 the stranger leads the board and would head the list if it were not limited to
    // friends.
    Await(stranger.client.WriteLeaderboardRecord(stranger.session, "global_leaderboard", 999));
    LogInAs(test, player, "Bo");
    Await(Board().LeaderboardPost("global_leaderboard", 66));
    Support().fbHandler->Logout();
    // Set before the forced check, so that the player gets a second account. Without it Ada's
    // score would land on the account that already holds Bo's.
    Orvel::Social().deviceId = "another device";
    Await(Social().CheckAndInitializeSession(true));
    LogInAs(test, player, "Ada");
    Await(Board().LeaderboardPost("global_leaderboard", 65));
    Await(Board().SyncLeaderboard(Join()));
    // The player's own 65 is listed along with the friend's 66, the higher score first.
    EXPECT_THAT(Board().currentTournamentFriendRecords.value().data,
                testing::ElementsAre(testing::Field(&LeaderboardData::score, "66"),
                                     testing::Field(&LeaderboardData::score, "65")));
}

}  // namespace

}  // namespace gb
