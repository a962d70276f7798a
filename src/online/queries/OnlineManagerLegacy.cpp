/*
 * Keeps the calls of an older web service in two forms. Guild calls go through StartGuildCall,
 * which fills the slot of their type with callbacks and text parameters; Update then looks for
 * slots marked as ended and runs the matching callback. The inbox, event, consent and log calls
 * use no slot: they store their callback in a member and build a JSON body that is dropped.
 * PreInit has to come first, because starting a call keeps the slot's name and does not set one.
 */
#include <iterator>

#include "app/framework/Orvel.h"
#include "engine/core/RecordJson.h"
#include "online/queries/OnlineManager.h"
#include "platform/Activity.h"
#include "services/config/FirebaseManager.h"

namespace gb {
namespace {

using std::to_string;
using Type = OnlineServiceType;

// Ties each operation to the service's name for it. The names do not always follow the types, as
// GetGeolocation and "v1_checkGDPR" show, so look a name up here and do not derive it. PreInit
// goes through the rows, so a new type gets its name by a new row.
constexpr std::pair<Type, const char*> SERVICE_NAMES[] = {
    {Type::GetTime, "v1_getTime"},
    {Type::GetLTVType, "v1_getLTVType"},
    {Type::GetGeolocation, "v1_checkGDPR"},
    {Type::UpdateReferral, "/referral/?save"},
    {Type::ResetReferral, "/referral/?reset"},
    {Type::GetInbox, "/inbox/?list"},
    {Type::UpdateInbox, "/inbox/?save"},
    {Type::UpdateMultiInbox, "/inbox/?multisave"},
    {Type::GetLeaderboard, "/leaderboard/?list"},
    {Type::UpdateLeaderboard, "/leaderboard/?save"},
    {Type::GetDailyEvent, "/liveops/?list"},
    {Type::UpdateDailyEvent, "/liveops/?reward"},
    {Type::UpdateGDPRAnalytics, "/gdpr/?analytics"},
    {Type::UpdateGDPRFacebook, "/gdpr/?facebook"},
    {Type::LogError, "/logreport/?submit"},
    {Type::CreateGuild, "v1_createGuild"},
    {Type::JoinGuild, "v1_joinGuild"},
    {Type::LeaveGuild, "v1_leaveGuild"},
    {Type::DisbandGuild, "v1_disbandGuild"},
    {Type::UpdateGuild, "v1_updateGuild"},
    {Type::AssignGuildRole, "v1_assignRole"},
    {Type::ListGuild, "v1_listGuild"},
    {Type::AcceptMemberGuild, "v1_acceptMemberGuild"},
    {Type::GetJoinMemberGuild, "v1_joinMemberGuildList"},
    {Type::GetMemberGuild, "v1_memberGuildList"},
    {Type::GuildDetails, "v1_detailsGuild"},
};

std::string DeviceId() {
    return Activity::Instance().DeviceUniqueId();
}

/// The service that took these is gone, so the body goes nowhere.
template <Record Request>
void Prepare(const Request& request) {
    [[maybe_unused]] const std::string body = ToJson(request);
}

}  // namespace

void OnlineManager::PreInit() {
    for (const auto& [type, name] : SERVICE_NAMES) InitServiceItem(type, name);
}

// Assigning a fresh item clears whatever callbacks, data and state the slot held before.
void OnlineManager::InitServiceItem(Type type, std::string name) {
    onlineServiceItems.at(static_cast<size_t>(type)) = {std::move(name)};
}

OnlineServiceItem& OnlineManager::StartServiceItem(Type type, std::function<void(const std::string&)> onSuccess,
                                                   Action onFail) {
    OnlineServiceItem& item = onlineServiceItems.at(static_cast<size_t>(type));
    // The new item is built in full before the assignment, so item.name is still intact when it is
    // copied. Members not listed go back to their defaults, which keeps an earlier call's response
    // and request data out of this one.
    item = {.name = item.name, .onSuccess = std::move(onSuccess), .onFail = std::move(onFail)};
    return item;
}

void OnlineManager::Update() {
    for (OnlineServiceItem& item : onlineServiceItems) {
        // Slots in any other state have nothing to report yet.
        if (item.state != OnlineServiceState::Fail && item.state != OnlineServiceState::Success) continue;
        // The slot is copied and reset before the callback runs, because that callback may start a
        // call of the same type. Resetting afterwards would wipe the new call, and running the
        // callback from the slot itself would destroy the function while it is still executing.
        // The array has a fixed size, so the loop stays valid meanwhile.
        const OnlineServiceItem ended = item;
        item.Reset();
        ended.state == OnlineServiceState::Fail ? ended.onFail() : ended.onSuccess(ended.response);
    }
}

// Turns one TextCallback into the slot's two callbacks. The failure one has to be made first, in a
// statement of its own: it copies callback, which the success one then moves from, and the order
// in which function arguments are evaluated is not fixed.
void OnlineManager::StartGuildCall(Type type, TextCallback callback, std::map<std::string, std::string> requestData) {
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): it loses the copy of the std::function, not the code
    auto onFail = [callback] { callback(false, ""); };
    // The request data is added through the returned reference, after the slot has been reset; set
    // earlier, it would be lost.
    StartServiceItem(
        type, [callback = std::move(callback)](const std::string& text) { callback(true, text); }, std::move(onFail))
        .requestData = std::move(requestData);
}

