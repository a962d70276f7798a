/*
 * Makes random text and UUIDs, compares and masks secrets, and signs and reads tokens, with
 * libsodium for the randomness, the HMAC and the comparison. VerifyToken checks the signature
 * before it hands the token to ReadToken, which by itself proves nothing about who made it.
 */
#include "protocol/Secrets.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <fmt/format.h>
#include <sodium.h>

#include "protocol/Base64.h"

namespace gb {
namespace {

void StartSodium() {
    // Runs once, on first use, and keeps the outcome. sodium_init returns 1 when the library is
    // already set up, so only a negative result is a failure.
    static const bool started = sodium_init() >= 0;
    if (!started) throw std::runtime_error("the system's random generator is not available");
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string Signature(std::string_view text, std::string_view key) {
    StartSodium();
    std::string mac(crypto_auth_hmacsha256_BYTES, '\0');
    crypto_auth_hmacsha256_state state;
    crypto_auth_hmacsha256_init(&state, Bytes(key), key.size());
    crypto_auth_hmacsha256_update(&state, Bytes(text), text.size());
    crypto_auth_hmacsha256_final(&state, reinterpret_cast<unsigned char*>(mac.data()));
    return EncodeBase64(mac);
}

}  // namespace

std::string RandomText(size_t length) {
    static constexpr std::string_view ALPHABET = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    StartSodium();
    std::string text(length, ' ');
    // randombytes_uniform gives each of the 62 characters the same chance; a random byte modulo 62
    // would favour the first eight.
    for (char& letter : text) letter = ALPHABET[randombytes_uniform(ALPHABET.size())];
    return text;
}

std::string RandomUuid() {
    StartSodium();
    std::array<uint16_t, 8> words;
    randombytes_buf(words.data(), sizeof words);
    // Fixes the bits that mark a version 4 UUID: words[3] keeps 12 bits behind a literal 4, and
    // words[4] keeps 14 bits below binary 10, so 0xffff there prints as bfff.
    return fmt::format("{:04x}{:04x}-{:04x}-4{:03x}-{:04x}-{:04x}{:04x}{:04x}", words[0], words[1], words[2],
                       words[3] & 0xfff, 0x8000 | (words[4] & 0x3fff), words[5], words[6], words[7]);
}

bool MatchesSecret(std::string_view offered, std::string_view secret) {
    // sodium_memcmp reads secret.size() bytes from both sides, so the sizes must be found equal
    // first.
    return !secret.empty() && offered.size() == secret.size() &&
           sodium_memcmp(offered.data(), secret.data(), secret.size()) == 0;
}

std::string MaskedSecret(std::string_view secret) {
    // A secret of 20 characters shows 5, one of 32 or more shows 8, and one of fewer than 4 shows
    // only the dots.
    const size_t shown = std::min<size_t>(secret.size() / 4, 8);
    return "..." + std::string(secret.substr(secret.size() - shown));
}

std::string SignToken(const Json& claims, std::string_view key) {
    const std::string body = EncodeBase64(DumpJson(claims));
    return body + "." + Signature(body, key);
}

std::optional<Json> ReadToken(std::string_view token) {
    const size_t dot = token.find('.');
    if (dot == token.npos) return std::nullopt;
    try {
        // Decoding the signature too keeps stray characters out of the headers that carry a token.
        DecodeBase64(token.substr(dot + 1));
        Json claims = ParseJson(DecodeBase64(token.substr(0, dot)));
        // Valid JSON that is not an object, such as a number or an array, does not count as
        // claims.
        if (claims.is_object()) return std::optional<Json>(std::in_place, std::move(claims));
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<Json> VerifyToken(std::string_view token, std::string_view key) {
    const size_t dot = token.find('.');
    if (key.empty() || dot == token.npos) return std::nullopt;
    // The signature covers the base64 text as received, so no claims are decoded until it matches.
    if (!MatchesSecret(token.substr(dot + 1), Signature(token.substr(0, dot), key))) return std::nullopt;
    return ReadToken(token);
}

}  // namespace gb
