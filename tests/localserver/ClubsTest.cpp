/*
 * Takes clubs through joining, promotion, handover, application and deletion, and covers club
 * search and chat. Changes are made over HTTP or by a named call, then checked both in the stored
 * lists and in the codes that reach the players' sockets. Those codes come in the order of the
 * events, so one exact sequence confirms a whole series of steps.
 */
#include "support/ServerTest.h"

namespace gb {
namespace {

using namespace testing;
using api::ChannelType;
using api::ClubRole;

struct Clubs : ServerTest {
    // Asks as ann, with no role filter. The server's order is kept, and the tests rely on it to
    // find the owner first.
    std::vector<std::pair<std::string, ClubRole>> Users(const std::string& club) {
        std::vector<std::pair<std::string, ClubRole>> users;
        for (const auto& entry : Await(client.ListClubUsers(ann.session, club, {}, 30)))
            users.emplace_back(entry.user.id, entry.role);
        return users;
    }

    TestPlayer ann = Player("ann");
    TestPlayer bob = Player("bob");
};

// Joins the texts of a page in the order received, so a single string comparison covers both order
// and page content.
std::string Texts(const api::ChannelMessageList& page) {
    std::string texts;
    for (const api::ChannelMessage& message : page.messages)
        texts += ParseJson(message.content)["message"].get<std::string>();
    return texts;
}

TEST_F(Clubs, AClubIsJoinedHandedOverLeftAndGoesWithItsLastMember) {
    // The last argument caps the club at two members: ann and bob fill it, and cat gets a
    // conflict.
    const std::string club = CreateClub(ann, "Cogs", 0, 2);
    Await(ann.socket.JoinChat(club, ChannelType::Club));
    Await(client.JoinClub(bob.session, club));
    EXPECT_EQ(StatusOf(client.JoinClub(Player("cat").session, club)), 409);
    // Each promotion lifts bob one rank, from Member to Admin and then to Owner. Ann can step down
    // only because a second owner now exists.
    for (int step = 0; step < 2; ++step) Await(client.PromoteClubUsers(ann.session, club, {bob.id}));
    Await(client.DemoteClubUsers(ann.session, club, {ann.id}));
    EXPECT_THAT(Users(club), ElementsAre(Pair(bob.id, ClubRole::Owner), Pair(ann.id, ClubRole::Admin)));
    Await(client.LeaveClub(ann.session, club));
    // The 3 is bob's joining, each 7 a promotion and the 5 ann's own leaving. Her demotion adds no
    // code.
    EXPECT_THAT(ann.ChatCodes(), ElementsAre(3, 7, 7, 5));

    const Json reply =
        bob.Rpc("update_club", {{"groupId", club}, {"description", "Ours"}, {"clubType", 1}, {"limit", 5}});
    EXPECT_EQ(reply["data"]["desc"], "Ours");
    EXPECT_EQ(reply["data"]["memberCount"], 1);
    EXPECT_EQ(ParseJson(reply["metadata"].get<std::string>())["leaderId"], bob.id);

    // The only owner may leave when nobody else is left, and the club goes with him. Ann, who left
    // before, hears nothing of it.
    Await(client.LeaveClub(bob.session, club));
    EXPECT_THAT(Await(client.ListClubs(ann.session, "", 30)), IsEmpty());
    EXPECT_THAT(ann.ChatCodes(), IsEmpty());
}

TEST_F(Clubs, ARequestIsRejectedAndThenAcceptedWhichEndsTheOldMembership) {
    TestPlayer cat = Player("cat");
    const std::string old = CreateClub(cat, "Old");
    // Type 1 makes joining an application that the club has to accept.
    const std::string club = CreateClub(ann, "Cogs", 1);
    Await(client.JoinClub(bob.session, old));
    Await(client.JoinClub(bob.session, club));
    // With a limit of one, the club bob belongs to comes ahead of the one he merely applied to.
    EXPECT_EQ(Await(client.ListUserClubs(bob.session, bob.id, 1)).at(0).club.id, old);
    EXPECT_THAT(Await(client.ListClubUsers(ann.session, club, ClubRole::Applicant, 30)), SizeIs(1));
    // Kicking an applicant turns the application down, after which bob may apply again.
    Await(client.KickClubUsers(ann.session, club, {bob.id}));

    Await(client.JoinClub(bob.session, club));
    Await(client.AcceptClubUsers(ann.session, club, {bob.id}));
    // One -5 per application for ann. Bob gets 3 for the rejection and -4 for the acceptance.
    EXPECT_THAT(ann.Notices(), ElementsAre(-5, -5));
    EXPECT_THAT(bob.Notices(), ElementsAre(3, -4));
    EXPECT_THAT(bob.ChatCodes(), ElementsAre(3, 6, 4));
    // Being accepted has ended the membership in the old club, so a single entry remains.
    EXPECT_THAT(Await(client.ListUserClubs(bob.session, bob.id, 30)),
                ElementsAre(FieldsAre(Field(&api::Club::id, club), ClubRole::Member)));

    Await(client.DeleteClub(ann.session, club));
    EXPECT_THAT(bob.ChatCodes(), ElementsAre(5));
    EXPECT_THAT(Await(client.ListUserClubs(bob.session, bob.id, 30)), IsEmpty());
}

TEST_F(Clubs, SearchTextIsOnlyEverText) {
    for (const char* name : {"Iron Cogs", "a_b", "O'Bolt"}) CreateClub(ann, name);
    // Only % is a wildcard. "Iron" finds nothing because it must equal the whole name, "%_%" finds
    // just "a_b" because the underscore stands for itself, and "%cog%" matches "Iron Cogs"
    // regardless of case.
    const std::pair<const char*, size_t> searches[] = {{"%cog%", 1},       {"Iron", 0}, {"%_%", 1}, {"O'Bolt", 1},
                                                       {"' OR 1=1 --", 0}, {"\\", 0},   {"%%", 3}};
    for (const auto& [filter, hits] : searches)
        EXPECT_THAT(Await(client.ListClubs(ann.session, filter, 30)), SizeIs(hits)) << filter;
    // Names are also compared without regard to case when a club is created.
    EXPECT_EQ(StatusOf(bob.Call("create_club", {{"name", "iron cogs"}})), 409);
}

TEST_F(Clubs, ChatHistoryPagesBothWays) {
    const std::string room = Await(ann.socket.JoinChat("Global", ChannelType::Room)).id;
    for (const char* text : {"1", "2", "3", "4", "5"}) Await(Say(ann, room, text));
    const auto page = [&](const std::string& cursor) {
        return Await(client.ListChannelMessages(bob.session, room, 2, cursor));
    };
    const auto newest = page("");
    const auto middle = page(newest.nextCursor);
    const auto oldest = page(middle.nextCursor);
    // Five messages in pages of two come newest first as "54", "32" and "1".
    EXPECT_EQ(Texts(newest) + Texts(middle) + Texts(oldest), "54321");
    // The joined string is empty only if both cursors are, so neither end offers a further page.
    EXPECT_EQ(newest.prevCursor + oldest.nextCursor, "");
    // Going back from the oldest page gives "32", not "23": the direction of paging does not turn
    // the order round.
    EXPECT_EQ(Texts(page(oldest.prevCursor)), "32");
}

TEST_F(Clubs, ADirectChatCallsTheOtherPlayerOnce) {
    const std::string channel = Await(ann.socket.JoinChat(bob.id, ChannelType::Direct)).id;
    EXPECT_THAT(bob.Notices(), ElementsAre(-1));
    // Both sides reach the same channel, and ann gets no notice because she opened it.
    EXPECT_EQ(Await(bob.socket.JoinChat(ann.id, ChannelType::Direct)).id, channel);
    EXPECT_THAT(ann.Notices(), IsEmpty());

    Await(Say(ann, channel, "hi"));
    Await(bob.socket.LeaveChat(channel));
    Await(Say(ann, channel, "still there?"));
    // Only "hi" arrives, as the second message was sent after bob left the channel.
    EXPECT_THAT(bob.Take(&TestPlayer::messages), ElementsAre(Field(&api::ChannelMessage::senderId, ann.id)));
}

}  // namespace
}  // namespace gb
