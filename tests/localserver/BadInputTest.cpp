/*
 * Feeds the server malformed, oversized, forged and unfinished input, and checks that each is
 * refused while the server goes on answering. Ordinary client calls cover what the client can
 * express; hand-built HTTP requests and raw sockets cover what it would not send. Tests that need
 * other limits relaunch the server with changed options.
 */
#include <fmt/format.h>

#include "protocol/Secrets.h"
#include "support/RawSocket.h"
#include "support/ServerTest.h"

namespace gb {
namespace {

using namespace testing;
using BadInput = ServerTest;

TEST_F(BadInput, UnfitJsonIsRefusedOverHttpAndOnTheSocket) {
    TestPlayer ann = Player("ann");
    // Each text is unfit in its own way: cut short, not an object, nested 50,000 deep, a number as
    // name, a limit too large for a double, a negative one, and 2^64 - 1, which no signed 64-bit
    // integer holds.
    for (const std::string& text : std::vector<std::string>{
             "{", "[]", "\"x\"", std::string(50'000, '['), R"({"name":7})", R"({"name":"x","limit":1e999})",
             R"({"name":"x","limit":-1})", R"({"name":"x","limit":18446744073709551615})"}) {
        // Only the first 50 characters go into the trace, or the nested text would flood a failure
        // message.
        SCOPED_TRACE(text.substr(0, 50));
        EXPECT_EQ(StatusOf(ann.socket.Rpc("create_club", text)), 400);
        // The request carries a valid token, so a 400 speaks about the body and not about the
        // sender.
        const HttpRequest request{"POST",
                                  client.Address().Url() + "/v2/clubs/list",
                                  {{"Authorization", "Bearer " + ann.session.token}},
                                  text,
                                  PATIENCE};
        EXPECT_EQ(Await(SendHttp(request)).status, 400);
    }
    EXPECT_EQ(StatusOf(ann.Call("no_such_procedure")), 404);
    EXPECT_EQ(StatusOf(client.WriteStorageObjects(ann.session, {{"c", "k", "not json"}})), 400);
    // None of the refused create_club calls may have left a club behind.
    EXPECT_THAT(Await(client.ListClubs(ann.session, "", 30)), IsEmpty());
}

TEST_F(BadInput, OversizedAndGarbledRequestsLeaveTheServerServing) {
    // The first request announces 99,999,999 bytes and sends none, so the 413 has to be decided
    // from the header alone.
    const std::pair<std::string, const char*> cases[] = {
        {"POST /v2/account/get HTTP/1.1\r\nContent-Length: 99999999\r\n\r\n", "HTTP/1.1 413"},
        {"\x16\x03\xff garbage\r\n\r\n", "HTTP/1.1 400"},
    };
    for (const auto& [request, reply] : cases) {
        const RawSocket peer = RawSocket::Connect(server->Port());
        peer.Send(request);
        EXPECT_THAT(peer.ReadUntil(), StartsWith(reply));
    }
    TestPlayer ann = Player("ann");
    // The 1,048,576 blanks get no reply at all: the server closes this socket once, while the same
    // session still works over HTTP.
    EXPECT_EQ(StatusOf(ann.socket.Rpc("get_time", std::string(1 << 20, ' '))), NO_ANSWER);
    EXPECT_EQ(ann.closings, 1);
    EXPECT_EQ(StatusOf(client.GetAccount(ann.session)), 200);
}

TEST_F(BadInput, ForgedTokensAndWrongKeysAreRefused) {
    const Session ann = Await(client.AuthenticateDevice("ann"));
    const Json claims = ReadToken(ann.token).value();
    Json longer = claims;
    longer["expiresAt"] = seconds + 1000 * DAY;
    const std::string body = SignToken(longer, "any");
    // The last token joins claims with a later expiry to the signature of ann's real token. It
    // fails only if the signature is checked against the claims it came with.
    for (const std::string& token :
         {SignToken(claims, ""), SignToken(claims, Setting("socialNetworkKey")), std::string("x"),
          body.substr(0, body.find('.')) + ann.token.substr(ann.token.find('.'))}) {
        EXPECT_EQ(StatusOf(client.GetAccount({token})), 401);
        // The socket handshake has to refuse the same tokens as the HTTP calls.
        EXPECT_EQ(StatusOf(RealtimeSocket(client.Address()).Connect({token})), 401);
    }
    EXPECT_EQ(StatusOf(ServerClient(client.Address(), "wrong", PATIENCE).AuthenticateDevice("bob")), 401);
    EXPECT_EQ(StatusOf(client.Rpc("", "get_time", "{}")), 401);
    EXPECT_EQ(StatusOf(client.AuthenticateSocial(SocialToken{"s", "", {}, seconds + DAY}.Sign("wrong"), true)), 401);
    // Signed before the clock moves, so the refusal a day later is due to its age.
    const std::string accessToken = AccessToken("s");
    Advance(DAY);
    EXPECT_EQ(StatusOf(client.AuthenticateSocial(accessToken, true)), 401);
}

TEST_F(BadInput, SilentPeersAreCutOff) {
    const Session ann = Await(client.AuthenticateDevice("ann"));
    server::ServerOptions options = Options();
    // A short limit keeps the test quick, since every peer below waits it out.
    options.peerTimeout = std::chrono::milliseconds(100);
    Launch(options);
    const std::string upgrade = fmt::format(
        "GET /v2/socket HTTP/1.1\r\nHost: x\r\nUpgrade: websocket\r\nConnection: upgrade\r\nSec-WebSocket-Version: "
        "13\r\n"
        "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nAuthorization: Bearer {}\r\n\r\n",
        ann.token);
    // The peers stall at three points: before the first byte, within the request line, and after a
    // complete upgrade to a WebSocket.
    for (const std::string& opening : {std::string(), std::string("POST /v2/acc"), upgrade}) {
        const RawSocket peer = RawSocket::Connect(server->Port());
        peer.Send(opening);
        // Returns only when the server hangs up.
        EXPECT_THAT(peer.ReadUntil(), AnyOf(IsEmpty(), StartsWith("HTTP/1.1 101")));
    }
}

}  // namespace
}  // namespace gb
