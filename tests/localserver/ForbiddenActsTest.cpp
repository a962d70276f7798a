/*
 * Builds one club with an owner, an admin, a member and an applicant, adds a stranger, and lets
 * them try what their position does not allow. Each attempt must return the expected status and
 * leave the database file without a new commit. All setup comes before the baseline is taken,
 * because any later write would count as a change. A permitted act at the end shows that the
 * measurement itself works.
 */
#include "localserver/core/Database.h"
#include "support/ServerTest.h"

namespace gb {
namespace {

using namespace testing;
using api::ChannelType;
using ForbiddenActs = ServerTest;

TEST_F(ForbiddenActs, AreRefusedAndChangeNothing) {
    TestPlayer owner = Player("owner");
    TestPlayer admin = Player("admin");
    TestPlayer member = Player("member");
    TestPlayer applicant = Player("applicant");
    TestPlayer stranger = Player("stranger");
    const std::string club = CreateClub(owner, "Cogs", 1);
    for (const TestPlayer* player : {&admin, &member, &applicant}) Await(client.JoinClub(player->session, club));
    // All three applied; accepting two of them leaves the third an applicant. One promotion then
    // makes the admin.
    Await(client.AcceptClubUsers(owner.session, club, {admin.id, member.id}));
    Await(client.PromoteClubUsers(owner.session, club, {admin.id}));
    const std::string chat = Await(member.socket.JoinChat(club, ChannelType::Club)).id;
    const std::string direct = Await(owner.socket.JoinChat(admin.id, ChannelType::Direct)).id;
    const std::string tournament = owner.Rpc("join_tournament")["tournamentId"];
    const std::string match = owner.Rpc("find_match")["match_ids"][0];
    Await(client.LinkSocial(owner.session, AccessToken("o"), false));
    Await(client.BlockFriends(owner.session, {stranger.id}, {}));
    Await(client.WriteStorageObjects(owner.session, {{"cloudSave", "cloudSaveData", "{}"}}));

    // SQLite's data_version changes for a connection only when another one commits. The observer
    // therefore needs its own connection, open throughout, and must not write.
    server::Database observer(folder.Path() / "server.db");
    const auto version = [&] { return observer.First("PRAGMA data_version")->Number(0); };
    const int64_t before = version();
    // Every act is compared with the same baseline, so a write that slips through fails its own
    // check and all later ones. The label tells which act came first.
    const auto refused = [&](const char* act, const auto& task, int status = 403) {
        EXPECT_EQ(StatusOf(task), status) << act;
        EXPECT_EQ(version(), before) << act;
    };

    refused("a member kicks the owner", client.KickClubUsers(member.session, club, {owner.id}));
    // The member stands before the owner in the list, so the unchanged version also shows that a
    // refused list is not carried out in part.
    refused("an admin kicks the owner", client.KickClubUsers(admin.session, club, {member.id, owner.id}));
    refused("an admin demotes the owner", client.DemoteClubUsers(admin.session, club, {owner.id}));
    refused("an admin promotes themselves", client.PromoteClubUsers(admin.session, club, {member.id, admin.id}));
    refused("an admin disbands", client.DeleteClub(admin.session, club));
    refused("an applicant accepts themselves", client.AcceptClubUsers(applicant.session, club, {applicant.id}));
    // The stranger never applied, so there is no application to accept.
    refused("a player is added unasked", client.AcceptClubUsers(owner.session, club, {stranger.id}), 404);
    // Conflict rather than forbidden: the owner has the rank, but the club still has others and
    // would be left without an owner.
    refused("the only owner leaves", client.LeaveClub(owner.session, club), 409);
    refused("the only owner steps down", client.DemoteClubUsers(owner.session, club, {owner.id}), 409);
    // The userId in the body names the owner while the session is the member's; the session has to
    // decide.
    refused("a member edits as the owner", member.Call("update_club", {{"groupId", club}, {"userId", owner.id}}));
    refused("a stranger reads club chat", client.ListChannelMessages(stranger.session, chat, 5));
    refused("an applicant joins club chat", applicant.socket.JoinChat(club, ChannelType::Club));
    refused("a stranger writes in club chat", Say(stranger, chat, "hello"));
    // Code 6 belongs to the club events that the server writes, so a player may not send it.
    refused("a member fakes a club event", Say(member, chat, "", 6));
    // The message has to be text; an object in its place is refused as bad input, hence 400.
    refused("a member spoils the history", member.socket.WriteChatMessage(chat, R"({"message":{}})"), 400);
    refused("a third player reads a direct chat", client.ListChannelMessages(member.session, direct, 5));
    // The owner blocked the stranger during setup.
    refused("a blocked player opens a chat", stranger.socket.JoinChat(owner.id, ChannelType::Direct));
    refused("a blocked player asks to be friends", client.AddFriends(stranger.session, {owner.id}, {}));
    refused("a score is posted as somebody else",
            stranger.Call("post_tournament", {{"tournamentId", tournament}, {"userId", owner.id}, {"score", 9}}));
    // Tournament scores go through post_tournament; the general leaderboard call may not bypass
    // it.
    refused("a tournament score is written directly", client.WriteLeaderboardRecord(owner.session, tournament, 9));
    // The token is valid but proves identity "s", while the owner linked "o". With no token at all
    // the answer becomes 401.
    refused("an unlink with another's token",
            stranger.Call("unlink_facebook", {{"userId", owner.id}, {"token", AccessToken("s")}}));
    refused("an unlink with no token", stranger.Call("unlink_facebook", {{"userId", owner.id}}), 401);
    refused("a player writes their own referrals",
            client.WriteStorageObjects(owner.session, {{"referrals", "data", "{}"}}));
    refused("a player uses the HTTP key's call", owner.Call("update_online_storage"));
    // The key identifies no player, so a call that acts on the caller's own record has nobody to
    // act for.
    refused("the HTTP key acts as a player", client.Rpc(Setting("localNakamaHttpKey"), "reset_referral", "{}"));
    refused("an outsider sends into a match", stranger.socket.SendMatchState(match, 5, ""));
    // Reading another's private record is not an error; the record is simply left out.
    EXPECT_THAT(Await(client.ReadStorageObjects(stranger.session, {{"cloudSave", "cloudSaveData", owner.id}})),
                IsEmpty());

    // Drops the codes gathered during setup, so that the next check sees only the new message's 0.
    member.ChatCodes();
    Await(Say(member, chat, "still here"));
    EXPECT_THAT(member.ChatCodes(), ElementsAre(0));
    // Without this a version that never moved would let every check above pass.
    EXPECT_NE(version(), before);
}

}  // namespace
}  // namespace gb
