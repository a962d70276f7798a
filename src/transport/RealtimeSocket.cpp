/*
 * Puts typed calls and events on top of SocketLine, which carries JSON. Outgoing methods build an
 * argument object, Call adds the type and hands it to the line, and ReadReply turns the answer's
 * text into the result. Incoming events reach the listener set by SetHandlers, and Dispatch reads
 * each into the record its handler takes.
 */
#include "transport/RealtimeSocket.h"

#include "protocol/Base64.h"
#include "transport/Reply.h"
#include "transport/SocketLine.h"

namespace gb {
namespace {

template <class Record>
Record ReadEvent(const Json& data) {
    Record record = data.get<Record>();
    // The state travels as Base64 inside the JSON, so the handler gets the raw bytes, the reverse
    // of SendMatchState.
    if constexpr (std::is_same_v<Record, api::MatchState>) record.state = DecodeBase64(record.state);
    return record;
}

void Dispatch(const SocketHandlers& handlers, const std::string& event, const Json& data) {
    // The record type is deduced from the handler's parameter, so "error" expects a JSON string
    // and "matchState" an api::MatchState. An event without a handler is dropped before its data
    // is read, and a name that matches nothing is ignored.
    const auto deliver = [&]<class Record>(const char* name, const std::function<void(const Record&)>& handler) {
        if (event != name || !handler) return;
        Record record;
        try {
            record = ReadEvent<Record>(data);
        } catch (const std::exception&) {
            if (handlers.error) handlers.error("the server sent an event that cannot be read");
            return;
        }
        // Called outside the try block, so that an exception from the handler is not reported as
        // an unreadable event.
        handler(record);
    };
    if (event == "connected" && handlers.connected) handlers.connected();
    if (event == "closed" && handlers.closed) handlers.closed();
    deliver("error", handlers.error);
    deliver("streamState", handlers.streamState);
    deliver("notification", handlers.notification);
    deliver("channelMessage", handlers.channelMessage);
    deliver("channelPresence", handlers.channelPresence);
    deliver("statusPresence", handlers.statusPresence);
    deliver("streamPresence", handlers.streamPresence);
    deliver("matchPresence", handlers.matchPresence);
    deliver("matchState", handlers.matchState);
}

}  // namespace

RealtimeSocket::RealtimeSocket(ServerAddress address, SocketTimeouts timeouts)
    : line(std::make_unique<SocketLine>(std::move(address), timeouts)) {}

// Defined here, where SocketLine is a complete type; the unique_ptr could not delete it from the
// header.
RealtimeSocket::~RealtimeSocket() = default;

void RealtimeSocket::SetHandlers(SocketHandlers handlers) {
    // Copies of the listener share one constant set of handlers, which lives as long as the last
    // of them.
    line->SetListener([held = std::make_shared<const SocketHandlers>(std::move(handlers))](
                          const std::string& event, const Json& data) { Dispatch(*held, event, data); });
}

void RealtimeSocket::WaitForHandlers() {
    SocketLine::WaitForThread();
}

Task<void> RealtimeSocket::Connect(const Session& session, bool appearOnline) {
    const TaskSource<void> done;
    line->Connect(session.token, appearOnline, done);
    return done.GetTask();
}

Task<void> RealtimeSocket::Close() {
    const TaskSource<void> done;
    line->Close(done);
    return done.GetTask();
}

bool RealtimeSocket::IsConnected() const {
    return line->IsConnected();
}

Task<std::string> RealtimeSocket::Call(const char* type, Json arguments) {
    const TaskSource<std::string> answer;
    // Set last, so it would overwrite an argument of the same name. JoinChat therefore sends its
    // own type as "channelType".
    arguments["type"] = type;
    line->Call(std::move(arguments), answer);
    return answer.GetTask();
}

Task<std::string> RealtimeSocket::Rpc(const std::string& id, const std::string& payload) {
    // The payload is a string inside the JSON reply and is returned as text, not parsed further.
    return ReadReply<std::string>(Call("rpc", {{"id", id}, {"payload", payload}}), "payload");
}

Task<api::Channel> RealtimeSocket::JoinChat(const std::string& target, api::ChannelType type) {
    return ReadReply<api::Channel>(Call("chat.join", {{"target", target}, {"channelType", type}}));
}

Task<void> RealtimeSocket::LeaveChat(const std::string& channelId) {
    // Even without a result to read, the task fails unless the answer is a JSON object.
    return ReadReply<void>(Call("chat.leave", {{"channelId", channelId}}));
}

Task<void> RealtimeSocket::WriteChatMessage(const std::string& channelId, const std::string& content) {
    return ReadReply<void>(Call("chat.send", {{"channelId", channelId}, {"content", content}}));
}

Task<void> RealtimeSocket::UpdateStatus(const std::string& status) {
    return ReadReply<void>(Call("status.update", {{"status", status}}));
}

Task<std::vector<api::Presence>> RealtimeSocket::FollowUsers(const std::vector<std::string>& userIds) {
    return ReadReply<std::vector<api::Presence>>(Call("status.follow", {{"userIds", userIds}}), "presences");
}

Task<void> RealtimeSocket::UnfollowUsers(const std::vector<std::string>& userIds) {
    return ReadReply<void>(Call("status.unfollow", {{"userIds", userIds}}));
}

Task<api::Match> RealtimeSocket::JoinMatch(const std::string& matchId) {
    return ReadReply<api::Match>(Call("match.join", {{"matchId", matchId}}));
}

Task<void> RealtimeSocket::SendMatchState(const std::string& matchId, int opCode, const std::string& bytes) {
    // JSON text cannot hold arbitrary bytes, so they go as Base64: the three bytes 0, 1 and 2
    // become "AAEC", a third more in size.
    return ReadReply<void>(
        Call("match.send", {{"matchId", matchId}, {"opCode", opCode}, {"state", EncodeBase64(bytes)}}));
}

}  // namespace gb
