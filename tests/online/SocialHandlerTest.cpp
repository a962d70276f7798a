/*
 * Checks how the social layer keeps clubs, chats and notifications in step with the server and
 * what it tells the player. Other players act through their own clients, and the alerts in the
 * game record the effects. Alerts() returns what has come since its last call, so moving a call
 * changes what the next one sees.
 */
#include "online/OnlineTest.h"

namespace gb {

namespace {

using namespace testing;
using SocialLayer = OnlineTest;

TEST_F(SocialLayer, AFailureIsReportedAsOneAndEndsTheLoading) {
    OtherPlayer mia(test, "Mia");
    const std::string club = mia.CreateClub("Cogs", ClubType::Open);
    // The same two calls are made again with the server stopped, so the reported True and False
    // differ through the server alone.
    Await(Social().GuildSearch("og"));
    Await(Social().GuildGetPendingMember(club));
    EXPECT_THAT(Alerts(), ElementsAre("True", "True"));

    StopServer();
    Await(Social().GuildSearch("og"));
    Await(Social().GuildGetPendingMember(club));
    EXPECT_EQ(Await(Social().SocketRPC("get_time", "{}")), "");
    Await(Social().GuildLeave(club));
    Await(Social().GuildJoin(club, "Cogs"));
    EXPECT_FALSE(Social().isLoading);
    // The club found by the first search is still there: a failed search does not clear the list.
    EXPECT_EQ(Social().guilds.size(), 1u);
    StartServer();
    EXPECT_THAT(Alerts(), ElementsAre("False", "False", "False", "Error"));
}

TEST_F(SocialLayer, AJoinIsJudgedByTheClubsIdAndOutlastsLeavingTheOldClub) {
    OtherPlayer mia(test, "Mia"), noah(test, "Noah"), ola(test, "Ola");
    // Both Cogs clubs fit the name searched for below, and this one is private. A join that went
    // by the first name found could end up waiting for approval here.
    mia.CreateClub("Cogs A", ClubType::Private);
    const std::string first = noah.CreateClub("Cogs B", ClubType::Open),
                      second = ola.CreateClub("Bolts", ClubType::Open);
    Await(Social().GuildJoin(first, "Cogs%"));
    const std::string firstChat = Social().guildChatId;
    // No club has this name, so the join can succeed only by the id. The player is still in the
    // first club at this point, which has to be left, and its chat replaced.
    Await(Social().GuildJoin(second, "a name that finds nothing"));
    EXPECT_THAT(Alerts(), AllOf(Contains("success").Times(2), Not(Contains("waiting for approval"))));
    EXPECT_EQ(Social().currentGuild.value().id, second);
    EXPECT_NE(Social().guildChatId, firstChat);
    // Asks the server through another client, so the old membership is known to be gone there and
    // not just in the game.
    EXPECT_EQ(Await(noah.client.ListUserClubs(noah.session, Me(), 10)).size(), 1u);

    Await(ola.client.PromoteClubUsers(ola.session, second, {Me()}));
    EXPECT_THAT(Alerts(), ElementsAre("You are promoted in guild"));
    EXPECT_TRUE(Social().IsGuildAdmin());
    Await(ola.client.KickClubUsers(ola.session, second, {Me()}));
    // Leaving on one's own, as above, brought no such message, so this one must come from the kick
    // itself.
    EXPECT_THAT(Alerts(), ElementsAre("You are kicked from guild"));
    EXPECT_FALSE(Social().currentGuild);
}

TEST_F(SocialLayer, BeingAcceptedElsewhereMovesThePlayerWithoutAKick) {
    OtherPlayer mia(test, "Mia"), noah(test, "Noah");
    for (OtherPlayer* owner : {&mia, &noah}) {
        const std::string club = owner->CreateClub(owner == &mia ? "Cogs" : "Bolts", ClubType::Private);
        // Sent through Orvel::Social() and not through the handler, so the alerts checked below
        // come from the acceptance.
        Await(Orvel::Social().GuildJoin(club, Me()));
        Await(owner->client.AcceptClubUsers(owner->session, club, {Me()}));
        if (owner == &mia) {
            EXPECT_THAT(Alerts(), ElementsAre("Your request to join guild Cogs is accepted", "You are added to guild"));
        } else {
            // On the second round the player still belongs to Cogs when Bolts accepts. The exact
            // match would fail on an added message about being kicked from Cogs.
            EXPECT_THAT(Alerts(), ElementsAre(""));
        }
        EXPECT_EQ(Social().currentGuild.value().id, club);
        EXPECT_EQ(Social().guildMembers.at(0).id, owner->id);
        EXPECT_FALSE(Social().demoting);
    }
}

TEST_F(SocialLayer, ANotificationIsHandledOnceAndAnUnreadableOneIsConsumed) {
    NotificationData request{.id = "1", .data = R"({"username":"Mia"})", .code = NotificationCode::FriendRequest};
    NotificationData broken{.id = "2", .data = "{", .code = NotificationCode::FriendRequest};
    test.Game().gameReady = false;
    // False means not handled yet, so the notification can be offered again. Accepting it this
    // early would lose it.
    EXPECT_FALSE(Social().OnNotificationReceived(request));
    test.Game().gameReady = true;
    // Kept so that it can be put back, because handling needs main as well as gameReady.
    const Handle<Main> main = Game().main;
    Game().main = nullptr;
    EXPECT_FALSE(Social().OnNotificationReceived(request)) << "while the game is still being set up";
    Game().main = main;
    // The unreadable one also answers true, or it would come back for good. The request is offered
    // twice but alerts once, because its id has been remembered.
    for (NotificationData* offered : {&broken, &request, &request})
        EXPECT_TRUE(Social().OnNotificationReceived(*offered));
    EXPECT_THAT(Alerts(), ElementsAre("User Mia want to be friend with you"));

    Restart();
    // The remembered ids survive a restart, so an old notification is still recognised afterwards.
    EXPECT_TRUE(Social().notifWrapper.Contains("1"));
    // Damaged records must not stop the next start. The first is not JSON at all, the second is
    // valid but has a number where a list belongs.
    Stored().SetString("nakamaNotifications", "[broken");
    Stored().SetString("PendingInboxKey", R"({"items":7})");
    Restart();
    EXPECT_THAT(Social().notifWrapper.notifications, IsEmpty());
}

TEST_F(SocialLayer, AChatRequestOpensTheDirectChannel) {
    OtherPlayer mia(test, "Mia");
    const std::string channel = Await(mia.socket.JoinChat(Me(), api::ChannelType::Direct)).id;
    mia.Say(channel, "");
    mia.Say(channel, "Hi");
    EXPECT_THAT(Alerts(), ElementsAre(""));
    EXPECT_EQ(Social().userChatDict.at(mia.id), channel);
    // Mia sends two messages, yet a single one is expected in the channel.
    EXPECT_THAT(Social().channelMessages.at(channel).messages, ElementsAre(Field(&ChatMessage::username, "Mia")));
}

}  // namespace

}  // namespace gb
