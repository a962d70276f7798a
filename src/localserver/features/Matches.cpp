/*
 * Runs matches of two to four players from the lobby to the end and relays their packets. Find
 * names a room in world.matches, Join ties a connection to it by setting matchId, and
 * RunMatchClocks starts, times and removes rooms. Send passes a player's packets to Move or
 * Register, which share them with the room. A connection's matchId has to be empty or name a room
 * that exists, because rooms are looked up with at(), which throws otherwise.
 */
#include "localserver/features/Matches.h"

#include <algorithm>
#include <cmath>

#include "protocol/Base64.h"
#include "protocol/Secrets.h"
#include "protocol/serverapi.pb.h"

namespace gb::server {
namespace {

namespace pb = gearbout_server;

/// X and Z on the arena's floor.
constexpr std::pair<float, float> START_POSITIONS[] = {{-6, -6}, {6, 6}, {-6, 6}, {6, -6}};
// Tied to the array because Start gives each player the next position; a fifth player would run
// past its end.
constexpr size_t MAX_PLAYERS = std::size(START_POSITIONS);
constexpr size_t MIN_PLAYERS = 2;
/// How long enough players wait for more.
constexpr int64_t LOBBY_SECONDS = 5;
constexpr int64_t MATCH_SECONDS = 120;
/// How long a match that was found waits for its first player.
constexpr int64_t EMPTY_SECONDS = 60;
constexpr size_t STATE_BYTES = 64 << 10;

// Keeps its own copy of the id. An empty id would select the connections that are in no match.
Hub::Filter PlayersOf(std::string matchId) {
    return [matchId = std::move(matchId)](const Connection& connection) { return connection.matchId == matchId; };
}

// Holds a reference, as RivalsOf does, so the filter must not be kept longer than the connection.
Hub::Filter Only(const Connection& receiver) {
    return [&](const Connection& connection) { return &connection == &receiver; };
}

Hub::Filter RivalsOf(const Connection& player) {
    return [&](const Connection& other) { return other.matchId == player.matchId && &other != &player; };
}

void Tell(World& world, const Hub::Filter& receivers, const std::string& matchId, pb::OpCode code,
          const google::protobuf::Message& packet, const api::Presence& sender = {}) {
    world.hub.Push(receivers, "matchState",
                   api::MatchState{matchId, code, EncodeBase64(packet.SerializeAsString()), sender});
}

void TellPlayerData(World& world, const std::string& matchId) {
    const MatchRoom& room = world.matches.at(matchId);
    pb::PacketPlayerData packet;
    // Everyone gets the data of all registered players, not just the latest entry.
    packet.mutable_playerdata()->insert(room.playerData.begin(), room.playerData.end());
    Tell(world, PlayersOf(matchId), matchId, pb::OPCODE_REGISTER, packet);
}

void Start(World& world, const std::string& matchId) {
    MatchRoom& room = world.matches.at(matchId);
    room.started = true;
    // Replaces the planned end of the lobby. When a fourth player starts the match early, the full
    // MATCH_SECONDS still count from now.
    room.starts = world.Seconds();
    pb::PacketStart packet;
    // Positions are given out in the order of Presences. The floor's Z travels in the packet's
    // position_y.
    const auto* position = START_POSITIONS;
    for (const api::Presence& player : world.hub.Presences(PlayersOf(matchId))) {
        (*packet.mutable_position_x())[player.userId] = position->first;
        (*packet.mutable_position_y())[player.userId] = position->second;
        ++position;
    }
    // The game dresses robots that exist, so it must hear of the start first.
    Tell(world, PlayersOf(matchId), matchId, pb::OPCODE_START, packet);
    TellPlayerData(world, matchId);
}

/// Returns false when the match is over.
bool RunClock(World& world, const std::string& matchId, const MatchRoom& room) {
    // A started match ends as soon as it is empty. One that has not started is kept until
    // EMPTY_SECONDS after its creation, so that whoever was sent there by Find has time to join.
    if (world.hub.Presences(PlayersOf(matchId)).empty()) {
        return !room.started && world.Seconds() < room.created + EMPTY_SECONDS;
    }
    // No start is set while fewer than two players wait; in the lobby it lies in the future.
    if (!room.starts || world.Seconds() < *room.starts) return true;
    // `room` is the entry that Start changes, so *room.starts below is already the new time.
    if (!room.started) Start(world, matchId);

    pb::PacketTimer timer;
    // A match started at 1000 reports 75 at 1045 and 0 from 1120 on, and 0 ends it.
    timer.set_globaltimer(std::max<int64_t>(0, *room.starts + MATCH_SECONDS - world.Seconds()));
    Tell(world, PlayersOf(matchId), matchId, pb::OPCODE_TIMER, timer);
    if (timer.globaltimer() > 0) return true;
    Tell(world, PlayersOf(matchId), matchId, pb::OPCODE_DONE, pb::PacketDone());
    // The room is erased once this returns false, so no connection may go on naming it.
    for (Connection* connection : world.hub.connections) {
        if (connection->matchId == matchId) connection->matchId.clear();
    }
    return false;
}

Json Find(Call& call) {
    World& world = call.world;
    // A room that has not started still has a place, since Join starts it with the fourth player.
    // Nobody is entered here; that is left to Join.
    for (const auto& [id, room] : world.matches) {
        if (!room.started) return {{"match_ids", Json::array({id})}};
    }
    const std::string id = RandomUuid();
    world.matches[id].created = world.Seconds();
    return {{"match_ids", Json::array({id})}};
}

Json Join(Call& call) {
    World& world = call.world;
    Connection& self = *call.connection;
    const std::string id = call.Text("matchId");
    Require(world.matches.contains(id), NOT_FOUND, "there is no such match");
    std::vector<api::Presence> players =
        world.hub.Presences([&](const Connection& other) { return other.matchId == id && &other != &self; });
    // Built before the caller is added, so the reply lists only the others. Joining the same match
    // again returns it and changes nothing.
    api::Match match{id, players};
    if (self.matchId == id) return match;
    MatchRoom& room = world.matches.at(id);
    Require(!room.started, CONFLICT, "the match has started");
    // Player data and start positions are keyed by user id, so one user on two connections would
    // share a single entry.
    Require(std::ranges::count(players, call.userId, &api::Presence::userId) == 0, CONFLICT,
            "the player is in this match on another device");

    // Must come before matchId is set, as it tells the old match and clears the field.
    LeaveMatch(world, self);
    self.matchId = id;
    players.push_back(self.Presence());
    // The others hear of the newcomer alone, while the newcomer gets the whole list, themselves
    // included.
    world.hub.Push(RivalsOf(self), "matchPresence", api::PresenceEvent{id, {self.Presence()}});
    world.hub.Push(Only(self), "matchPresence", api::PresenceEvent{id, players});
    // The second player sets off the countdown, a third does not prolong it, and a fourth ends it
    // at once.
    if (players.size() == MIN_PLAYERS) room.starts = world.Seconds() + LOBBY_SECONDS;
    if (players.size() == MAX_PLAYERS) Start(world, id);
    return match;
}

bool IsFinite(const pb::Vec3& vector) {
    return std::isfinite(vector.x()) && std::isfinite(vector.y()) && std::isfinite(vector.z());
}

bool Move(World& world, const Connection& self, const std::string& bytes) {
    pb::PacketUpdate update;
    pb::PacketTransform& transform = *update.mutable_transform();
    // The header is required because it is echoed below. NaN and infinite values are rejected
    // here, before they can reach the rivals.
    if (!transform.ParseFromString(bytes) || !transform.has_header() || !IsFinite(transform.position()) ||
        !IsFinite(transform.velocity()) || !std::isfinite(transform.rotationy())) {
        return false;
    }
    // Fields that the schema does not know would otherwise be passed on to the rivals. The user id
    // comes from the session, not from the packet.
    transform.DiscardUnknownFields();
    update.set_userid(self.session.userId);
    // The sender gets the header back even in the lobby, but rivals see movement only after the
    // start.
    Tell(world, Only(self), self.matchId, pb::OPCODE_PINGBACK_HEADER, transform.header());
    if (world.matches.at(self.matchId).started) {
        Tell(world, RivalsOf(self), self.matchId, pb::OPCODE_UPDATE, update, self.Presence());
    }
    return true;
}

bool Register(World& world, const Connection& self, const std::string& bytes) {
    pb::PacketRegister packet;
    if (!packet.ParseFromString(bytes) || !ParseJson(packet.playerdata()).is_object()) return false;
    MatchRoom& room = world.matches.at(self.matchId);
    room.playerData[self.session.userId] = packet.playerdata();
    Tell(world, Only(self), self.matchId, pb::OPCODE_PINGBACK_HEADER, packet.header());
    // Before the start the data is only stored, as Start sends it to everyone.
    if (room.started) TellPlayerData(world, self.matchId);
    return true;
}

bool TakePacket(const Call& call) {
    // A packet that cannot be decoded ends as false, like one with another opcode or bad content,
    // and Send answers it with OPCODE_REJECTED.
    try {
        const std::string bytes = DecodeBase64(call.Text("state", STATE_BYTES));
        const int64_t code = call.Number("opCode");
        if (code == pb::OPCODE_MOVE) return Move(call.world, *call.connection, bytes);
        return code == pb::OPCODE_REGISTER && Register(call.world, *call.connection, bytes);
    } catch (const std::runtime_error&) {
        return false;
    }
}

Json Send(Call& call) {
    const Connection& self = *call.connection;
    // The test for an empty matchId matters: a player in no match who sends an empty id would pass
    // the comparison.
    Require(!self.matchId.empty() && self.matchId == call.Text("matchId"), FORBIDDEN, "join the match first");
    if (!TakePacket(call))
        call.world.hub.Push(Only(self), "matchState", api::MatchState{self.matchId, pb::OPCODE_REJECTED});
    return {};
}

}  // namespace

void RunMatchClocks(World& world) {
    // Each call sends a timer to the running matches and erases those that RunClock reports as
    // over.
    std::erase_if(world.matches, [&](const auto& match) { return !RunClock(world, match.first, match.second); });
}

void LeaveMatch(World& world, Connection& connection) {
    // Clearing matchId first keeps the leaver out of PlayersOf(id), both for the message and for
    // the count below.
    const std::string id = std::exchange(connection.matchId, {});
    if (id.empty()) return;
    world.hub.Push(PlayersOf(id), "matchPresence", api::PresenceEvent{.id = id, .leaves = {connection.Presence()}});
    MatchRoom& room = world.matches.at(id);
    room.playerData.erase(connection.session.userId);
    // With fewer than two players left the countdown is called off, and Join sets a new one when
    // the second arrives.
    if (!room.started && world.hub.Presences(PlayersOf(id)).size() < MIN_PLAYERS) room.starts.reset();
}

void AddMatchRoutes(Routes& routes) {
    // Join and Send dereference call.connection, so they are reached through the socket; Find does
    // not use a connection.
    routes.socket["match.join"] = Join;
    routes.socket["match.send"] = Send;
    routes.procedures["find_match"] = {Caller::Player, Find};
}

}  // namespace gb::server
