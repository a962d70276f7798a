#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "protocol/ApiRecords.h"

namespace gearbout_server {
class PacketHeader;
class PacketPlayerData;
class PacketStart;
class PacketTimer;
class PacketUpdate;
}  // namespace gearbout_server

namespace gb {

class CharacterController;
class GameManager;
struct BotData;

/// The game's half of a realtime match: it makes the players' robots and applies the server's packets to them. A packet
/// that does not decode, names an unknown player or holds a number that is not finite is dropped.
class PvpManager {
public:
    void Init(GameManager& inGameManager);
    /// Packets drive everything, so the fixed step has nothing to do.
    void DoUpdate(float) {}

    bool IsInMatch() const;
    gearbout_server::PacketHeader MakePacketHeader();
    /// Sends nothing without a joined match.
    void SendMatchState(int opCode, std::string payload);

    void OnMatchState(const api::MatchState& state);
    void OnMatchPresence(const api::PresenceEvent& presence);

    /// In the order they joined. Those who leave stay in all three.
    std::vector<std::string> userIds;
    std::map<std::string, Handle<CharacterController>> characters;
    std::map<std::string, std::shared_ptr<BotData>> playerDatas;

private:
    void OnReceivePlayersData(const gearbout_server::PacketPlayerData& packet);
    void OnStartMatch(const gearbout_server::PacketStart& packet);
    void UpdateVelocityAndPosition(const gearbout_server::PacketUpdate& packet);
    void OnUpdateMatchTimer(const gearbout_server::PacketTimer& packet);
    /// The server's answer to a packet of ours that it could not use.
    void OnRejected();

    /// Null when the player has none.
    CharacterController* RobotOf(const std::string& userId) const;
    void SpawnRobot(const std::string& userId, Vec3 position);
    /// Throws std::runtime_error when the text is not a robot that could have been built in the garage.
    std::shared_ptr<BotData> ReadRobot(const std::string& text) const;

    Handle<GameManager> gameManager;
};

}  // namespace gb
