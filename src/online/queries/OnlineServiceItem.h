/*
 * Numbers the kinds of web request and keeps one request's parameters, progress, reply and
 * callbacks together, so that its slot can be cleared and used again under the same name.
 */
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Enum.h"
#include "engine/core/Signal.h"

namespace gb {

// The values have gaps at 5, 6 and 14, so OnlineServiceTypeCount is 29, one past the last value,
// although there are 26 types.
GB_ENUM(OnlineServiceType, GetTime, GetLTVType, GetGeolocation, UpdateReferral, ResetReferral, GetInbox = 7,
        UpdateInbox, UpdateMultiInbox, GetLeaderboard, UpdateLeaderboard, GetDailyEvent, UpdateDailyEvent,
        UpdateGDPRAnalytics = 15, UpdateGDPRFacebook, LogError, CreateGuild, JoinGuild, LeaveGuild, DisbandGuild,
        UpdateGuild, AssignGuildRole, ListGuild, AcceptMemberGuild, GetJoinMemberGuild, GetMemberGuild, GuildDetails,
        OnlineServiceTypeCount);

GB_ENUM(OnlineServiceState, Idle, Running, Success, Fail);

/// The slot of one call of the older web service.
struct OnlineServiceItem {
    /// All but the name.
    void Reset() { *this = {name}; }

    std::string name;
    OnlineServiceState state = OnlineServiceState::Idle;
    std::map<std::string, std::string> requestData;
    std::string response;
    std::function<void(const std::string&)> onSuccess;
    Action onFail;
};

}  // namespace gb
