/*
 * Plays matches over the socket: players enter, register, move and run out of time, while the
 * tests read the packets each one is sent. Moving the test clock triggers the timed start and the
 * end, so nothing waits in real time. Replies are matched by operation code first and then decoded
 * as protobuf messages.
 */
#include <cmath>

#include "protocol/MatchData.h"
#include "protocol/serverapi.pb.h"
#include "support/ServerTest.h"

namespace gb {
namespace {

using namespace testing;
using namespace gearbout_server;
using realtime::MatchData;

struct Matches : ServerTest {
    // Joins the first match the server proposes. Players entering one after another share a match
    // until it is full or over.
    static std::string Enter(TestPlayer& player) {
        return Await(player.socket.JoinMatch(player.Rpc("find_match")["match_ids"][0])).id;
    }

    TestPlayer ann = Player("ann");
    TestPlayer bob = Player("bob");
    // Initialised after ann, on whom it depends, so she is already in the match when a test
    // begins.
    std::string match = Enter(ann);
};

// Expands to one matcher per code, so the number and order of packets must fit exactly.
auto Codes(auto... codes) {
    return ElementsAre(Field(&api::MatchState::opCode, codes)...);
}

template <class Packet>
Packet Read(const api::MatchState& state) {
    Packet packet;
    EXPECT_TRUE(packet.ParseFromString(state.state));
    return packet;
}

TEST_F(Matches, AMatchStartsRelaysMovesAndRunsOut) {
    // Sent before bob arrives; he must still receive it when the match starts.
    Await(ann.socket.SendMatchState(match, OPCODE_REGISTER, MatchData::RegisterPlayerData({}, R"({"name":"Rusty"})")));
    ASSERT_EQ(Enter(bob), match);
    // One event lists both ann, who was there already, and bob himself.
    EXPECT_THAT(bob.Take(&TestPlayer::matchPresences), ElementsAre(FieldsAre(match, SizeIs(2), IsEmpty())));
    // Two players do not fill the match, so it begins after a wait of five seconds.
    Advance(5);
    const auto start = bob.Take(&TestPlayer::matchStates);
    ASSERT_THAT(start, Codes(OPCODE_START, OPCODE_REGISTER, OPCODE_TIMER));
    EXPECT_NE(Read<PacketStart>(start[0]).position_x().at(ann.id), Read<PacketStart>(start[0]).position_x().at(bob.id));
    EXPECT_EQ(Read<PacketPlayerData>(start[1]).playerdata().at(ann.id), R"({"name":"Rusty"})");
    EXPECT_EQ(Read<PacketTimer>(start[2]).globaltimer(), 120);

    PacketHeader header;
    header.set_sequence(7);
    Await(bob.socket.SendMatchState(match, OPCODE_MOVE, MatchData::VelocityAndPosition(header, {1, 0, 2}, {}, 90)));
    const auto echo = bob.Take(&TestPlayer::matchStates);
    ASSERT_THAT(echo, Codes(OPCODE_PINGBACK_HEADER));
    EXPECT_EQ(Read<PacketHeader>(echo[0]).sequence(), 7);
    // Ann's start packets are still waiting to be fetched, so the move is the last entry.
    const auto update = Read<PacketUpdate>(ann.Take(&TestPlayer::matchStates).back());
    EXPECT_EQ(update.userid(), bob.id);
    // The 2 is the third number of the first vector sent, which arrives as the position.
    EXPECT_EQ(update.transform().position().z(), 2);

    // Uses up the 120 seconds announced at the start. The finished match is not offered again.
    Advance(120);
    EXPECT_THAT(ann.Take(&TestPlayer::matchStates), Codes(OPCODE_TIMER, OPCODE_DONE));
    EXPECT_NE(Enter(ann), match);
}

TEST_F(Matches, AFullMatchStartsAtOnceAndBadPacketsReachNobody) {
    TestPlayer cat = Player("cat");
    TestPlayer dan = Player("dan");
    // With ann these make four, which fills the match, so it starts without the clock moving and
    // refuses a fifth player.
    for (TestPlayer* player : {&bob, &cat, &dan}) Enter(*player);
    EXPECT_EQ(StatusOf(Player("late").socket.JoinMatch(match)), 409);
    for (TestPlayer* player : {&ann, &bob})
        EXPECT_THAT(player->Take(&TestPlayer::matchStates), Codes(OPCODE_START, OPCODE_REGISTER));

    // In turn: bytes that do not parse, a position that is not a number, player data that is not
    // JSON, and a code that the server itself sends.
    const std::pair<int, std::string> packets[] = {
        {OPCODE_MOVE, "\xff\xff"},
        {OPCODE_MOVE, MatchData::VelocityAndPosition({}, {NAN, 0, 0}, {}, 0)},
        {OPCODE_REGISTER, MatchData::RegisterPlayerData({}, "not json")},
        {OPCODE_TIMER, ""},
    };
    for (const auto& [code, bytes] : packets) {
        // The send itself succeeds; the refusal comes back as a packet to the sender alone.
        Await(ann.socket.SendMatchState(match, code, bytes));
        EXPECT_THAT(ann.Take(&TestPlayer::matchStates), Codes(OPCODE_REJECTED));
    }
    EXPECT_THAT(bob.Take(&TestPlayer::matchStates), IsEmpty());
}

}  // namespace
}  // namespace gb
