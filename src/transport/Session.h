#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace gb {

/// A signed-in player. It is never refreshed: once it has expired, authenticate again.
struct Session {
    /// A secret: save it, never log or show it.
    std::string token;
    std::string userId;
    std::string username;
    /// Seconds since 1970.
    int64_t expiresAt = 0;

    bool HasExpired(int64_t nowSeconds) const { return nowSeconds >= expiresAt; }

    /// Reads a saved token without asking the server. None when the text is empty or not a token.
    static std::optional<Session> Restore(const std::string& token);
};

}  // namespace gb
