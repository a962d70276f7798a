/*
 * Drives the game against a game server and supplies a second user to play beside it. Requests go
 * through Answer, which lets the playtest run until the task is done, so the calls here read as if
 * they blocked. An OtherPlayer has its own client, session and socket, apart from the game's.
 * Deliver is the barrier between the two sides: it gives the game time to take in what was pushed
 * to it before a scenario looks.
 */
#include "playtest/scenarios/Online.h"

#include "app/config/AppConfig.h"
#include "online/socialnetwork/FBHandler.h"
#include "platform/desktop/AlertDialog.h"

namespace gb {

namespace {

/// Long enough that only a hang reaches it, however busy the machine.
constexpr std::chrono::seconds PATIENCE{120};

ServerClient ClientOfGameServer() {
    const AppConfig& config = AppConfig::Instance();
    return {{config.GetNakamaProtocol(), config.GetNakamaHost(), config.GetNakamaPort()},
            config.GetNakamaSocketKey(),
            PATIENCE};
}

}  // namespace

void Deliver(Playtest& test) {
    // An answer cannot overtake what was pushed before it; the game looks at that once a second.
    Answer(test, Orvel::Social().SocketRPC("get_time", "{}"));
    test.Wait(1.5);
}

std::vector<std::string> ReadAlerts(Playtest& test, Player& player) {
    std::vector<std::string> messages;
    // Deliver runs once, before the first look; the short wait after each dismissal lets a queued
    // alert come up before the loop decides that none is left.
    for (Deliver(test); Player::Find<AlertDialog>(); test.Wait(0.1)) messages.push_back(ReadAlert(test, player));
    return messages;
}

void LogInAs(Playtest& test, Player& player, const std::string& name) {
    // Not awaited yet, because the login cannot finish until the taps below have answered its
    // dialog.
    const Task<> login = SupportOf(test).fbHandler->Login();
    player.Tap("Login/" + name);
    player.Tap("Login/confirmButton");
    Answer(test, login);
    Deliver(test);
}

// Members are initialised in the order the class declares them: the session needs the client, and
// the id needs the session.
OtherPlayer::OtherPlayer(Playtest& test, const std::string& name)
    : test(test),
      client(ClientOfGameServer()),
      session(Answer(test, client.AuthenticateDevice("device-of-" + name))),
      id(session.userId),
      socket(client.Address(), {PATIENCE, PATIENCE, PATIENCE}) {
    Answer(test, client.UpdateAccount(session, name, name, ""));
    Answer(test, socket.Connect(session));
}

Json OtherPlayer::Rpc(const std::string& procedure, const Json& payload) {
    return ParseJson(Answer(test, socket.Rpc(procedure, DumpJson(payload))));
}

std::string OtherPlayer::CreateClub(const std::string& name, ClubType type) {
    return Rpc("create_club", {{"name", name}, {"clubType", static_cast<int>(type)}}).at("data").at("id");
}

void OtherPlayer::Say(const std::string& channelId, const std::string& text) {
    // The sender in the payload is false on purpose, so that a scenario can tell whether the game
    // goes by it or by the server.
    Answer(test,
           socket.WriteChatMessage(channelId, DumpJson({{"message", text}, {"code", 0}, {"senderId", "forged"}})));
}

}  // namespace gb
