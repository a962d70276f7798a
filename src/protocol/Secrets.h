#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Json.h"

namespace gb {

/// Letters and digits from the system's secure generator.
std::string RandomText(size_t length);

/// A random UUID in its 36-character lower-case form.
std::string RandomUuid();

/// Compares in a time that does not tell where the two differ. An empty secret matches nothing.
bool MatchesSecret(std::string_view offered, std::string_view secret);

/// Enough of a secret to tell two apart, and too little to use: "..." and at most its last quarter, 8 characters
/// at most. What signs a player in reaches logs, files and outside services only in this form.
std::string MaskedSecret(std::string_view secret);

/// "<base64 of the claims>.<base64 of their HMAC-SHA-256>". Anyone can read the claims; only the key makes them.
std::string SignToken(const Json& claims, std::string_view key);

/// The claims, unchecked; none when the text is not a token.
std::optional<Json> ReadToken(std::string_view token);

/// The claims; none when the token was not signed with this key.
std::optional<Json> VerifyToken(std::string_view token, std::string_view key);

}  // namespace gb
