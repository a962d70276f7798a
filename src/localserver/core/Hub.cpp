/*
 * Selects connections with filters and queues events for them. Push tests the filter at once, so
 * whoever joins later misses the event, and the text waits until SendPushes delivers it or
 * DiscardPushes drops it. The queue holds plain Peer pointers, which must stay valid until then.
 */
#include "localserver/core/Hub.h"

namespace gb::server {

Hub::Filter Hub::OfUser(std::string userId) {
    return [userId = std::move(userId)](const Connection& connection) { return connection.session.userId == userId; };
}

std::vector<api::Presence> Hub::Presences(const Filter& filter) const {
    std::vector<api::Presence> presences;
    for (const Connection* connection : connections) {
        if (filter(*connection)) presences.push_back(connection->Presence());
    }
    return presences;
}

void Hub::Push(const Filter& receivers, const char* event, Json data) {
    const std::string text = DumpJson({{"event", event}, {"data", std::move(data)}});
    for (const Connection* connection : connections) {
        if (receivers(*connection)) pushes.emplace_back(connection->peer, text);
    }
}

void Hub::SendPushes() {
    // The queue is emptied before the first send, so an event pushed during sending lands in a
    // fresh queue.
    for (auto& [peer, text] : std::exchange(pushes, {})) peer->Send(std::move(text));
}

}  // namespace gb::server
