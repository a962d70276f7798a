/*
 * Turns the packets of a realtime match into robots on the field, and passes the player's own
 * packets on to the social manager. Presence events collect the user ids, a register packet brings
 * each player's robot data, a start packet spawns the robots, and updates then steer them. Robot
 * data and start may come in either order: whichever is second puts the skin and skills on the
 * robot. The handlers throw on bad content, and OnMatchState drops that packet with a warning.
 */
#include "online/pvp/PvpManager.h"

#include <cmath>

#include "app/GameManager.h"
#include "app/assets/AssetManager.h"
#include "app/config/Parameter.h"
#include "app/db/DBManager.h"
#include "app/framework/Orvel.h"
#include "app/ui/UIManager.h"
#include "app/util/Collections.h"
#include "battle/hud/GameplayView.h"
#include "battle/robot/BotManager.h"
#include "battle/robot/CharacterController.h"
#include "engine/core/RecordJson.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Model.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "online/pvp/CharacterNetwork.h"
#include "online/social/SocialManager.h"
#include "protocol/serverapi.pb.h"

namespace gb {

namespace {

namespace pb = gearbout_server;

// ParseFromString reports malformed bytes by returning false. Throwing instead lets OnMatchState
// drop the packet before a handler sees a half-filled one.
template <class Packet>
Packet Decode(const std::string& bytes) {
    Packet packet;
    if (!packet.ParseFromString(bytes)) throw std::runtime_error("it does not decode");
    return packet;
}

// NaN and infinity decode without an error, but would spread through every position and velocity
// computed from them.
float Finite(float number) {
    if (!std::isfinite(number)) throw std::runtime_error("it holds a number that is not finite");
    return number;
}

Vec3 Finite(const pb::Vec3& vector) {
    return {Finite(vector.x()), Finite(vector.y()), Finite(vector.z())};
}

}  // namespace

void PvpManager::Init(GameManager& inGameManager) {
    gameManager = &inGameManager;
}

bool PvpManager::IsInMatch() const {
    return Orvel::Social().currentMatch.has_value();
}

pb::PacketHeader PvpManager::MakePacketHeader() {
    return Orvel::Social().MakePacketHeader();
}

void PvpManager::SendMatchState(int opCode, std::string payload) {
    Orvel::Social().SendMatchState(opCode, std::move(payload));
}

void PvpManager::OnMatchPresence(const api::PresenceEvent& presence) {
    for (const api::Presence& player : presence.joins) Util::SafeAdd(userIds, player.userId);
}

void PvpManager::OnMatchState(const api::MatchState& state) {
    try {
        switch (state.opCode) {
            case pb::OPCODE_REGISTER: return OnReceivePlayersData(Decode<pb::PacketPlayerData>(state.state));
            case pb::OPCODE_START: return OnStartMatch(Decode<pb::PacketStart>(state.state));
            case pb::OPCODE_UPDATE: return UpdateVelocityAndPosition(Decode<pb::PacketUpdate>(state.state));
            case pb::OPCODE_TIMER: return OnUpdateMatchTimer(Decode<pb::PacketTimer>(state.state));
            case pb::OPCODE_REJECTED: return OnRejected();
            default: return;  // The other op codes only go to the server.
        }
    } catch (const std::runtime_error& error) {
        Log::Warning("Dropped a match packet of op code {}: {}", state.opCode, error.what());
    }
}

// Null until the player's robot has been spawned.
CharacterController* PvpManager::RobotOf(const std::string& userId) const {
    return Util::SafeGet(characters, userId);
}

// Works in two passes: all positions are checked before the first robot is spawned, so a bad
// number drops the packet without leaving half the players on the field. Players who already have
// a robot are skipped, so a repeated start spawns nobody twice.
void PvpManager::OnStartMatch(const pb::PacketStart& packet) {
    std::vector<std::pair<std::string, Vec3>> starts;
    for (const std::string& id : userIds) {
        // A player who left before the start has no position.
        if (RobotOf(id) || !packet.position_x().contains(id) || !packet.position_y().contains(id)) continue;
        // The packet's y is the ground's second axis, which is z here: x 3 and y 7 become (3, 0,
        // 7).
        starts.emplace_back(id, Vec3(Finite(packet.position_x().at(id)), 0, Finite(packet.position_y().at(id))));
    }
    for (const auto& [id, position] : starts) SpawnRobot(id, position);
}

void PvpManager::SpawnRobot(const std::string& userId, Vec3 position) {
    // Counted before this robot joins the map, so the first gets 0. Places wrap around: if the
    // total were 4, the fifth robot would get 0 again.
    const int place = static_cast<int>(characters.size()) % Parameter::TOTAL_CHARACTER_DEFAULT;
    CharacterController* robot =
        gameManager->botManager->SpawnCharacter(*gameManager->networkCharacterPrefab, false, place);
    robot->DoInit(*gameManager, userId == Orvel::Social().GetNakamaId(), false);
    robot->baseId = place;
    robot->colorIndicator->SetMaterial(gameManager->asset->GetPlayerIndicatorColor(place));
    robot->SetPosition(position, FromEuler(Vec3(0)));
    // Without the manager, CharacterNetwork never reports the local robot's moves.
    robot->Object()->Get<CharacterNetwork>()->DoInit(*this);
    characters[userId] = robot;
    // If the data is not here yet, OnReceivePlayersData applies it when it comes.
    if (playerDatas.contains(userId)) robot->SetSkinAndSkill(playerDatas.at(userId));
}

void PvpManager::OnReceivePlayersData(const pb::PacketPlayerData& packet) {
    for (const std::string& id : userIds) {
        // The first good data of a player stays; later packets do not replace it.
        if (playerDatas.contains(id) || !packet.playerdata().contains(id)) continue;
        // Every packet repeats every player's robot, so one that is bad must not hold up the others.
        try {
            // ReadRobot throws before anything is stored, so a player whose data was bad is tried
            // again with the next packet.
            playerDatas.emplace(id, ReadRobot(packet.playerdata().at(id)));
            if (CharacterController* robot = RobotOf(id)) robot->SetSkinAndSkill(playerDatas.at(id));
        } catch (const std::runtime_error& error) {
            Log::Warning("Dropped a player's robot: {}", error.what());
        }
    }
}

// Accepts a robot only if its id names a known part that is a body and all its parts fit. The body
// is checked first, so the fit is never tested on an unknown one.
std::shared_ptr<BotData> PvpManager::ReadRobot(const std::string& text) const {
    const auto bot = std::make_shared<BotData>(FromJson<BotData>(text));
    const PartsDB* body = gameManager->db->FindPartsDb(bot->id);
    if (!body || body->placement != PartType::Body) throw std::runtime_error("its body is unknown");
    if (!gameManager->botManager->FindMisfits(*bot).empty()) throw std::runtime_error("a part does not fit it");
    return bot;
}

void PvpManager::UpdateVelocityAndPosition(const pb::PacketUpdate& packet) {
    CharacterController* robot = RobotOf(packet.userid());
    // An update that arrives before the start packet ends here too, and is dropped.
    if (!robot) throw std::runtime_error("it names an unknown player");
    // All the numbers are read before the robot is touched, so a bad one cannot leave it with a
    // new velocity and an old target.
    const Vec3 position = Finite(packet.transform().position());
    const Vec3 velocity = Finite(packet.transform().velocity());
    const float rotationY = Finite(packet.transform().rotationy());

    robot->rigidbody->SetVelocity(velocity);
    robot->lerpToPosition = position;
    robot->lerpToRotation.y = rotationY;
    robot->lerpPosition = true;
    // Both timers start over, so the robot moves towards the new target from the beginning of the
    // blend.
    robot->lerpTimer = robot->lerpRotationTimer = 0;
}

void PvpManager::OnRejected() {
    Log::Info("Client sent bad data");
}

void PvpManager::OnUpdateMatchTimer(const pb::PacketTimer& packet) {
    // Outside gameplay there is no timer text to set, so the packet is ignored.
    if (gameManager->ui->currentState != GameState::Gameplay) return;
    if (const GameplayView* screen = gameManager->ui->CurrentScreen<GameplayView>()) {
        screen->matchTimerText->text = std::to_string(packet.globaltimer());
    }
}

}  // namespace gb
