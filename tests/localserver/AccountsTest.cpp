/*
 * Exercises sign-in identities, profile snapshots, friendships, statuses and the user stream
 * through a live server and real client calls. Each test starts with two signed-in players, lets
 * one of them act, and awaits every answer before looking at the other's view. What a player's
 * socket was sent is collected on that player and fetched with Take or Notices, so later checks
 * see only what arrived since the last fetch.
 */
#include "support/ServerTest.h"

namespace gb {
namespace {

using namespace testing;
using api::Relation;

struct Accounts : ServerTest {
    // Keeps only the state of each listed friend, in the server's order. Tests compare the result
    // with ElementsAre, so a surplus or missing entry fails as well as a wrong state.
    std::vector<Relation> Relations(const TestPlayer& player) {
        std::vector<Relation> relations;
        for (const api::Friend& entry : Await(client.ListFriends(player.session, 30))) relations.push_back(entry.state);
        return relations;
    }

    TestPlayer ann = Player("ann");
    TestPlayer bob = Player("bob");
};

// The snapshot lies two strings deep: "metadata" holds JSON as text, and its "cloudSnapshot" is
// JSON as text again. A missing key makes at() throw, which fails the calling test.
Json SnapshotIn(const Json& metadata) {
    return ParseJson(ParseJson(metadata.at("metadata").get<std::string>()).at("cloudSnapshot").get<std::string>());
}

TEST_F(Accounts, AnIdentityBelongsToOneAccountUntilItsHolderUnlinksIt) {
    const std::string token = AccessToken("a");
    Await(client.LinkSocial(ann.session, token, true));
    // Linking again is harmless for the holder, while another account gets a conflict.
    EXPECT_EQ(StatusOf(client.LinkSocial(ann.session, token, true)), 200);
    EXPECT_EQ(StatusOf(client.LinkSocial(bob.session, token, true)), 409);
    // The unknown id yields no entry of its own before ann's, and finding ann shows that bob's
    // refused link did not move the identity.
    EXPECT_EQ(Await(client.GetUsers(bob.session, {}, {}, {"a", "unknown"})).at(0).id, ann.id);

    EXPECT_EQ(Await(bob.Call("unlink_facebook", {{"userId", ann.id}, {"token", token}})), "");
    Await(client.LinkSocial(bob.session, token, true));
    EXPECT_EQ(Await(client.AuthenticateSocial(token, true)).userId, bob.id);

    // The new identity "c" names "a" as a friend. Since "a" now belongs to bob, he gains a friend
    // at once, without an invitation.
    Await(client.AuthenticateSocial(AccessToken("c", {"a", "unknown"}), true));
    EXPECT_THAT(Relations(bob), ElementsAre(Relation::Friend));
}

TEST_F(Accounts, ASnapshotShowsItsDeviceIdOnlyToThoseWhoHaveIt) {
    EXPECT_EQ(Await(client.GetAccount(ann.session)).user.metadata, "{}");
    // The time is too large for 32 bits and the money has a fraction, so narrowing either number
    // on the way would break the comparison.
    const Json snapshot = {{"saveTime", 1'800'000'000'123}, {"currentMoney", 2.5}, {"deviceId", "ann"}};
    ann.Rpc("update_cloud_snapshot", snapshot);
    EXPECT_EQ(SnapshotIn(ParseJson(Await(client.GetAccount(ann.session)).user.metadata)), snapshot);

    // A viewer without the device id gets an empty string in its place, and everything else
    // unchanged.
    Json blanked = snapshot;
    blanked["deviceId"] = "";
    EXPECT_EQ(SnapshotIn(bob.Rpc("get_player_profile", {{"userId", ann.id}})), blanked);
    // Bob now carries the tracking id "ann", equal to the snapshot's device id, so the same record
    // is shown to him whole.
    bob.Rpc("set_trackingid", {{"trackingId", "ann"}});
    const Json accounts = bob.Rpc("get_accounts", {{"userIds", Json::array({"nobody", ann.id})}})["accounts"];
    EXPECT_EQ(SnapshotIn(ParseJson(accounts.at(0)["metadata"].get<std::string>())), snapshot);
}

TEST_F(Accounts, AFriendRequestIsAnnouncedAcceptedAndEndedByABlock) {
    Await(client.UpdateAccount(ann.session, "annie", "Ann", ""));
    EXPECT_EQ(StatusOf(client.UpdateAccount(bob.session, "annie", "", "")), 409);
    // Asking twice must leave one invitation and one notice, which the exact matches below check.
    for (int attempt = 0; attempt < 2; ++attempt) Await(client.AddFriends(ann.session, {bob.id}, {}));
    EXPECT_THAT(Relations(ann), ElementsAre(Relation::SentInvitation));
    const auto pushed = bob.Take(&TestPlayer::notifications);
    ASSERT_THAT(pushed, ElementsAre(FieldsAre(_, ann.id, -2, _, R"({"username":"annie"})", _, true)));

    // Ann's deletion of bob's notice is answered normally but has no effect; it goes only when bob
    // deletes it himself.
    Await(client.DeleteNotifications(ann.session, {pushed[0].id}));
    EXPECT_THAT(Await(client.ListNotifications(bob.session, 100)).notifications, SizeIs(1));
    Await(client.DeleteNotifications(bob.session, {pushed[0].id}));
    EXPECT_THAT(Await(client.ListNotifications(bob.session, 100)).notifications, IsEmpty());

    // A request in the opposite direction accepts the pending one. This one goes by username, the
    // other by id.
    Await(client.AddFriends(bob.session, {}, {"annie"}));
    EXPECT_THAT(Relations(ann), ElementsAre(Relation::Friend));
    Await(bob.socket.Close());
    Await(client.GetAccount(bob.session));  // by its answer the server has seen the old socket go
    Await(bob.socket.Connect(bob.session));
    bob.Rpc("get_time");
    // The acceptance gives -3, and bob's return on a new connection gives -6.
    EXPECT_THAT(ann.Notices(), ElementsAre(-3, -6));

    Await(client.BlockFriends(bob.session, {ann.id}, {}));
    // Ann's deletion must not lift bob's block: her list ends up empty, his still says Blocked.
    Await(client.DeleteFriends(ann.session, {bob.id}, {}));
    EXPECT_THAT(Relations(ann), IsEmpty());
    EXPECT_THAT(Relations(bob), ElementsAre(Relation::Blocked));
}

TEST_F(Accounts, FollowersHearOfAStatusUntilTheyUnfollow) {
    EXPECT_THAT(Await(ann.socket.FollowUsers({bob.id})), IsEmpty());
    Await(bob.socket.UpdateStatus("Log in"));
    // One matcher serves both the pushed event and the answer to a second follow, so both must
    // describe bob's status alike.
    const auto online = ElementsAre(FieldsAre(bob.id, _, "Log in"));
    EXPECT_THAT(ann.Take(&TestPlayer::statuses), ElementsAre(FieldsAre("", online, IsEmpty())));
    EXPECT_THAT(Await(ann.socket.FollowUsers({bob.id})), online);

    Await(ann.socket.UnfollowUsers({bob.id}));
    Await(bob.socket.UpdateStatus("Away"));
    EXPECT_THAT(ann.Take(&TestPlayer::statuses), IsEmpty());
}

TEST_F(Accounts, ASecondDeviceInTheUserStreamWarnsTheFirst) {
    ann.Rpc("join_userstream");
    // The same device name signs in to the same account, but with a socket of its own. Only the
    // earlier socket may hear the warning.
    TestPlayer second = Player("ann");
    second.Rpc("join_userstream");
    const auto heard = ann.Take(&TestPlayer::streams);
    ASSERT_THAT(heard, SizeIs(1));
    EXPECT_EQ(ParseJson(heard[0].state)["code"], 1);
    EXPECT_THAT(second.Take(&TestPlayer::streams), IsEmpty());
    EXPECT_THAT(second.Notices(), IsEmpty());
}

}  // namespace
}  // namespace gb
