/*
 * Plays the online features as one long story: friends, clubs, chat, a tournament and a real-time
 * match with two other players, then a server restart, a second device and an invitation. The
 * order is fixed, because later steps lean on what earlier ones left on the server; the restart,
 * for instance, looks for the friends, club and chat line made before it. Changes are made through
 * the game's own handlers or by an OtherPlayer, awaited with Answer, and then checked against the
 * game's state and its alerts.
 */
#include <algorithm>

#include "app/GameManager.h"
#include "app/util/Collections.h"
#include "battle/robot/BotView.h"
#include "battle/robot/CharacterController.h"
#include "engine/core/RecordJson.h"
#include "localserver/LocalServer.h"
#include "online/cloudsave/CloudSaveHandler.h"
#include "online/leaderboard/LeaderboardHandler.h"
#include "online/pvp/PvpManager.h"
#include "online/queries/OnlineHandler.h"
#include "online/socialnetwork/FBHandler.h"
#include "playtest/driver/Scenario.h"
#include "playtest/scenarios/Online.h"
#include "protocol/MatchData.h"
#include "protocol/serverapi.pb.h"
#include "services/tracking/TrackingHandler.h"

namespace gb {

namespace {

namespace pb = gearbout_server;
using Texts = std::vector<std::string>;

// Order does not matter but number does: two "True" alerts are not matched by one. Reading
// dismisses the alerts, so the expected list must account for everything raised since they were
// last read, including the results of the player's own calls.
void ExpectAlerts(Playtest& test, Player& player, Texts expected) {
    const Texts shown = ReadAlerts(test, player);
    test.Check(std::ranges::is_permutation(shown, expected),
               "the alerts are " + DumpJson(expected) + ", not " + DumpJson(shown));
}

// Makes one friend in each direction: Mia asks and the player accepts, then the player asks and
// Noah accepts.
void MakeFriends(Playtest& test, Player& player, OtherPlayer& mia, OtherPlayer& noah) {
    SocialHandler& social = SocialOf(test);
    Answer(test, mia.client.AddFriends(mia.session, {social.GetNakamaId()}, {}));
    Deliver(test);
    test.Shot("friend-request");
    ExpectAlerts(test, player, {"User Mia want to be friend with you"});
    // Adding Mia, who has already asked, completes that friendship, while Noah, given by name, is
    // left with an open invitation.
    Answer(test, social.FriendsAdd(true, {mia.id}, {"Noah"}));
    Answer(test, social.FriendsList());
    test.Check(social.IsFriend(mia.id) && !social.IsFriend(noah.id), "Mia is a friend, and Noah only invited");

    // Adding the player back is how Noah accepts. The list is fetched again before IsFriend is
    // asked about him.
    Answer(test, noah.client.AddFriends(noah.session, {social.GetNakamaId()}, {}));
    Answer(test, social.FriendsList());
    ExpectAlerts(test, player, {"Success", "True", "True", "User Noah accepted your friend request"});
    test.Check(social.IsFriend(noah.id) && social.followedFriendIds.size() == 2, "both are friends, and followed");
}

void RunAClub(Playtest& test, Player& player, OtherPlayer& mia) {
    SocialHandler& social = SocialOf(test);
    Answer(test, social.GuildCreate("Cogs", "We turn", ClubType::Private, ClubRegion::EUROPE, 10, 0, 3));
    const std::string club = social.currentGuild.value().id;
    test.Check(social.IsGuildAdmin() && social.currentGuild->metadata.avatarId == 3, "the founder runs the club");
    // The club is private, so this only files a request. The player has to fetch the pending
    // members before there is an entry to accept.
    Answer(test, mia.client.JoinClub(mia.session, club));
    Answer(test, social.GuildGetPendingMember(club));
    Answer(test, social.GuildAcceptMembers(club, {social.guildPendingMembers.at(0).id}));
    ExpectAlerts(test, player, {"True", "True", "Success", "User want to " + mia.id + " join your guild"});

    // Leaving is tried twice. The first try is refused because the player is the only admin; once
    // Mia is promoted, the second succeeds and she remains as owner.
    Answer(test, social.GuildLeave(club));
    Answer(test, social.GuildChangeRoleMembers(club, {mia.id}, true));
    Answer(test, social.GuildLeave(club));
    ExpectAlerts(test, player, {"GuildLeave_NoOtherAdmin", "True", "Success"});
    // Asked through Mia's session, since she is the one still in the club.
    const auto members = Answer(test, mia.client.ListClubUsers(mia.session, club, std::nullopt, 10));
    test.Check(!social.currentGuild && members.size() == 1 && members[0].role == api::ClubRole::Owner,
               "the club is Mia's now");
}

void JoinAndChat(Playtest& test, Player& player, OtherPlayer& noah) {
    SocialHandler& social = SocialOf(test);
    const std::string club = noah.CreateClub("Bolts", ClubType::Open);
    const std::string channel = Answer(test, noah.socket.JoinChat(club, api::ChannelType::Club)).id;
    // Sent before the player joins, so the lines can reach the game only as history, and there are
    // too many of them for the first page.
    for (int line = 1; line <= 7; ++line) noah.Say(channel, std::to_string(line));
    Answer(test, social.GuildJoin(club, "Bolts"));
    ExpectAlerts(test, player, {"success", "You joined to guild"});

    // Gives the texts as the game holds them, newest first.
    const auto said = [&] {
        return Util::ToArray(social.channelMessages.at(channel).messages,
                             [](const ChatMessage& line) { return line.message; });
    };
    test.Check(said() == Texts{"7", "6", "5", "4"}, "the first page is the latest lines, and the player's arrival");
    // Both requests ask for older lines. Together they must add 3, 2 and 1 behind the four already
    // held, without repeating any.
    for (int page = 0; page < 2; ++page) Answer(test, social.ChatGetHistory(channel, social.chatLimit, true));
    social.ChatSend(channel, "Hello", ChatCode::Message);
    // The player's line is not awaited, so this gives it time to arrive before Noah replies; the
    // check below depends on "Hi" coming after "Hello".
    Deliver(test);
    noah.Say(channel, "Hi");
    Deliver(test);
    test.Check(said() == Texts{"Hi", "Hello", "7", "6", "5", "4", "3", "2", "1"}, "every line is there once, in order");
    // Say puts "forged" in the payload, so Noah's id here can only come from the server.
    test.Check(social.channelMessages.at(channel).messages[0].senderId == noah.id, "the sender is the server's word");
}

void WinATournament(Playtest& test, Player& player, OtherPlayer& mia) {
    SocialHandler& social = SocialOf(test);
    LeaderboardHandler& board = *social.leaderboardHandler;
    // Mia joins and scores first, so the player's 120 has her 90 to beat.
    const Json joined = mia.Rpc("join_tournament", {{"userName", "Mia"}});
    mia.Rpc("post_tournament", {{"tournamentId", joined.at("tournamentId")}, {"score", 90}});
    Answer(test, board.TournamentJoin("Me"));
    // The id is kept because the final table is asked for by it after the tournament has ended.
    const std::string id = Answer(test, social.GetPlayerProfile(social.GetNakamaId())).value().tournamentId;
    Answer(test, board.TournamentPost(id, 120, "Me", false));
    Answer(test, social.RunSocialDataPull());
    ExpectAlerts(test, player, {"True"});
    test.Check(board.PrintEntries(board.currentTournamentRecords.value()) ==
                   Texts{"#1 | Me<YOU> | score: 120", "#2 | Mia | score: 90"},
               "the player leads the tournament");

    // The server reads the same clock, so stepping just past the remaining time ends the
    // tournament without waiting it out.
    test.clock.Advance(board.tournamentRemainingTime + 1);
    // Fetched before the alert is dismissed, since handling the notification deletes it. The later
    // count must be exactly one lower than this one.
    const auto stored = Answer(test, Orvel::Social().NotificationsGet(100)).data.notifications;
    const auto end = FromJson<TournamentEndData>(stored.back().content);
    test.Check(end.rank == 1 && end.tournamentEndCode == TournamentEndCode::Promoted,
               "the winner is told, and promoted");
    ExpectAlerts(test, player, {""});
    test.Check(Answer(test, Orvel::Social().NotificationsGet(100)).data.notifications.size() == stored.size() - 1,
               "the notification is deleted once handled");
    test.Check(Answer(test, board.TournamentGetEndResult(id)).value().data.size() == 2, "the final table is kept");
}

void PlayInRealTime(Playtest& test, OtherPlayer& mia) {
    PvpManager& pvp = *SocialOf(test).pvpManager;
    // The handler stays on Mia's socket after this function returns, so it shares ownership of the
    // counter instead of referring to a local one.
    const auto moves = std::make_shared<std::atomic<int>>(0);
    mia.socket.SetHandlers(
        {.matchState = [moves](const api::MatchState& state) { *moves += state.opCode == pb::OPCODE_UPDATE; }});
    // Mia looks first, so that a match with her in it is there for the player to find.
    const std::string match = mia.Rpc("find_match").at("match_ids").at(0);
    Answer(test, mia.socket.JoinMatch(match));
    test.Check(Answer(test, Orvel::Social().FindMatch()) == Texts{mia.id}, "the player is matched with Mia");
    // Both sides register the same robot, the player's first, which spares Mia a garage of her
    // own.
    const std::string robot = ToJson(*test.Game().userData.ownedBots.at(0));
    pvp.SendMatchState(pb::OPCODE_REGISTER, realtime::MatchData::RegisterPlayerData(pvp.MakePacketHeader(), robot));
    Answer(test,
           mia.socket.SendMatchState(match, pb::OPCODE_REGISTER, realtime::MatchData::RegisterPlayerData({}, robot)));
    Deliver(test);
    test.Wait(6);
    Deliver(test);

    const Handle<CharacterController> hers = pvp.characters.at(mia.id),
                                      own = pvp.characters.at(SocialOf(test).GetNakamaId());
    test.Check(own->isLocal && !hers->isLocal && own->botView && hers->botView, "both robots are built");
    // Two different places, so a robot that stood still could not pass both rounds.
    for (const Vec3 place : {Vec3(2, 0, -3), Vec3(-4, 0, 1)}) {
        Answer(test, mia.socket.SendMatchState(match, pb::OPCODE_MOVE,
                                               realtime::MatchData::VelocityAndPosition({}, place, Vec3(0), 90)));
        Deliver(test);
        test.Check(glm::distance(hers->Object()->LocalPosition(), place) < 0.01f &&
                       std::abs(hers->Object()->LocalEulerAngles().y - 90) < 0.1f,
                   "her robot is where she says");
    }
    // The answer comes on Mia's own socket, behind the updates already pushed to it, so the
    // counter is up to date when read. The same call closes the measured span.
    mia.Rpc("get_time");
    const int before = *moves;
    test.Wait(2);
    mia.Rpc("get_time");
    test.report["movesASecond"] = (*moves - before) / 2.0;
    // Two seconds at 20 updates make 40, and a difference of 38 to 42 passes.
    test.Check(std::abs(*moves - before - 40) <= 2, "she hears of the player's robot 20 times a second");
}

// Mia and Noah keep the same accounts and sockets through all the steps, and are gone before the
// server is restarted.
void PlayWithOthers(Playtest& test, Player& player) {
    OtherPlayer mia(test, "Mia"), noah(test, "Noah");
    MakeFriends(test, player, mia, noah);
    RunAClub(test, player, mia);
    JoinAndChat(test, player, noah);
    WinATournament(test, player, mia);
    PlayInRealTime(test, mia);
}

// The game quits before the server stops and starts only once it is up again, so what is found
// afterwards must have been stored.
void RestartServer(Playtest& test, Player& player, server::LocalServer& server) {
    test.QuitGame();
    server.Stop();
    server.Start();
    test.StartGame();
    WaitUntilReady(test);
    SocialHandler& social = SocialOf(test);
    Answer(test, social.RunSocialDataPull());
    ExpectAlerts(test, player, {"True"});
    test.Check(social.followedFriendIds.size() == 2 && social.currentGuild.value().name == "Bolts" &&
                   social.channelMessages.at(social.guildChatId).messages.at(0).message == "Hi",
               "friends, club and chat outlive a restart of both sides");
}

/// Starts the game on the device with that data folder.
void SwitchTo(Playtest& test, const std::filesystem::path& folder) {
    // Quit first, so that anything the game writes on its way out still goes to the old device's
    // folder.
    test.QuitGame();
    test.host.dataFolder = folder;
    test.StartGame();
    WaitUntilReady(test);
}

void MoveToASecondDevice(Playtest& test, Player& player, const std::filesystem::path& folder) {
    // Copied as text, because the game they are read from is gone by the time they are compared.
    const std::string account = SocialOf(test).GetNakamaId(), save = ToJson(*test.Game().userData.ownedBots.at(0));
    // A name the second device could not have by itself, which shows later whose save was loaded.
    test.Game().userData.userSetting.displayName = "Traveller";
    LogInAs(test, player, "Ada");
    test.Check(Answer(test, SocialOf(test).DownloadProfilePic(account)) == ReadFile(test.host.dataFolder / "2001_.jpg"),
               "the profile picture is kept, and published");

    SwitchTo(test, folder);
    LogInAs(test, player, "Ada");
    test.Check(SocialOf(test).GetNakamaId() != account, "the second device does not take the account over unasked");
    UserData& user = test.Game().userData;
    // Accepting the save is what moves this device to the first account: the id differs before
    // this call and matches after it. The save is loaded into the same user object that the check
    // reads.
    Answer(test, SocialOf(test).cloudSaveHandler->OnAcceptLoadCloudSaveData(
                     &user, &SupportOf(test).trackingHandler->trackingData));
    test.Check(SocialOf(test).GetNakamaId() == account && user.userSetting.displayName == "Traveller" &&
                   ToJson(*user.ownedBots.at(0)) == save,
               "the accepted save is the first device's");
}

void InviteAFriend(Playtest& test, Player& player, const std::filesystem::path& folder) {
    // A copy, since SwitchTo overwrites the host's folder and the inviter's device is needed again
    // at the end.
    const std::filesystem::path ownFolder = test.host.dataFolder;
    const Task<> invitation = SupportOf(test).fbHandler->InviteFriends();
    player.Tap("Invite/Bo");
    player.Tap("Invite/confirmButton");
    Answer(test, invitation);
    // Bo logs in on a device of his own; the referral is then counted back on the inviter's.
    SwitchTo(test, folder);
    LogInAs(test, player, "Bo");
    SwitchTo(test, ownFolder);
    test.Check(Answer(test, SupportOf(test).onlineHandler->ServerGetReferrals()) == 1,
               "the invitation became a referral");
}

void Online(Playtest& test, Player& player) {
    // Copied before the host's folder is changed below; the server and each device get their own
    // folder under it.
    const std::filesystem::path folder = test.host.dataFolder;
    // The devices share a server and a social network.
    server::LocalServer server({.dataFolder = folder / "server",
                                .seedFolder = ContentFolder() / "Server",
                                .clock = [&] { return test.clock.UtcMilliseconds(); },
                                .country = "US"});
    server.Start();
    test.host.settings.Apply(server.ClientSettings());
    test.host.settings.desktop.socialNetworkFile = folder / "social-network.json";
    test.host.dataFolder = folder / "first";
    test.StartGame();
    WaitUntilReady(test);
    PlayWithOthers(test, player);
    RestartServer(test, player, server);
    MoveToASecondDevice(test, player, folder / "second");
    InviteAFriend(test, player, folder / "friend");
    test.QuitGame();
}

GB_SCENARIO("online", Online);

}  // namespace

}  // namespace gb
