#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gb {

/// What an access token of the desktop social network says about its holder. The network signs it and the game
/// server verifies it, both with the setting `socialNetworkKey`.
struct SocialToken {
    std::string userId;
    std::string name;
    /// Social-network ids, which the server can import as the holder's friends.
    std::vector<std::string> friendIds;
    /// Seconds since 1970.
    int64_t expiresAt = 0;

    std::string Sign(std::string_view key) const;

    /// None when the token is forged, damaged or expired.
    static std::optional<SocialToken> Verify(std::string_view token, std::string_view key, int64_t nowSeconds);
};

}  // namespace gb