// Wraps the typed callback in a text one. Success parses the reply into a CreateGuildResult,
// failure passes none and ignores the text. The player is named by the Firebase user id, and
// numbers travel as text, so 250 points become "250".
void OnlineManager::ServerCreateGuild(int playerPoint, CreateGuildCallback callback) {
    const auto answer = [callback = std::move(callback)](bool success, const std::string& text) {
        callback(success ? std::optional(FromJson<CreateGuildResult>(text)) : std::nullopt);
    };
    StartGuildCall(Type::CreateGuild, answer,
                   {{"playerID", Orvel::Firebase().GetAuthUserID()}, {"playerPoint", to_string(playerPoint)}});
}

// The requirement goes out under the key "levelReq". Both values are passed on as the caller wrote
// them.
void OnlineManager::ServerListGuild(const std::string& mod, const std::string& requirement, TextCallback callback) {
    StartGuildCall(Type::ListGuild, std::move(callback), {{"mod", mod}, {"levelReq", requirement}});
}

// Wraps its callback like ServerCreateGuild. playerPoint and playerValue are both ints side by
// side, so swapping them at a call would compile.
void OnlineManager::ServerJoinGuild(int guildID, int playerPoint, int playerValue, JoinGuildCallback callback) {
    const auto answer = [callback = std::move(callback)](bool success, const std::string& text) {
        callback(success ? std::optional(FromJson<GuildJoinResult>(text)) : std::nullopt);
    };
    StartGuildCall(Type::JoinGuild, answer,
                   {{"guildID", to_string(guildID)},
                    {"playerID", Orvel::Firebase().GetAuthUserID()},
                    {"playerPoint", to_string(playerPoint)},
                    {"playerValue", to_string(playerValue)}});
}

// Sends no parameters at all, not even a guild id; the slot's name is all that tells what is
// asked.
void OnlineManager::ServerUpdateGuildDetails(TextCallback callback) {
    StartGuildCall(Type::UpdateGuild, std::move(callback), {});
}

void OnlineManager::ServerDisbandGuild(int guildID, TextCallback callback) {
    StartGuildCall(Type::DisbandGuild, std::move(callback), {{"guildID", to_string(guildID)}});
}

// Leaving is kicking oneself: guild 7 gives the same request as a kick from guild 7 with the
// player's own Firebase id as memberID.
void OnlineManager::ServerLeaveGuild(int guildID, TextCallback callback) {
    ServerKickMemberGuild(Orvel::Firebase().GetAuthUserID(), guildID, std::move(callback));
}

// Uses the LeaveGuild slot, as no type exists in the table for a kick. A kick started while a
// leave is pending therefore replaces the callbacks of that leave.
void OnlineManager::ServerKickMemberGuild(const std::string& memberID, int guildID, TextCallback callback) {
    StartGuildCall(Type::LeaveGuild, std::move(callback), {{"guildID", to_string(guildID)}, {"playerID", memberID}});
}

// The role is passed on as a number in text form, without a range check.
void OnlineManager::ServerAssignRoleMemberGuild(const std::string& memberID, int guildID, int role,
                                                TextCallback callback) {
    StartGuildCall(Type::AssignGuildRole, std::move(callback),
                   {{"guildID", to_string(guildID)}, {"playerID", memberID}, {"role", to_string(role)}});
}

