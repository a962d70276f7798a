/*
 * Takes each request or socket message through the same steps: due work first, then credentials,
 * lookup of the handler and its run, all within Transact. Refusals thrown anywhere in that work
 * become replies there, and pushed messages are sent or discarded by the same outcome. All calls
 * share one World, whose time RunDueWork sets, so a handler sees a single moment throughout.
 * Nothing here locks, so calls must not overlap. For a socket the order is Admit, Connected, any
 * number of Received, then Disconnected.
 */
#include "localserver/Gateway.h"

#include "engine/core/Log.h"
#include "localserver/LocalServer.h"
#include "localserver/core/Schema.h"
#include "localserver/features/Accounts.h"
#include "localserver/features/Chat.h"
#include "localserver/features/Clubs.h"
#include "localserver/features/Friends.h"
#include "localserver/features/Leaderboards.h"
#include "localserver/features/Matches.h"
#include "localserver/features/Notifications.h"
#include "localserver/features/Presence.h"
#include "localserver/features/Seeds.h"
#include "localserver/features/Services.h"
#include "localserver/features/SignIn.h"
#include "localserver/features/Storage.h"
#include "localserver/features/Tournaments.h"
#include "protocol/Base64.h"
#include "protocol/Secrets.h"

namespace gb::server {
namespace {

constexpr std::string_view RPC_PATH = "/v2/rpc/";

// Empty text counts as an empty object, so a call without arguments needs no body. A parse error
// is turned into BAD_REQUEST here, because Transact would report a plain runtime_error as a server
// fault. Valid JSON of another kind, such as [1], is refused too.
Json ParseObject(const std::string& text) {
    if (text.empty()) return Json::object();
    Json json;
    try {
        json = ParseJson(text);
    } catch (const std::runtime_error& error) {
        throw Refusal(BAD_REQUEST, error.what());
    }
    Require(json.is_object(), BAD_REQUEST, "expected a JSON object");
    return json;
}

template <class Map>
auto Find(const Map& map, const std::string& name) {
    const auto found = map.find(name);
    Require(found != map.end(), NOT_FOUND, "there is no such call");
    return found->second;
}

// Compares the whole header, scheme included. A credential of "a:b" must arrive as "Basic YTpi".
void RequireBasic(const WebRequest& request, const std::string& credential) {
    Require(MatchesSecret(request.authorization, "Basic " + EncodeBase64(credential)), UNAUTHORIZED,
            "wrong key or credential");
}

}  // namespace

Gateway::Gateway(const ServerOptions& options)
    : clock(options.clock), world{LoadSettings(options), Database(options.dataFolder / "server.db")} {
    world.now = clock();
    // Goes straight to the database rather than through Gateway::Transact, which would turn a
    // failure into a refusal; here the exception has to reach whoever starts the server. The time
    // is set beforehand so that the seeding can use it.
    world.db.Transact([&] {
        UpgradeSchema(world.db);
        PlantSeeds(world, options.seedFolder);
    });
    for (auto add : {AddSignInRoutes, AddAccountRoutes, AddStorageRoutes, AddServiceRoutes, AddFriendRoutes,
                     AddPresenceRoutes, AddNotificationRoutes, AddClubRoutes, AddClubMemberRoutes, AddChatRoutes,
                     AddLeaderboardRoutes, AddTournamentRoutes, AddMatchRoutes}) {
        add(routes);
    }
}

std::optional<Refusal> Gateway::Transact(const std::function<void()>& work) {
    std::optional<Refusal> refusal;
    try {
        world.db.Transact(work);
    } catch (const Refusal& reason) {
        // A Refusal keeps its own status, and a JSON type error is blamed on the caller. Anything
        // else is logged in full, while the caller gets only a fixed text.
        refusal = reason;
    } catch (const Json::exception&) {
        refusal.emplace(BAD_REQUEST, "a value has the wrong type");
    } catch (const std::exception& error) {
        Log::Error("The local server failed: {}", error.what());
        refusal.emplace(SERVER_FAULT, "the server failed");
    }
    refusal ? world.hub.DiscardPushes() : world.hub.SendPushes();
    return refusal;
}

void Gateway::RunDueWork() {
    world.now = clock();
    // The time is refreshed on every call, but the work below runs once for each new second,
    // however often the ticks and requests come. The match clocks and the tournaments have
    // separate transactions, so a failure in one does not hold up the other.
    if (std::exchange(lastDueSecond, world.Seconds()) == world.Seconds()) return;
    Transact([&] { RunMatchClocks(world); });
    Transact([&] { EndDueTournaments(world); });
    for (Connection* connection : world.hub.connections) {
        // A session ends at the very second of expiresAt, matching the check in Received. Close
        // must not lead to Disconnected before it returns, since that would erase from the vector
        // being walked.
        if (connection->session.expiresAt <= world.Seconds()) connection->peer->Close();
    }
}

WebReply Gateway::Answer(const std::function<std::string()>& work) {
    RunDueWork();
    WebReply reply;
    const std::optional<Refusal> refusal = Transact([&] { reply.body = work(); });
    return refusal ? WebReply::Refused(*refusal) : reply;
}

WebReply Gateway::Handle(const WebRequest& request) {
    return Answer([&] { return Route(request); });
}

WebReply Gateway::HandleConsole(const WebRequest& request) {
    return Answer([&] {
        RequireBasic(request, world.settings.consoleAuth);
        Require(request.method == "GET" && request.Path() == "/v2/console/storage", NOT_FOUND, "there is no such call");
        return DumpJson(ListForConsole(world, request.Query("user_id")));
    });
}

// Procedures are split off by their prefix; the remaining paths are sought among the sign-in
// routes and then the ordinary ones. Sign-in calls prove themselves with the server key and carry
// no user, the others need a session.
std::string Gateway::Route(const WebRequest& request) {
    Require(request.method == "POST", WRONG_METHOD, "every call is a POST");
    const std::string path = request.Path();
    if (path.starts_with(RPC_PATH)) return HttpProcedure(request, path.substr(RPC_PATH.size()));

    const bool signingIn = routes.signIn.contains(path);
    const Handler handler = Find(signingIn ? routes.signIn : routes.http, path);
    if (signingIn) RequireBasic(request, world.settings.serverKey + ":");
    // Braces evaluate their items from left to right, so a missing session is refused before the
    // body is parsed.
    Call call{world, signingIn ? "" : RequireSession(request).userId, nullptr, ParseObject(request.body)};
    const Json result = handler(call);
    return result.is_null() ? "{}" : DumpJson(result);
}

// A caller without an authorization header must give the HTTP key and gets an empty userId, which
// is how RunProcedure recognises it.
std::string Gateway::HttpProcedure(const WebRequest& request, const std::string& id) {
    std::string userId;
    if (request.authorization.empty()) {
        Require(MatchesSecret(request.Query("http_key"), world.settings.httpKey), UNAUTHORIZED, "wrong HTTP key");
    } else {
        userId = RequireSession(request).userId;
    }
    // Unwrapped, the body is the payload itself and the result goes back bare. Otherwise both
    // travel as a string inside an object: {"payload": "{\"a\":1}"} passes {"a":1} to the
    // procedure.
    if (request.Query("unwrap") == "true") return RunProcedure(id, request.body, userId, nullptr);
    const std::string payload = ParseObject(request.body).value("payload", "");
    return DumpJson({{"payload", RunProcedure(id, payload, userId, nullptr)}});
}

std::string Gateway::RunProcedure(const std::string& id, const std::string& payload, const std::string& userId,
                                  Connection* connection) {
    const Procedure procedure = Find(routes.procedures, id);
    // Each test concerns one kind of caller and lets the others through. Over HTTP the connection
    // is null, so socket procedures are refused there.
    Require(procedure.caller != Caller::Player || !userId.empty(), FORBIDDEN, "this call needs a session");
    Require(procedure.caller != Caller::Socket || connection, FORBIDDEN, "this call needs a socket");
    Require(procedure.caller != Caller::HttpKey || userId.empty(), FORBIDDEN, "this call needs the HTTP key");
    Call call{world, userId, connection, ParseObject(payload)};
    const Json result = procedure.handler(call);
    return result.is_null() ? "" : DumpJson(result);
}

api::SessionClaims Gateway::RequireSession(const WebRequest& request) {
    constexpr std::string_view BEARER = "Bearer ";
    Require(request.authorization.starts_with(BEARER), UNAUTHORIZED, "this call needs a session");
    return VerifySession(world, request.authorization.substr(BEARER.size()));
}

// Fills in the session that Received and RunDueWork later check, but does not register the
// connection. That waits for Connected, once the socket is open.
std::optional<WebReply> Gateway::Admit(const WebRequest& request, Connection& connection) {
    const WebReply reply = Answer([&] {
        Require(request.Path() == "/v2/socket", NOT_FOUND, "there is no such call");
        connection.session = RequireSession(request);
        if (request.Query("status") == "true") connection.status = "";
        return "";
    });
    return reply.status == OK ? std::nullopt : std::optional(reply);
}

void Gateway::Connected(Connection& connection) {
    // From here on RunDueWork may close the connection through its peer, so the peer must be set
    // before this call.
    world.hub.connections.push_back(&connection);
    Transact([&] { AnnounceArrival(world, connection); });
}

void Gateway::Received(Connection& connection, const std::string& text) {
    RunDueWork();
    Json reply = {{"cid", 0}};
    const std::optional<Refusal> refusal = Transact([&] {
        Call call{world, connection.session.userId, &connection, ParseObject(text)};
        // Read before anything else can be refused, so that the error carries the caller's number.
        // If the text cannot be parsed, the number stays 0.
        reply["cid"] = call.Number("cid");
        // A socket can outlive the session it was admitted with, so the expiry is checked for each
        // message.
        Require(connection.session.expiresAt > world.Seconds(), UNAUTHORIZED, "the session has expired");
        const std::string type = call.Text("type");
        if (type == "rpc") {
            const std::string payload = call.arguments.value("payload", "");
            reply["result"]["payload"] = RunProcedure(call.Text("id"), payload, call.userId, &connection);
        } else {
            const Json result = Find(routes.socket, type)(call);
            reply["result"] = result.is_null() ? Json::object() : result;
        }
    });
    // Builds the reply anew, which drops any result written before the refusal.
    if (refusal) reply = {{"cid", reply["cid"]}, {"error", refusal->ToJson()}};
    connection.peer->Send(DumpJson(reply));
}

void Gateway::Disconnected(Connection& connection) {
    // Done first and outside the transaction: the pointer is gone from the hub even if the work
    // below is refused, and the departure is announced to a list without this connection.
    std::erase(world.hub.connections, &connection);
    Transact([&] {
        LeaveMatch(world, connection);
        LeaveAllChannels(world, connection);
        AnnounceDeparture(world, connection);
    });
}

}  // namespace gb::server
