/*
 * Turns proof of identity, a device id or a signed token of the social network, into a session
 * token for an account, which is created on first use. An account is found by its device_id or
 * social_id column, and linking or unlinking only changes the latter. Sessions are not stored
 * here: StartSession signs the claims, and VerifySession later checks the signature, the expiry
 * and the account with the same key.
 */
#include "localserver/features/SignIn.h"

#include "localserver/features/Accounts.h"
#include "localserver/features/Friends.h"
#include "protocol/Secrets.h"
#include "protocol/SocialToken.h"

namespace gb::server {
namespace {

constexpr size_t USERNAME_LETTERS = 10;
constexpr size_t TOKEN_BYTES = 64 << 10;

// The new account has neither a device nor a social identity yet. The caller must set one, or no
// later sign-in will find it.
std::string CreateUser(World& world) {
    const std::string id = RandomUuid();
    world.db.Run("INSERT INTO users (id, username, created) VALUES (?, ?, ?)", id, RandomText(USERNAME_LETTERS),
                 world.Seconds());
    return id;
}

// The user name is copied into the claims, so a session keeps the name it started with. Changing
// the session key invalidates all tokens issued before.
Json StartSession(World& world, const std::string& userId) {
    const api::SessionClaims claims{RandomUuid(), userId, UsernameOf(world, userId),
                                    world.Seconds() + world.settings.sessionSeconds};
    return {{"token", SignToken(claims, world.settings.sessionKey)}};
}

// Both the token and the time go into the check. A refusal ends the request here, so callers can
// use the result without testing it.
SocialToken RequireSocialToken(const Call& call) {
    const World& world = call.world;
    auto token = SocialToken::Verify(call.Text("token", TOKEN_BYTES), world.settings.socialNetworkKey, world.Seconds());
    Require(token.has_value(), UNAUTHORIZED, "the social network's token is not valid");
    return *token;
}

std::optional<Row> LinkedUser(World& world, const SocialToken& token) {
    return world.db.First("SELECT id FROM users WHERE social_id = ?", token.userId);
}

// The network's name is taken only while the display name is empty: an account called "Ann" keeps
// that name, one without a name gets the token's. A different identity linked before is replaced.
void Link(const Call& call, const std::string& userId, const SocialToken& token) {
    call.world.db.Run(
        "UPDATE users SET social_id = ?, display_name = iif(display_name = '', ?, display_name) WHERE id = ?",
        token.userId, token.name, userId);
    if (call.Flag("importFriends")) ImportFriends(call.world, userId, token.friendIds);
}

Json AuthenticateDevice(Call& call) {
    const std::string deviceId = call.Text("id");
    // Without this check all clients that send no id would share one account.
    Require(!deviceId.empty(), BAD_REQUEST, "the device id is missing");
    if (const auto known = call.world.db.First("SELECT id FROM users WHERE device_id = ?", deviceId)) {
        return StartSession(call.world, known->Text(0));
    }
    const std::string userId = CreateUser(call.world);
    call.world.db.Run("UPDATE users SET device_id = ? WHERE id = ?", deviceId, userId);
    return StartSession(call.world, userId);
}

Json AuthenticateSocial(Call& call) {
    const SocialToken token = RequireSocialToken(call);
    const auto linked = LinkedUser(call.world, token);
    // The same path serves both cases: a known identity reuses its account, a new one gets a fresh
    // account. Linking again is harmless and lets a returning player import friends.
    const std::string userId = linked ? linked->Text(0) : CreateUser(call.world);
    Link(call, userId, token);
    return StartSession(call.world, userId);
}

Json LinkSocial(Call& call) {
    const SocialToken token = RequireSocialToken(call);
    const auto linked = LinkedUser(call.world, token);
    // Linking the same identity to its own account again is allowed. One that is held by another
    // account is refused before anything is written.
    Require(!linked || linked->Text(0) == call.userId, CONFLICT, "the identity belongs to another account");
    Link(call, call.userId, token);
    return {};
}

Json UnlinkSocial(Call& call) {
    // Both conditions must hold, so the token has to prove the very identity that the named
    // account carries. NULL frees the identity for another account.
    const bool unlinked = call.world.db.Run("UPDATE users SET social_id = NULL WHERE id = ? AND social_id = ?",
                                            call.Text("userId"), RequireSocialToken(call).userId);
    Require(unlinked, FORBIDDEN, "the token's identity is not linked to that account");
    return {};
}

}  // namespace

api::SessionClaims VerifySession(World& world, const std::string& token) {
    // The signature comes first, since the claims mean nothing until it holds.
    const std::optional<Json> claims = VerifyToken(token, world.settings.sessionKey);
    Require(claims.has_value(), UNAUTHORIZED, "the session token is not valid");
    const api::SessionClaims session = *claims;
    // The end is exclusive: a session that expires at 1000 is accepted at 999 and refused at 1000.
    Require(session.expiresAt > world.Seconds(), UNAUTHORIZED, "the session has expired");
    // A signed token can outlive its account, so the database is asked each time.
    Require(UserExists(world, session.userId), UNAUTHORIZED, "the account no longer exists");
    return session;
}

void AddSignInRoutes(Routes& routes) {
    routes.signIn["/v2/authenticate/device"] = AuthenticateDevice;
    routes.signIn["/v2/authenticate/social"] = AuthenticateSocial;
    routes.http["/v2/account/link"] = LinkSocial;
    routes.procedures["unlink_facebook"] = {Caller::Player, UnlinkSocial};
}

}  // namespace gb::server
