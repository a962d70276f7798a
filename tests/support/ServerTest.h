/*
 * Runs a server and its client in one process for tests of what they say to each other. Launch()
 * starts the server, then points a new client at its port; Player() signs in and opens a socket.
 * Answers reach a test through Await(), which drains the main thread's queue, while pushed events
 * gather in Heard on the socket's thread until they are taken. Time stands still except in
 * Advance().
 */
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/Json.h"
#include "localserver/LocalServer.h"
#include "protocol/SocialToken.h"
#include "support/ErrorLog.h"
#include "support/TemporaryFolder.h"
#include "transport/RealtimeSocket.h"
#include "transport/ServerClient.h"

namespace gb {

/// Long enough that only a hang reaches it, however busy the machine.
constexpr std::chrono::seconds PATIENCE{120};

// The test itself plays the main loop: it waits for network work and then drains the queue that
// completes the tasks. The limit is twice PATIENCE so that the client's own timeouts, of one
// PATIENCE each, run out first. A failed task throws from Result(), which StatusOf() relies on.
template <class T>
T Await(const Task<T>& task) {
    while (!task.IsDone()) {
        if (!MainThread::WaitForPendingWork(2 * PATIENCE)) throw std::logic_error("a network call hangs");
        MainThread::Instance().Drain();
    }
    return task.Result();
}

// Cannot be mistaken for an HTTP status, which has three digits.
constexpr int NO_ANSWER = 0;

/// 200, the status of the refusal, or NO_ANSWER.
template <class T>
int StatusOf(const Task<T>& task) {
    try {
        Await(task);
        return 200;
    } catch (const ServerError& refusal) {
        return refusal.status;
    } catch (const NetworkError&) {
        return NO_ANSWER;
    }
}

/// Collects the events of one kind from the socket thread.
template <class Event>
class Heard {
public:
    // The handler keeps a pointer to this object, which must therefore outlive its use by the
    // socket.
    auto Handler() {
        return [this](const Event& event) {
            const std::scoped_lock lock(mutex);
            events.push_back(event);
        };
    }
    std::vector<Event> Take() {
        const std::scoped_lock lock(mutex);
        return std::exchange(events, {});
    }

private:
    std::mutex mutex;
    std::vector<Event> events;
};

/// A signed-in player with an open socket.
struct TestPlayer {
    TestPlayer(const ServerAddress& address, Session signedIn)
        : session(std::move(signedIn)), id(session.userId), socket(address, {PATIENCE, PATIENCE, PATIENCE}) {
        // Set before connecting, so that nothing pushed right after the connection is missed. The
        // closing handler also wakes a test that waits on the counter.
        socket.SetHandlers({.closed = [this] { ++closings, closings.notify_all(); },
                            .streamState = streams.Handler(),
                            .notification = notifications.Handler(),
                            .channelMessage = messages.Handler(),
                            .statusPresence = statuses.Handler(),
                            .matchPresence = matchPresences.Handler(),
                            .matchState = matchStates.Handler()});
        Await(socket.Connect(session));
    }
    ~TestPlayer() {
        // The handlers write into this player's members. They are taken off first, and then any
        // that still run are waited for, before those members go.
        socket.SetHandlers({});
        RealtimeSocket::WaitForHandlers();
    }

    Task<std::string> Call(const std::string& procedure, const Json& payload = Json::object()) {
        return socket.Rpc(procedure, DumpJson(payload));
    }
    Json Rpc(const std::string& procedure, const Json& payload = Json::object()) {
        const std::string reply = Await(Call(procedure, payload));
        // An empty reply becomes a null value, as it is no JSON to parse.
        return reply.empty() ? Json() : ParseJson(reply);
    }

    /// All that the server has pushed since the last look: an answer cannot overtake it.
    template <class Event>
    std::vector<Event> Take(Heard<Event> TestPlayer::* kind) {
        Rpc("get_time");
        return (this->*kind).Take();
    }
    template <class Event>
    std::vector<int> Codes(Heard<Event> TestPlayer::* kind) {
        std::vector<int> codes;
        for (const Event& event : Take(kind)) codes.push_back(event.code);
        return codes;
    }
    std::vector<int> Notices() { return Codes(&TestPlayer::notifications); }
    std::vector<int> ChatCodes() { return Codes(&TestPlayer::messages); }

    const Session session;
    const std::string id;
    std::atomic<int> closings = 0;
    Heard<api::StreamState> streams;
    Heard<api::Notification> notifications;
    Heard<api::ChannelMessage> messages;
    Heard<api::PresenceEvent> statuses;
    Heard<api::PresenceEvent> matchPresences;
    Heard<api::MatchState> matchStates;
    // Declared last and so destroyed first, while the collectors its handlers fill still exist.
    RealtimeSocket socket;
};

/// The real server on loopback and a manual clock, and the real client. A logged error fails the test.
class ServerTest : public testing::Test {
public:
    ~ServerTest() override { EXPECT_THAT(errors.Take(), testing::IsEmpty()); }

protected:
    static constexpr int64_t DAY = 24 * 3600;

    ServerTest() { Launch(Options()); }

    server::ServerOptions Options() {
        return {.dataFolder = folder.Path(),
                .seedFolder = GEARBOUT_SEED_FOLDER,
                .clock = [this] { return seconds * 1000; },
                .peerTimeout = PATIENCE};
    }

    // May be called again with other options. The old server is destroyed first, and the client is
    // rebuilt because the port is known only after the start.
    void Launch(server::ServerOptions options) {
        server.emplace(std::move(options));
        server->Start();
        client = ServerClient({"http", "127.0.0.1", server->Port()}, Setting("localNakamaSocketKey"), PATIENCE);
    }

    // Keeps the same server object, options and client, unlike another Launch().
    void Restart() {
        server->Stop();
        server->Start();
    }

    // Moving the clock runs nothing by itself; work that has come due is started here, before the
    // call returns.
    void Advance(int64_t bySeconds) {
        seconds += bySeconds;
        server->RunDueWork();
    }

    std::string Setting(const std::string& key) const { return server->ClientSettings().at(key); }

    TestPlayer Player(const std::string& deviceId) {
        return {client.Address(), Await(client.AuthenticateDevice(deviceId))};
    }

    // Signed with the key from the running server's settings, and dated by the manual clock, a day
    // ahead of it.
    std::string AccessToken(const std::string& socialId, std::vector<std::string> friends = {}) const {
        return SocialToken{socialId, "Name of " + socialId, std::move(friends), seconds + DAY}.Sign(
            Setting("socialNetworkKey"));
    }

    /// Type 0 is open, 1 takes requests.
    static std::string CreateClub(TestPlayer& owner, const std::string& name, int type = 0, int limit = 10) {
        return owner.Rpc("create_club", {{"name", name}, {"clubType", type}, {"limit", limit}})["data"]["id"];
    }

    static Task<void> Say(TestPlayer& player, const std::string& channelId, const std::string& text, int code = 0) {
        return player.socket.WriteChatMessage(channelId, DumpJson({{"message", text}, {"code", code}}));
    }

    ErrorLog errors;
    MainThread mainThread;
    Scheduler scheduler;
    TemporaryFolder folder;
    // Atomic because the clock handed to the server may be read on its threads while a test
    // advances it.
    std::atomic<int64_t> seconds = 1'800'000'000;
    std::optional<server::LocalServer> server;
    // A placeholder until Launch() knows the address and the key.
    ServerClient client{{}, ""};
};

}  // namespace gb
