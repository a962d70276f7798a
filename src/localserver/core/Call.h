#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "localserver/core/Refusal.h"
#include "localserver/core/World.h"
#include "protocol/ApiJson.h"

namespace gb::server {

/// One request. Its accessors read a missing or null argument as empty or zero, and refuse one that is of the
/// wrong type or out of bounds.
struct Call {
    static constexpr size_t NAME_BYTES = 128;
    static constexpr int MAX_ITEMS = 100;

    World& world;
    /// The session's user, whatever the arguments claim. Empty for a call by key.
    std::string userId;
    /// Null over HTTP.
    Connection* connection;
    Json arguments;

    bool Has(const char* name) const;
    std::string Text(const char* name, size_t maxBytes = NAME_BYTES) const;
    std::vector<std::string> Texts(const char* name) const;
    int64_t Number(const char* name, int64_t min = INT32_MIN, int64_t max = INT32_MAX) const;
    bool Flag(const char* name) const;

    /// The page size: the argument "limit", at most and by default MAX_ITEMS.
    int Limit() const;
    /// The argument "cursor" where it is a number in text; 0 without one.
    int64_t Cursor() const;
};

/// For a query that asked for one row more than the page holds: drops that row and tells whether it was there.
bool TrimToPage(std::vector<Row>& rows, int limit);

/// "2026-01-31T12:00:00Z"
std::string TimeText(int64_t seconds);

}  // namespace gb::server
