/*
 * Tests the client's HTTP calls and realtime socket against a running server, and then against raw
 * sockets that keep silent or send nonsense. Calls return tasks: Await takes the result, and
 * StatusOf reduces the outcome to a number, with NO_ANSWER where no usable reply came. In the raw
 * tests the call is started first, and the test then accepts the connection and plays the server
 * by hand.
 */
#include <thread>

#include <fmt/format.h>
#include <openssl/sha.h>

#include "protocol/Base64.h"
#include "support/RawSocket.h"
#include "support/ServerTest.h"

namespace gb {
namespace {

using namespace std::chrono_literals;
using Connection = ServerTest;

TEST_F(Connection, ADeviceKeepsItsAccountAndASavedTokenRestoresItsSession) {
    const Session first = Await(client.AuthenticateDevice("phone"));
    EXPECT_EQ(Await(client.AuthenticateDevice("phone")).userId, first.userId);
    EXPECT_NE(Await(client.AuthenticateDevice("tablet")).userId, first.userId);

    // The token text alone has to be enough. The change made through the restored session is then
    // read back through the first one, which shows that both belong to one account.
    TestPlayer restored(client.Address(), Session::Restore(first.token).value());
    restored.Rpc("set_trackingid", {{"trackingId", "phone"}});
    EXPECT_EQ(Await(client.GetAccount(first)).trackingId, "phone");
    for (const char* text : {"", "junk", "e30=.", "W10=.AAAA"}) EXPECT_FALSE(Session::Restore(text)) << text;
}

TEST_F(Connection, AnExpiredSessionLosesItsSocketAndIsRefusedEverywhere) {
    TestPlayer player = Player("phone");
    // A session lasts seven days. It still works with one second left and is refused from the very
    // second it ends.
    Advance(7 * DAY - 1);
    EXPECT_FALSE(player.session.HasExpired(seconds));
    EXPECT_EQ(StatusOf(client.GetAccount(player.session)), 200);

    Advance(1);
    EXPECT_TRUE(player.session.HasExpired(seconds));
    // This blocks until the count of closings is no longer 0, so the socket's loss has been
    // noticed before the checks go on.
    player.closings.wait(0);
    EXPECT_EQ(StatusOf(client.GetAccount(player.session)), 401);
    EXPECT_EQ(StatusOf(player.socket.Connect(player.session)), 401);
    // The same socket object can connect again once it is given a fresh session.
    EXPECT_EQ(StatusOf(player.socket.Connect(Await(client.AuthenticateDevice("phone")))), 200);
}

TEST_F(Connection, CallsFailWhileTheServerIsStoppedAndSucceedWhenTriedAgainAfterwards) {
    TestPlayer player = Player("phone");
    server->Stop();
    // Without this wait the socket might still count as connected, as the loss reaches it a little
    // later.
    player.closings.wait(0);
    EXPECT_FALSE(player.socket.IsConnected());
    EXPECT_EQ(StatusOf(player.Call("get_time")), NO_ANSWER);
    EXPECT_EQ(StatusOf(player.socket.Connect(player.session)), NO_ANSWER);
    EXPECT_EQ(StatusOf(client.GetAccount(player.session)), NO_ANSWER);

    server->Start();
    Await(player.socket.Connect(player.session));
    // The server answers in milliseconds, as text, while the test's clock counts seconds.
    EXPECT_EQ(player.Rpc("get_time")["timestamp"], std::to_string(seconds * 1000));
    EXPECT_EQ(Await(client.GetAccount(player.session)).user.id, player.id);
    Await(player.socket.Close());
    // One closing came from the server's stop and one from the call to Close.
    EXPECT_EQ(player.closings, 2);
}

TEST_F(Connection, AHandlerRunsOnAnotherThreadAndMayDestroyItsSocket) {
    auto socket = std::make_unique<RealtimeSocket>(client.Address());
    Await(socket->Connect(Await(client.AuthenticateDevice("phone"))));
    const TaskSource<std::thread::id> closed;
    // The pointer is moved into the handler below, so the socket is reached through a reference;
    // the object itself stays where it is.
    RealtimeSocket& held = *socket;
    // The handler owns the socket it is set on, so the reset destroys that socket while its own
    // handler runs. The shared_ptr keeps the lambda copyable, which a captured unique_ptr would
    // not.
    held.SetHandlers({.closed = [closed, owner = std::make_shared<decltype(socket)>(std::move(socket))] {
        owner->reset();
        closed.SetResult(std::this_thread::get_id());
    }});
    server->Stop();
    EXPECT_NE(Await(closed.GetTask()), std::this_thread::get_id());
}

TEST_F(Connection, ASilentServerTimesOutWithoutGivingAwayTheKey) {
    // The system completes connections to a listening port even though nothing accepts them here,
    // so the calls get through and then wait in vain.
    const RawSocket silent = RawSocket::Listen();
    const ServerAddress address{"http", "127.0.0.1", silent.Port()};
    EXPECT_THAT([&] { Await(ServerClient(address, "", 50ms).Rpc("sesame", "track", "{}")); },
                testing::ThrowsMessage<NetworkError>(testing::Not(testing::HasSubstr("sesame"))));
    EXPECT_EQ(StatusOf(RealtimeSocket(address, {.connect = 50ms}).Connect({})), NO_ANSWER);

    // With an hour to connect, only Close can end the attempt in time.
    RealtimeSocket patient(address, {.connect = 1h});
    const Task<void> connecting = patient.Connect({});
    Await(patient.Close());
    EXPECT_EQ(StatusOf(connecting), NO_ANSWER);
}

TEST_F(Connection, AGarbageReplyIsAnError) {
    const RawSocket listener = RawSocket::Listen();
    const ServerClient deceived({"http", "127.0.0.1", listener.Port()}, "", PATIENCE);
    // The length matches the body, so the reply is sound HTTP and only its content can be at
    // fault.
    const auto ok = [](const std::string& body) {
        return fmt::format("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", body.size(), body);
    };
    // The replies go from broken HTTP through JSON of the wrong shape to a token that cannot be
    // restored. The last nests 10,000 arrays, which could exhaust the stack of a recursive parser.
    for (const std::string& reply : {std::string("\x01garbage\r\n\r\n"), ok("<html>"), ok("[]"), ok(R"({"token":5})"),
                                     ok(R"({"token":"junk"})"), ok(std::string(10'000, '['))}) {
        const Task<Session> call = deceived.AuthenticateDevice("phone");
        const RawSocket peer = listener.Accept();
        peer.ReadUntil("}");
        peer.Send(reply);
        EXPECT_EQ(StatusOf(call), NO_ANSWER) << reply.substr(0, 80);
    }
}

// Plays the server's side of the WebSocket handshake: the proof is the Base64 of the SHA-1 of the
// client's key followed by the protocol's fixed identifier.
void AcceptWebSocket(const RawSocket& peer) {
    peer.ReadUntil("Sec-WebSocket-Key: ");
    // The key is 16 bytes in Base64, which always ends in two equals signs, so this reads exactly
    // the key.
    const std::string proof = peer.ReadUntil("==") + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
    peer.ReadUntil("\r\n\r\n");
    std::string digest(SHA_DIGEST_LENGTH, '\0');
    SHA1(reinterpret_cast<const unsigned char*>(proof.data()), proof.size(),
         reinterpret_cast<unsigned char*>(digest.data()));
    peer.Send(
        "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: upgrade\r\nSec-WebSocket-Accept: " +
        EncodeBase64(digest) + "\r\n\r\n");
}

TEST_F(Connection, ASocketGivesUpOnAServerThatTalksNonsenseAndThenFallsSilent) {
    const RawSocket listener = RawSocket::Listen();
    // In turn, the wait for the answer and the keep-alive are what ends the call.
    for (const SocketTimeouts timeouts : {SocketTimeouts{PATIENCE, 1h, 50ms}, SocketTimeouts{PATIENCE, 50ms, 1h}}) {
        RealtimeSocket socket({"http", "127.0.0.1", listener.Port()}, timeouts);
        const Task<void> connecting = socket.Connect({});
        const RawSocket peer = listener.Accept();
        AcceptWebSocket(peer);
        Await(connecting);
        const Task<std::string> call = socket.Rpc("get_time", "{}");
        // These are two unmasked text frames, each with its length in the second byte: 4 for junk
        // and 9 for the object, which has a cid but no result.
        peer.Send("\x81\x04junk\x81\x09{\"cid\":1}");
        EXPECT_EQ(StatusOf(call), NO_ANSWER);
        // A late answer fails its own call and leaves the connection up, whereas a missed
        // keep-alive ends the connection.
        EXPECT_EQ(socket.IsConnected(), timeouts.keepAlive == 1h);
    }
}

}  // namespace
}  // namespace gb
