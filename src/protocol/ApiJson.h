/*
 * Generates the JSON conversions for the server interface's records from lists of their field
 * names. GB_API_JSON expands to a to_json and a from_json, which apply the write and read macros
 * to each listed field. Reading goes through ValueOf, which checks the range of fractions before
 * the JSON library converts them.
 */
#pragma once

#include <cmath>
#include <limits>
#include <stdexcept>
#include <type_traits>

#include "engine/core/Json.h"
#include "protocol/ApiRecords.h"

// The member's own name becomes the key, so renaming a field in a record also changes the wire
// format.
#define GB_API_WRITE_FIELD(field) json[#field] = record.field;
// The field's present value is the fallback, so reading into a filled record leaves it alone where
// a key is missing.
#define GB_API_READ_FIELD(field) record.field = gb::api::ValueOf(json, #field, record.field);

namespace gb::api {

/// Json::value, except that a fraction too large for an integer field throws, as a value of the wrong kind does,
/// where the library would convert it with undefined behaviour.
template <class T>
T ValueOf(const Json& json, const char* name, const T& fallback) {
    // bool counts as integral but is left out, as the library itself refuses a number for it.
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        // A value that is not an object skips the check and fails in json.value below.
        const auto found = json.is_object() ? json.find(name) : json.end();
        if (found != json.end() && found->is_number_float()) {
            const double whole = std::trunc(found->template get<double>());
            // One more than the largest value of T, and a power of two, so a double holds it
            // exactly. For a 32-bit int it is 2147483648: 2147483647.9 is cut to 2147483647 and
            // passes, while 2147483648.0 throws.
            const double limit = std::ldexp(1.0, std::numeric_limits<T>::digits);
            // Written as a negated test so that NaN, for which every comparison is false, throws
            // as well.
            if (!(whole < limit && whole >= (std::is_signed_v<T> ? -limit : 0.0))) {
                throw std::out_of_range(std::string(name) + " is out of range");
            }
        }
    }
    return json.value(name, fallback);
}

}  // namespace gb::api

/// Gives a record its JSON form, keyed by field name. A missing key keeps the default; a wrong type throws.
#define GB_API_JSON(Type, ...)                                                     \
    [[maybe_unused]] inline void to_json(Json& json, const Type& record) {         \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(GB_API_WRITE_FIELD, __VA_ARGS__)) \
    }                                                                              \
    inline void from_json(const Json& json, Type& record) {                        \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(GB_API_READ_FIELD, __VA_ARGS__))  \
    }

namespace gb::api {

// A record held by another is listed before it, since its conversions must be known when the outer
// ones are compiled. Enum fields travel as numbers, so Relation::Blocked is written as 3 and
// reordering the enumerators would change the format.
GB_API_JSON(SessionClaims, sessionId, userId, username, expiresAt)
GB_API_JSON(User, id, username, displayName, avatarUrl, socialId, metadata, createTime)
GB_API_JSON(Account, user, trackingId)
GB_API_JSON(Friend, user, state)
GB_API_JSON(StorageId, collection, key, userId)
GB_API_JSON(StorageObject, collection, key, value, permissionRead, permissionWrite, userId, version, updateTime)
GB_API_JSON(StorageList, objects, cursor)
GB_API_JSON(Notification, id, senderId, code, subject, content, createTime, persistent)
GB_API_JSON(NotificationList, notifications, cursor)
GB_API_JSON(Club, id, name, description, avatarUrl, createTime, memberLimit, memberCount, metadata)
GB_API_JSON(UserClub, club, role)
GB_API_JSON(ClubUser, user, role)
GB_API_JSON(Presence, userId, username, status)
GB_API_JSON(PresenceEvent, id, joins, leaves)
GB_API_JSON(Channel, id, presences)
GB_API_JSON(ChannelMessage, channelId, messageId, code, senderId, username, content, createTime, clubId)
GB_API_JSON(ChannelMessageList, messages, nextCursor, prevCursor)
GB_API_JSON(StreamState, id, state)
GB_API_JSON(LeaderboardRecord, ownerId, username, rank, score, subscore, metadata)
GB_API_JSON(LeaderboardRecordList, records, ownerRecords, nextCursor, prevCursor)
GB_API_JSON(Tournament, id, category, size, maxSize, startActive, endActive)
GB_API_JSON(TournamentList, tournaments, cursor)
GB_API_JSON(Match, id, presences)
// On the wire `state` is base64.
GB_API_JSON(MatchState, matchId, opCode, state, sender)

}  // namespace gb::api
