/*
 * Declares one object with three jobs: typed questions to the game server, a web view, and the
 * calls of an older service. Server questions return a Task and keep nothing here. The older calls
 * work through members instead: guild calls fill one slot per operation type in
 * onlineServiceItems, and Update later hands an ended slot to its callbacks, while inbox, event,
 * consent and log calls just keep their callback. PreInit names the slots and Init prepares the
 * web view, so both belong before any use.
 */
#pragma once

#include <array>
#include <istream>
#include <optional>

#include "engine/flow/Task.h"
#include "online/inbox/InboxService.h"
#include "online/queries/LegacyRecords.h"
#include "online/queries/OnlineServiceItem.h"
#include "online/queries/QueryRecords.h"
#include "online/webview/WebView.h"

namespace gearbout_server {
// Declared only, to keep the protobuf header out of this one. Code that awaits ServerGetTime has
// to include protocol/serverapi.pb.h for the full type.
class ResponseGetTime;
}

namespace gb {

/// One-shot questions to the game server, the web view, and what is left of an older web service.
class OnlineManager : public Tracked, public InboxService {
public:
    // Gives the slots their names. It replaces each named slot whole, so running it again would
    // drop a call that is under way.
    void PreInit();
    // Decides from osVersion whether web views are allowed; parent is kept only if they are.
    void Init(SceneObject* parent, int osVersion);
    /// Once a second: tells the callers of the older service's slots that have ended.
    void Update();

    // The game server. Any failure gives none.

    Task<std::optional<gearbout_server::ResponseGetTime>> ServerGetTime();
    // The code goes out under the key "forceCountry", even when it is empty.
    Task<std::optional<GetGeolocationResponse>> ServerGetGeolocation(std::string forceCountryCode);
    // The payload is the app's version name, taken from the Activity.
    Task<std::optional<GetServerSettingsResponse>> ServerGetServerSettings();
    Task<std::optional<AddReferralResponse>> ServerAddReferral(std::string referralId, std::string installedId);
    /// The server goes by the session, so the id is not sent.
    Task<std::optional<ResetReferralResponse>> ServerResetReferral(const std::string& userId);
    Task<std::optional<ClaimPromoCodeResponse>> ServerClaimPromoCode(std::string promoCodeId);

    // The web view

    /// Does nothing on a system too old for one.
    void ShowWebView(const std::string& url, Action onShouldClose, WebView::PageFinished onPageFinished,
                     WebView::MessageReceived onMessageReceived);
    // Destroys the view if there is one, then runs the onShouldClose of the latest ShowWebView,
    // even when no view was made.
    void CloseWebView();
    // The handler for a view that asks to close. It ignores its argument, closes the current view
    // and always answers true.
    bool DestroyWebview(WebView* view);

    // The older service (OnlineManagerLegacy.cpp). Requests are built, but nothing sends them, so no callback runs.

    using TextCallback = std::function<void(bool success, const std::string& text)>;
    using CreateGuildCallback = std::function<void(const std::optional<CreateGuildResult>&)>;
    using JoinGuildCallback = std::function<void(const std::optional<GuildJoinResult>&)>;
    using DailyEventCallback = std::function<void(bool success, const std::optional<DailyEventItem>&)>;
    using UpdateDailyEventCallback = std::function<void(bool success, int eventId, int error)>;
    using ConsentCallback = std::function<void(bool success)>;

    // Resets the slot of this type to nothing but a name. A type outside the array throws
    // std::out_of_range.
    void InitServiceItem(OnlineServiceType type, std::string name);
    // Keeps the slot's name and replaces the rest, so a second call of the same type takes over
    // from the first, whose callbacks are lost. The reference points into onlineServiceItems;
    // callers use it to add the request data.
    OnlineServiceItem& StartServiceItem(OnlineServiceType type, std::function<void(const std::string&)> onSuccess,
                                        Action onFail);
    // Has an empty body, so neither callback is run or kept.
    void CallCloudFunction(OnlineServiceType, const std::function<void(const std::string&)>&, const Action&) {}

