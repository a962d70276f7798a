#pragma once

#include <string>

#include "app/Main.h"
#include "app/framework/Orvel.h"
#include "online/social/SocialHandler.h"
#include "online/social/SocialManager.h"
#include "playtest/scenarios/Services.h"
#include "transport/RealtimeSocket.h"
#include "transport/ServerClient.h"

namespace gb {

template <class T>
T Answer(Playtest& test, const Task<T>& task) {
    test.WaitFor("an answer", [&] { return task.IsDone(); });
    return task.Result();
}

inline SocialHandler& SocialOf(const Playtest& test) {
    return *SupportOf(test).socialHandler;
}

/// Until the game has been offered all that the server has sent it so far.
void Deliver(Playtest& test);
/// Dismisses every alert that is up or waiting; gives their messages.
std::vector<std::string> ReadAlerts(Playtest& test, Player& player);
/// Through the social network's dialog, as the account of that first name.
void LogInAs(Playtest& test, Player& player, const std::string& name);

/// Somebody else on the game's server, with a session and an open socket of their own.
class OtherPlayer {
public:
    OtherPlayer(Playtest& test, const std::string& name);

    Json Rpc(const std::string& procedure, const Json& payload = Json::object());
    /// Gives its id.
    std::string CreateClub(const std::string& name, ClubType type);
    void Say(const std::string& channelId, const std::string& text);

    Playtest& test;
    const ServerClient client;
    const Session session;
    const std::string id;
    RealtimeSocket socket;
};

}  // namespace gb
