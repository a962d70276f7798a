#pragma once

#include <exception>
#include <optional>
#include <type_traits>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"

namespace gb {

GB_ENUM(SocialStatusCode, Error, Success, GuildLeave_OnlyMemberLeft, GuildLeave_NoOtherAdmin,
        GuildLeave_CannotChangeRole, GuildMemberAccept_PlayerJoinedOtherClub, GuildMemberAccept_CurrentGuildFull,
        GuildMemberAccept_PlayerAlreadyAccepted, GuildMemberAccept_PlayerAlreadyRejected,
        GuildMemberPromote_MaxedAdminCount, GuildMemberJoin_LevelNotMeetRequirement, GuildCreate_AlreadyInClub,
        Guild_NotFound, Guild_Full, Account_FacebookAlreadyLinked);

/// What an online operation with data completes with. The data of a failure is empty.
template <class T>
struct SocialResult {
    bool Ok() const { return status == SocialStatusCode::Success; }
    std::optional<T> IfOk() const { return Ok() ? std::optional(data) : std::nullopt; }

    /// The same outcome with its data converted. Data that `convert` throws on makes it an error.
    template <class Convert>
    SocialResult<std::invoke_result_t<Convert, const T&>> Map(Convert convert) const {
        try {
            if (Ok()) return {status, convert(data)};
        } catch (const std::exception& error) {
            Log::Warning("The server's answer is unreadable: {}", error.what());
        }
        return {};
    }

    SocialStatusCode status = SocialStatusCode::Error;
    T data{};
};

}  // namespace gb
