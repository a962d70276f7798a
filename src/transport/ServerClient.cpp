/*
 * Turns each server operation into one HTTP POST with a JSON body and reads the answer back as a
 * typed record. A public method builds the arguments, Request adds the address, timeout and
 * credentials, and Ask chains Send, which throws on a refusal, with ReadReply, which parses the
 * body. Logging in goes through Authenticate instead, which yields the Session that the caller
 * passes to most other calls. The client keeps no session, and its calls change none of its
 * fields.
 */
#include "transport/ServerClient.h"

#include <fmt/format.h>

#include "protocol/Base64.h"
#include "transport/Reply.h"

namespace gb {
namespace {

// Falls back to the bare status when the body is not JSON or has no text under "message": a 502
// with an HTML page gives "the server answered with status 502".
std::string ReasonOf(const HttpResponse& refusal) {
    try {
        return ParseJson(refusal.body).at("message");
    } catch (const std::exception&) {
        return fmt::format("the server answered with status {}", refusal.status);
    }
}

// Takes the request by value, so the coroutine owns it while it waits. A NetworkError from
// SendHttp passes straight through; an answer outside 200 to 299 becomes a ServerError with its
// status.
Task<std::string> Send(HttpRequest request) {
    HttpResponse response = co_await SendHttp(request);
    if (!response.Ok()) throw ServerError(response.status, ReasonOf(response));
    co_return std::move(response.body);
}

// With the default void, the reply is checked to be a JSON object and then dropped. The member's
// name is kept as a bare pointer until the reply arrives, so it has to be a string literal or
// something that lives as long.
template <class T = void>
Task<T> Ask(HttpRequest request, const char* member = nullptr) {
    return ReadReply<T>(Send(std::move(request)), member);
}

Task<Session> ReadSession(Task<std::string> token) {
    // A refused login throws from this co_await as a ServerError, so the check below concerns just
    // a token that arrived but cannot be restored.
    const std::optional<Session> session = Session::Restore(co_await token);
    if (!session) throw NetworkError("the server's session token cannot be read");
    co_return *session;
}

// Both lists are sent even when empty: one id "a" and no usernames give
// {"ids":["a"],"usernames":[]}.
Json Users(const ServerClient::Texts& ids, const ServerClient::Texts& usernames) {
    return {{"ids", ids}, {"usernames", usernames}};
}

Json ClubUsers(const std::string& clubId, const ServerClient::Texts& userIds) {
    return {{"clubId", clubId}, {"userIds", userIds}};
}

}  // namespace

// Makes no contact with the server. Inside the initializers the names in parentheses are the
// parameters, not the fields.
ServerClient::ServerClient(ServerAddress address, std::string serverKey, std::chrono::milliseconds timeout)
    : address(std::move(address)), serverKey(std::move(serverKey)), timeout(timeout) {}

// Adds no credentials; the callers do that where needed. The path goes into the URL as it is,
// after "/v2/", so a caller must escape any variable part of it, as Rpc does.
HttpRequest ServerClient::Request(const std::string& path, std::string body) const {
    return {.method = "POST",
            .url = address.Url() + "/v2/" + path,
            .headers = {{"Content-Type", "application/json"}},
            .body = std::move(body),
            .timeout = timeout,
            .trustedCertificates = address.trustedCertificates};
}

HttpRequest ServerClient::Request(const Session& session, const std::string& path, const Json& arguments) const {
    HttpRequest request = Request(path, DumpJson(arguments));
    // The token is copied into the request here, so later changes to the session do not affect a
    // call in flight.
    request.headers.emplace_back("Authorization", "Bearer " + session.token);
    return request;
}

Task<Session> ServerClient::Authenticate(const std::string& path, const Json& arguments) const {
    HttpRequest request = Request(path, DumpJson(arguments));
    // HTTP Basic credentials have the form "user:password". The server key is the user and the
    // password stays empty, hence the trailing colon: a key "abc" is sent as the Base64 of "abc:",
    // which is "YWJjOg==".
    request.headers.emplace_back("Authorization", "Basic " + EncodeBase64(serverKey + ":"));
    return ReadSession(Ask<std::string>(std::move(request), "token"));
}

Task<Session> ServerClient::AuthenticateDevice(const std::string& deviceId) const {
    return Authenticate("authenticate/device", {{"id", deviceId}});
}

Task<Session> ServerClient::AuthenticateSocial(const std::string& accessToken, bool importFriends) const {
    return Authenticate("authenticate/social", {{"token", accessToken}, {"importFriends", importFriends}});
}

Task<void> ServerClient::LinkSocial(const Session& session, const std::string& accessToken, bool importFriends) const {
    // Unlike AuthenticateSocial, this sends the player's session and not the server key, so the
    // identity is linked to the account of that session and no new Session comes back.
    return Ask(Request(session, "account/link", {{"token", accessToken}, {"importFriends", importFriends}}));
}

Task<std::string> ServerClient::Rpc(const std::string& httpKey, const std::string& id,
                                    const std::string& payload) const {
    // The key travels in the query, and no Authorization header is sent. Both parts are escaped
    // because a "/" in the id or an "&" in the key would change the URL's structure: "a/b" becomes
    // "a%2Fb".
    const std::string path = fmt::format("rpc/{}?http_key={}", EscapeUrlPart(id), EscapeUrlPart(httpKey));
    // The payload is wrapped as a JSON string, so JSON inside it is escaped and reaches the server
    // as text. The reply is unwrapped the same way.
    return Ask<std::string>(Request(path, DumpJson({{"payload", payload}})), "payload");
}

Task<api::Account> ServerClient::GetAccount(const Session& session) const {
    // The call has no arguments, but still sends an empty JSON object as its body.
    return Ask<api::Account>(Request(session, "account/get", Json::object()));
}

Task<void> ServerClient::UpdateAccount(const Session& session, const std::string& username,
                                       const std::string& displayName, const std::string& avatarUrl) const {
    // All three fields are sent, empty ones included; leaving those unchanged is up to the server.
    const Json arguments = {{"username", username}, {"displayName", displayName}, {"avatarUrl", avatarUrl}};
    return Ask(Request(session, "account/update", arguments));
}

Task<std::vector<api::User>> ServerClient::GetUsers(const Session& session, const Texts& ids, const Texts& usernames,
                                                    const Texts& socialIds) const {
    // Starts from the two lists that the friend calls send as well, then adds the third.
    Json arguments = Users(ids, usernames);
    arguments["socialIds"] = socialIds;
    return Ask<std::vector<api::User>>(Request(session, "users/find", arguments), "users");
}

Task<void> ServerClient::WriteStorageObjects(const Session& session,
                                             const std::vector<api::StorageObject>& objects) const {
    return Ask(Request(session, "storage/write", {{"objects", objects}}));
}

Task<std::vector<api::StorageObject>> ServerClient::ReadStorageObjects(const Session& session,
                                                                       const std::vector<api::StorageId>& ids) const {
    // Since some objects may be left out, the result can be shorter than the ids. Match them by
    // their identity, not by position.
    return Ask<std::vector<api::StorageObject>>(Request(session, "storage/read", {{"ids", ids}}), "objects");
}

Task<api::StorageList> ServerClient::ListStorageObjects(const Session& session, const std::string& collection,
                                                        const std::string& owner, int limit,
                                                        const std::string& cursor) const {
    // The owner is sent as "userId". No member is named for Ask, so the whole reply object is read
    // as the list.
    const Json arguments = {{"collection", collection}, {"userId", owner}, {"limit", limit}, {"cursor", cursor}};
    return Ask<api::StorageList>(Request(session, "storage/list", arguments));
}

Task<std::vector<api::Friend>> ServerClient::ListFriends(const Session& session, int limit) const {
    return Ask<std::vector<api::Friend>>(Request(session, "friends/list", {{"limit", limit}}), "friends");
}

Task<void> ServerClient::AddFriends(const Session& session, const Texts& ids, const Texts& usernames) const {
    // AddFriends, DeleteFriends and BlockFriends send the same body, so the path alone decides
    // what happens to the users.
    return Ask(Request(session, "friends/add", Users(ids, usernames)));
}

Task<void> ServerClient::DeleteFriends(const Session& session, const Texts& ids, const Texts& usernames) const {
    return Ask(Request(session, "friends/delete", Users(ids, usernames)));
}

Task<void> ServerClient::BlockFriends(const Session& session, const Texts& ids, const Texts& usernames) const {
    return Ask(Request(session, "friends/block", Users(ids, usernames)));
}

Task<api::NotificationList> ServerClient::ListNotifications(const Session& session, int limit,
                                                            const std::string& cursor) const {
    // Without a cursor, an empty string is sent instead of leaving the member out.
    return Ask<api::NotificationList>(Request(session, "notifications/list", {{"limit", limit}, {"cursor", cursor}}));
}

Task<void> ServerClient::DeleteNotifications(const Session& session, const Texts& ids) const {
    return Ask(Request(session, "notifications/delete", {{"ids", ids}}));
}

Task<std::vector<api::Club>> ServerClient::ListClubs(const Session& session, const std::string& nameFilter,
                                                     int limit) const {
    // The filter is part of the JSON body and not of the URL, so its "%" needs no escaping.
    return Ask<std::vector<api::Club>>(Request(session, "clubs/list", {{"name", nameFilter}, {"limit", limit}}),
                                       "clubs");
}

Task<std::vector<api::UserClub>> ServerClient::ListUserClubs(const Session& session, const std::string& userId,
                                                             int limit) const {
    const Json arguments = {{"userId", userId}, {"limit", limit}};
    // The list has the same name in the reply as that of ListClubs, but its elements are read as
    // UserClub.
    return Ask<std::vector<api::UserClub>>(Request(session, "clubs/of-user", arguments), "clubs");
}

Task<std::vector<api::ClubUser>> ServerClient::ListClubUsers(const Session& session, const std::string& clubId,
                                                             std::optional<api::ClubRole> role, int limit) const {
    Json arguments = {{"clubId", clubId}, {"limit", limit}};
    // Without a role the member is left out altogether, unlike an empty cursor, which is sent.
    if (role) arguments["role"] = *role;
    return Ask<std::vector<api::ClubUser>>(Request(session, "clubs/users", arguments), "users");
}

Task<void> ServerClient::JoinClub(const Session& session, const std::string& clubId) const {
    return Ask(Request(session, "clubs/join", {{"clubId", clubId}}));
}

Task<void> ServerClient::LeaveClub(const Session& session, const std::string& clubId) const {
    // The body equals that of JoinClub and DeleteClub, so a wrong path here would still make a
    // well-formed request.
    return Ask(Request(session, "clubs/leave", {{"clubId", clubId}}));
}

Task<void> ServerClient::DeleteClub(const Session& session, const std::string& clubId) const {
    return Ask(Request(session, "clubs/delete", {{"clubId", clubId}}));
}

Task<void> ServerClient::AcceptClubUsers(const Session& session, const std::string& clubId,
                                         const Texts& userIds) const {
    // One request covers the whole list of users. Kicking, promoting and demoting share this body
    // and differ in the path.
    return Ask(Request(session, "clubs/accept", ClubUsers(clubId, userIds)));
}

Task<void> ServerClient::KickClubUsers(const Session& session, const std::string& clubId, const Texts& userIds) const {
    return Ask(Request(session, "clubs/kick", ClubUsers(clubId, userIds)));
}

Task<void> ServerClient::PromoteClubUsers(const Session& session, const std::string& clubId,
                                          const Texts& userIds) const {
    return Ask(Request(session, "clubs/promote", ClubUsers(clubId, userIds)));
}

Task<void> ServerClient::DemoteClubUsers(const Session& session, const std::string& clubId,
                                         const Texts& userIds) const {
    return Ask(Request(session, "clubs/demote", ClubUsers(clubId, userIds)));
}

Task<api::ChannelMessageList> ServerClient::ListChannelMessages(const Session& session, const std::string& channelId,
                                                                int limit, const std::string& cursor) const {
    // To page through the history, pass a cursor; the limit goes to the server as given, with no
    // check here.
    const Json arguments = {{"channelId", channelId}, {"limit", limit}, {"cursor", cursor}};
    return Ask<api::ChannelMessageList>(Request(session, "chat/history", arguments));
}

Task<void> ServerClient::WriteLeaderboardRecord(const Session& session, const std::string& leaderboardId, int64_t score,
                                                int64_t subscore) const {
    // Both numbers are sent even when the subscore is left at its default of 0.
    const Json arguments = {{"leaderboardId", leaderboardId}, {"score", score}, {"subscore", subscore}};
    return Ask(Request(session, "leaderboards/write", arguments));
}

Task<api::LeaderboardRecordList> ServerClient::ListLeaderboardRecords(const Session& session,
                                                                      const std::string& leaderboardId,
                                                                      const Texts& ownerIds, int limit,
                                                                      const std::string& cursor) const {
    // An empty list of owners is sent as an empty array, not left out.
    const Json arguments = {
        {"leaderboardId", leaderboardId}, {"ownerIds", ownerIds}, {"limit", limit}, {"cursor", cursor}};
    return Ask<api::LeaderboardRecordList>(Request(session, "leaderboards/list", arguments));
}

Task<api::LeaderboardRecordList> ServerClient::ListLeaderboardRecordsAround(const Session& session,
                                                                            const std::string& leaderboardId,
                                                                            const std::string& ownerId,
                                                                            int limit) const {
    // Takes one owner where ListLeaderboardRecords takes a list, and sends no cursor.
    const Json arguments = {{"leaderboardId", leaderboardId}, {"ownerId", ownerId}, {"limit", limit}};
    return Ask<api::LeaderboardRecordList>(Request(session, "leaderboards/around", arguments));
}

Task<api::TournamentList> ServerClient::ListTournaments(const Session& session, int minCategory, int maxCategory,
                                                        int limit, const std::string& cursor) const {
    // The two category bounds are passed on unchecked, so their order and range are for the server
    // to judge.
    const Json arguments = {
        {"minCategory", minCategory}, {"maxCategory", maxCategory}, {"limit", limit}, {"cursor", cursor}};
    return Ask<api::TournamentList>(Request(session, "tournaments/list", arguments));
}

}  // namespace gb
