/*
 * Finds and joins a match, exchanges state with it and measures the round trip. FindMatch must
 * succeed before anything can be sent. MakePacketHeader notes the sending time under a sequence
 * number, and when the server returns that header, OnSocketReceivedMatchState turns the note into
 * a ping. Other match states are queued for Update.
 */
#include "engine/core/RecordJson.h"
#include "engine/core/Time.h"
#include "online/social/SocialManager.h"
#include "protocol/serverapi.pb.h"
#include "transport/RealtimeSocket.h"

namespace gb {
namespace {

// Once a 257th ping is added the oldest is removed, so the figures describe recent traffic.
constexpr size_t PINGS_KEPT = 256;

struct MatchId {
    GB_FIELDS(match_ids);

    std::vector<std::string> match_ids;
};

int64_t Milliseconds() {
    return static_cast<int64_t>(Time::SinceStartup() * 1000);
}

}  // namespace

Task<std::vector<std::string>> SocialManager::FindMatch() {
    std::vector<std::string> userIds;
    const SocialResult<std::string> reply = co_await SocketRPC("find_match", "{}");
    // A failed request, an empty list and an error while joining all give the caller an empty
    // list.
    if (!reply.Ok()) co_return userIds;
    try {
        const std::vector<std::string> found = FromJson<MatchId>(reply.data).match_ids;
        if (found.empty()) co_return userIds;
        Log::Info("Parsed match ID: {}", found[0]);
        currentMatch = co_await CurrentSocket().JoinMatch(found[0]);
        // Numbering starts afresh with the match, so its first header carries 1.
        networkSequence = 0;
        Log::Info("Successfully joined match: {}", currentMatch->id);
        for (const api::Presence& presence : currentMatch->presences) userIds.push_back(presence.userId);
    } catch (const std::exception& error) {
        Log::Warning("Error Joining match: {}", error.what());
    }
    co_return userIds;
}

gearbout_server::PacketHeader SocialManager::MakePacketHeader() {
    // The count goes up first, so the slot and the header share a number. The buffer wraps: with 8
    // slots, sequence 9 would overwrite the time of sequence 1.
    networkRollingBuffer[++networkSequence % networkRollingBuffer.size()] = Milliseconds();
    gearbout_server::PacketHeader header;
    header.set_sequence(networkSequence);
    return header;
}

void SocialManager::OnSocketReceivedMatchState(const api::MatchState& state) {
    // The server refuses whatever is sent after the end.
    if (state.opCode == gearbout_server::OPCODE_DONE && currentMatch && currentMatch->id == state.matchId)
        currentMatch.reset();
    if (state.opCode != gearbout_server::OPCODE_PINGBACK_HEADER) {
        matchActions.push_back([=, this] {
            if (callbacks.onMatchState) callbacks.onMatchState(state);
        });
        return;
    }
    gearbout_server::PacketHeader header;
    // Sequences count up from 1 after a join, so a negative one is turned away before it serves as
    // an index.
    if (!header.ParseFromString(state.state) || header.sequence() < 0) return;
    // Sent at 5000 and returned at 5080 gives a ping of 80 milliseconds. A header that comes back
    // after its slot was reused is measured from the later sending.
    pings.push_back(Milliseconds() - networkRollingBuffer[header.sequence() % networkRollingBuffer.size()]);
    if (pings.size() > PINGS_KEPT) pings.pop_front();
}

void SocialManager::SendMatchState(int opCode, std::string state) {
    // Does nothing without a socket and a match. Settle logs a failure, and nobody waits for the
    // outcome.
    if (socket && currentMatch) Settle(SendMatchStateAsync(opCode, std::move(state)));
}

Task<> SocialManager::SendMatchStateAsync(int opCode, std::string state) {
    // Unlike SendMatchState, this tells its caller by an exception that there is no match.
    if (!currentMatch) throw std::runtime_error("no match has been joined");
    co_await CurrentSocket().SendMatchState(currentMatch->id, opCode, state);
}

}  // namespace gb
