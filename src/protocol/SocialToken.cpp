/*
 * Signs the fields as JSON claims and, in the other direction, returns them only after the
 * signature, the conversion, the user id and the expiry have passed.
 */
#include "protocol/SocialToken.h"

#include "protocol/ApiJson.h"
#include "protocol/Secrets.h"

namespace gb {

GB_API_JSON(SocialToken, userId, name, friendIds, expiresAt)

std::string SocialToken::Sign(std::string_view key) const {
    return SignToken(*this, key);
}

std::optional<SocialToken> SocialToken::Verify(std::string_view token, std::string_view key, int64_t nowSeconds) {
    const std::optional<Json> claims = VerifyToken(token, key);
    if (!claims) return std::nullopt;
    try {
        SocialToken result = claims->get<SocialToken>();
        // A token whose expiresAt equals nowSeconds has already expired.
        if (!result.userId.empty() && result.expiresAt > nowSeconds) return result;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace gb
