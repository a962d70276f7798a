/*
 * Feeds hand-made packets to the realtime match code without joining a match, and checks the
 * robots, the timer and the outgoing sequence. The helpers fill one kind of packet each and pass
 * it, serialised, to OnMatchState. The tests announce the players through OnMatchPresence and
 * place them with a Start packet, so that later moves and robot data have a robot to act on.
 */
#include "battle/hud/GameplayView.h"
#include "battle/robot/BotView.h"
#include "battle/robot/CharacterController.h"
#include "engine/core/RecordJson.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "online/OnlineTest.h"
#include "online/pvp/PvpManager.h"
#include "protocol/serverapi.pb.h"

namespace gb {

namespace {

namespace pb = gearbout_server;

struct RealtimeMatch : OnlineTest {
    PvpManager& Pvp() const { return *Social().pvpManager; }

    void Receive(pb::OpCode code, const google::protobuf::Message& packet) {
        Pvp().OnMatchState({.opCode = code, .state = packet.SerializeAsString()});
    }
    // Puts the player at 0 and mia at x. The packet's y becomes z in the scene, so Start(9) places
    // mia at (9, 0, 4).
    void Start(float x) {
        pb::PacketStart packet;
        for (const std::string& id : {Me(), std::string("mia")}) {
            (*packet.mutable_position_x())[id] = id == "mia" ? x : 0;
            (*packet.mutable_position_y())[id] = 4;
        }
        Receive(pb::OPCODE_START, packet);
    }
    // The velocity is valid in every packet, so a bad x is the sole reason to drop one, and a
    // robot moving at 3 shows that a packet was accepted.
    void Move(const std::string& id, float x) {
        pb::PacketUpdate packet;
        packet.set_userid(id);
        packet.mutable_transform()->mutable_position()->set_x(x);
        packet.mutable_transform()->mutable_velocity()->set_z(3);
        Receive(pb::OPCODE_UPDATE, packet);
    }
    // Takes the robot as text, so that broken JSON can be sent too.
    void Dress(const std::string& robot) {
        pb::PacketPlayerData packet;
        (*packet.mutable_playerdata())["mia"] = robot;
        Receive(pb::OPCODE_REGISTER, packet);
    }
};

TEST_F(RealtimeMatch, BadPacketsAreDropped) {
    // One player is announced twice and another gets no place in the Start packet. Neither may add
    // a robot, so two are expected.
    Pvp().OnMatchPresence({.joins = {{Me()}, {"mia"}, {"mia"}, {"left early"}}});
    Start(NAN);
    // Both bytes have the top bit set, so the varint they begin does not end and no protobuf
    // message can be parsed from them.
    for (int code = 0; code < 10; ++code) Pvp().OnMatchState({.opCode = code, .state = "\xff\xff"});
    EXPECT_THAT(Pvp().characters, testing::IsEmpty());
    Start(9);
    ASSERT_EQ(Pvp().characters.size(), 2u);
    const CharacterController& robot = *Pvp().characters.at("mia");
    EXPECT_EQ(robot.Object()->LocalPosition(), Vec3(9, 0, 4));

    Move("nobody", 1);
    Move("mia", INFINITY);
    EXPECT_EQ(robot.rigidbody->Velocity(), Vec3(0));
    Move("mia", 1);
    EXPECT_EQ(robot.rigidbody->Velocity(), Vec3(0, 0, 3));

    const BotData good = *User().ownedBots.at(0);
    // The body exists but the part does not, so this robot is readable JSON and has to be refused
    // for its content.
    const BotData misfit{good.id, {std::make_shared<BotPartInUse>(BotPartInUse{.id = "no such part"})}};
    for (const std::string& bad : {std::string("{"), std::string("{}"), ToJson(misfit)}) Dress(bad);
    EXPECT_FALSE(robot.botView);
    Dress(ToJson(good));
    EXPECT_TRUE(robot.botView);
    EXPECT_EQ(robot.skills.size(), 1u);

    test.Wait(0.5);
    // Headers are numbered in turn, so receiving 1 shows that none was made during the wait.
    EXPECT_EQ(Pvp().MakePacketHeader().sequence(), 1) << "nothing is sent without a joined match";
}

TEST_F(RealtimeMatch, ItsClockAndRobotsGoWithTheBattleScreen) {
    pb::PacketTimer timer;
    timer.set_globaltimer(42);
    // The first timer packet arrives before there is a battle screen to show it and must do no
    // harm.
    Receive(pb::OPCODE_TIMER, timer);
    Ui().ChangeState(GameState::Gameplay);
    WaitFor(GameState::Gameplay);
    Pvp().OnMatchPresence({.joins = {{Me()}, {"mia"}}});
    Start(9);
    Dress(ToJson(*User().ownedBots.at(0)));
    // The battle has to last through this time with both robots in it, since the timer text is
    // then read from its screen.
    test.Wait(20);
    Receive(pb::OPCODE_TIMER, timer);
    EXPECT_EQ(Ui().CurrentScreen<GameplayView>()->matchTimerText->text, "42");
}

}  // namespace

}  // namespace gb
