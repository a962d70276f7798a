/*
 * Turns a saved token into a session by reading its claims; text without claims, claims that do
 * not convert and an empty user id all give none.
 */
#include "transport/Session.h"

#include "protocol/ApiJson.h"
#include "protocol/Secrets.h"

namespace gb {

std::optional<Session> Session::Restore(const std::string& token) {
    const std::optional<Json> json = ReadToken(token);
    if (!json) return std::nullopt;
    try {
        const api::SessionClaims claims = *json;
        if (!claims.userId.empty()) return Session{token, claims.userId, claims.username, claims.expiresAt};
    } catch (const Json::exception&) {
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace gb