    // The callback gets the parsed result, or none when the call failed. It must not be empty,
    // here and in the other guild calls, because it is called without a check.
    void ServerCreateGuild(int playerPoint, CreateGuildCallback callback);
    void ServerListGuild(const std::string& mod, const std::string& requirement, TextCallback callback);
    void ServerJoinGuild(int guildID, int playerPoint, int playerValue, JoinGuildCallback callback);
    void ServerUpdateGuildDetails(TextCallback callback);
    void ServerDisbandGuild(int guildID, TextCallback callback);
    // Removes the player himself by way of ServerKickMemberGuild, so both calls share the
    // LeaveGuild slot.
    void ServerLeaveGuild(int guildID, TextCallback callback);
    void ServerKickMemberGuild(const std::string& memberID, int guildID, TextCallback callback);
    void ServerAssignRoleMemberGuild(const std::string& memberID, int guildID, int role, TextCallback callback);
    void ServerAcceptMember(const std::string& memberID, int guildID, TextCallback callback);
    void ServerGetJoinGuildMember(int guildID, TextCallback callback);
    void ServerGetGuildMember(int guildID, TextCallback callback);
    void ServerGetGuildDetails(int guildID, TextCallback callback);

    void ServerGetInbox(int limit, const std::string& language, InboxCallback callback) override;
    void ServerUpdateInbox(int inboxId, int action, UpdateInboxCallback callback) override;
    void ServerUpdateMultiInbox(const std::vector<int>& inboxIds, const std::vector<int>& actions,
                                UpdateMultiInboxCallback callback) override;
    void ServerGetDailyEvent(const std::string& version, const std::string& swrveId, const std::string& language,
                             DailyEventCallback callback);
    void ServerUpdateDailyEvent(int eventId, int64_t val, const std::string& swrveId,
                                UpdateDailyEventCallback callback);
    void ServerUpdateGDPRAnalytics(bool analyticsEnabled, const std::string& swrveId, const std::string& helpshiftId,
                                   ConsentCallback callback);
    void ServerUpdateGDPRFacebook(bool facebookEnabled, const std::string& fbId, ConsentCallback callback);
    void ServerLogError(const std::string& userId, const std::string& version, const std::string& errorName,
                        const std::string& stackTrace, TextCallback callback);

    // Joins the parts with "/live/" and checks nothing: "bucket" and "42" give "bucket/live/42",
    // so the endpoint should come without a slash at its end.
    static std::string GetS3Target(const std::string& s3Endpoint, const std::string& userId) {
        return s3Endpoint + "/live/" + userId;
    }
    // Reads from the stream's current position to its end; a null stream gives "". The stream
    // stays the caller's.
    static std::string StreamToString(std::istream* stream);
    // Goes into the os field of the older service's requests.
    static std::string GetPlatform() { return "Android"; }

    // Indexed by the enum's value, so OnlineServiceTypeCount has to stay greater than every type
    // that uses a slot.
    std::array<OnlineServiceItem, static_cast<size_t>(OnlineServiceType::OnlineServiceTypeCount)> onlineServiceItems;
    /// Of the operations that use no slot: the last callback that each was given.
    InboxCallback onServerGetInboxFinished;
    UpdateInboxCallback onServerUpdateInboxFinished;
    UpdateMultiInboxCallback onServerUpdateMultiInboxFinished;
    DailyEventCallback onServerGetDailyEventFinished;
    UpdateDailyEventCallback onServerUpdateDailyEventFinished;
    ConsentCallback onServerUpdateGDPRAnalyticsFinished;
    ConsentCallback onServerUpdateGDPRFacebookFinished;
    TextCallback onServerLogErrorFinished;

    Handle<WebView> webView;
    // Set at the end of Init, whether or not web views are allowed.
    bool initialized = false;

private:
    // The shared way into a slot for guild calls: success passes the reply text on, failure passes
    // false and "".
    void StartGuildCall(OnlineServiceType type, TextCallback callback, std::map<std::string, std::string> requestData);

    // Kept here and not in the view, so that it can run after the view has been destroyed.
    Action onWebViewShouldClose;
    Handle<SceneObject> webViewParent;
    // False until Init, so ShowWebView makes no view before then.
    bool webViewAllowed = false;
};

}  // namespace gb
