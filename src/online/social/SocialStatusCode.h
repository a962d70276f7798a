#pragma once

#include "engine/core/Enum.h"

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

    SocialStatusCode status = SocialStatusCode::Error;
    T data{};
};

}  // namespace gb