void OnlineManager::ServerAcceptMember(const std::string& memberID, int guildID, TextCallback callback) {
    StartGuildCall(Type::AcceptMemberGuild, std::move(callback),
                   {{"guildID", to_string(guildID)}, {"playerID", memberID}});
}

void OnlineManager::ServerGetJoinGuildMember(int guildID, TextCallback callback) {
    StartGuildCall(Type::GetJoinMemberGuild, std::move(callback), {{"guildID", to_string(guildID)}});
}

void OnlineManager::ServerGetGuildMember(int guildID, TextCallback callback) {
    StartGuildCall(Type::GetMemberGuild, std::move(callback), {{"guildID", to_string(guildID)}});
}

void OnlineManager::ServerGetGuildDetails(int guildID, TextCallback callback) {
    StartGuildCall(Type::GuildDetails, std::move(callback), {{"guildID", to_string(guildID)}});
}

void OnlineManager::ServerGetInbox(int limit, const std::string& language, InboxCallback callback) {
    onServerGetInboxFinished = std::move(callback);
    // Members are set by name, so the facebook_id that is skipped stays "".
    Prepare(GetInboxRequest{.device_id = DeviceId(), .os = GetPlatform(), .language = language, .limit = limit});
}

void OnlineManager::ServerUpdateInbox(int inboxId, int action, UpdateInboxCallback callback) {
    onServerUpdateInboxFinished = std::move(callback);
    Prepare(UpdateInboxRequest{.device_id = DeviceId(), .info_id = inboxId, .action = action});
}

void OnlineManager::ServerUpdateMultiInbox(const std::vector<int>& inboxIds, const std::vector<int>& actions,
                                           UpdateMultiInboxCallback callback) {
    onServerUpdateMultiInboxFinished = std::move(callback);
    // Both lists are copied in the caller's order, and neither is checked against the other.
    Prepare(UpdateMultiInboxRequest{.device_id = DeviceId(), .info_id = inboxIds, .action = actions});
}

void OnlineManager::ServerGetDailyEvent(const std::string& version, const std::string& swrveId,
                                        const std::string& language, DailyEventCallback callback) {
    onServerGetDailyEventFinished = std::move(callback);
    // Filled by position with five strings: the order has to match the members of
    // GetDailyEventRequest, since the compiler cannot notice a swap.
    Prepare(GetDailyEventRequest{version, DeviceId(), swrveId, GetPlatform(), language});
}

void OnlineManager::ServerUpdateDailyEvent(int eventId, int64_t val, const std::string& swrveId,
                                           UpdateDailyEventCallback callback) {
    onServerUpdateDailyEventFinished = std::move(callback);
    // Also by position: after the two numbers come device, swrve id and platform, in the order of
    // the record.
    Prepare(UpdateDailyEventRequest{eventId, val, DeviceId(), swrveId, GetPlatform()});
}

void OnlineManager::ServerUpdateGDPRAnalytics(bool analyticsEnabled, const std::string& swrveId,
                                              const std::string& helpshiftId, ConsentCallback callback) {
    onServerUpdateGDPRAnalyticsFinished = std::move(callback);
    // swrveId comes before helpshiftId both here and in the record; keep the two in the same
    // order.
    Prepare(UpdateGDPRAnalyticsRequest{analyticsEnabled, swrveId, helpshiftId});
}

void OnlineManager::ServerUpdateGDPRFacebook(bool facebookEnabled, const std::string& fbId, ConsentCallback callback) {
    onServerUpdateGDPRFacebookFinished = std::move(callback);
    Prepare(UpdateGDPRFacebookRequest{facebookEnabled, fbId});
}

// The platform is added here, so callers give only the user, the version and the error itself.
// Like the calls above, it overwrites the callback of the previous one.
void OnlineManager::ServerLogError(const std::string& userId, const std::string& version, const std::string& errorName,
                                   const std::string& stackTrace, TextCallback callback) {
    onServerLogErrorFinished = std::move(callback);
    Prepare(LogErrorRequest{userId, version, errorName, stackTrace, GetPlatform()});
}

std::string OnlineManager::StreamToString(std::istream* stream) {
    // istreambuf_iterator reads raw characters, so spaces and line breaks are kept, and the empty
    // braces stand for the end of the stream.
    return stream ? std::string(std::istreambuf_iterator<char>(*stream), {}) : "";
}

}  // namespace gb
