/*
 * Asks the game server single questions over the social socket and runs the in-game web view. The
 * questions share Ask, which sends a JSON payload under an rpc name and turns the reply into a
 * typed value, or into none on failure. The web view needs Init first, since that sets whether it
 * is allowed and which object it hangs under.
 */
#include "online/queries/OnlineManager.h"

#include "app/assets/PrefabManager.h"
#include "app/framework/Orvel.h"
#include "engine/core/RecordJson.h"
#include "online/social/SocialManager.h"
#include "platform/Activity.h"
#include "protocol/ProtoJson.h"
#include "protocol/serverapi.pb.h"

namespace gb {
namespace {

constexpr int NEWEST_SYSTEM_WITHOUT_WEB_VIEW = 20;

// Takes its arguments by value because a coroutine outlives the call that started it: rpcId is
// still needed for the warning after the wait. A Record is read with FromJson, any other type as
// protobuf JSON. A failed call gives none silently, an unreadable reply gives none with a warning.
template <class Reply>
Task<std::optional<Reply>> Ask(std::string rpcId, Json payload) {
    const SocialResult<std::string> reply = co_await Orvel::Social().SocketRPC(rpcId, DumpJson(payload));
    if (!reply.Ok()) co_return std::nullopt;
    try {
        if constexpr (Record<Reply>) {
            co_return FromJson<Reply>(reply.data);
        } else {
            co_return ParseProtoJson<Reply>(reply.data);
        }
    } catch (const std::exception& error) {
        Log::Warning("The reply to {} is unreadable: {}", rpcId, error.what());
        co_return std::nullopt;
    }
}

}  // namespace

// The limit itself is excluded: version 20 gets no web view, 21 does.
void OnlineManager::Init(SceneObject* parent, int osVersion) {
    webViewAllowed = osVersion > NEWEST_SYSTEM_WITHOUT_WEB_VIEW;
    if (webViewAllowed) webViewParent = parent;
    initialized = true;
}

Task<std::optional<gearbout_server::ResponseGetTime>> OnlineManager::ServerGetTime() {
    return Ask<gearbout_server::ResponseGetTime>("get_time", Json::object());
}

Task<std::optional<GetGeolocationResponse>> OnlineManager::ServerGetGeolocation(std::string forceCountryCode) {
    return Ask<GetGeolocationResponse>("get_geolocation", {{"forceCountry", forceCountryCode}});
}

Task<std::optional<GetServerSettingsResponse>> OnlineManager::ServerGetServerSettings() {
    return Ask<GetServerSettingsResponse>("get_server_settings", {{"version", Activity::Instance().VersionName()}});
}

Task<std::optional<AddReferralResponse>> OnlineManager::ServerAddReferral(std::string referralId,
                                                                          std::string installedId) {
    return Ask<AddReferralResponse>("add_referral",
                                    ToJsonValue(AddReferralRequest{std::move(referralId), std::move(installedId)}));
}

Task<std::optional<ResetReferralResponse>> OnlineManager::ServerResetReferral(const std::string&) {
    return Ask<ResetReferralResponse>("reset_referral", Json::object());
}

Task<std::optional<ClaimPromoCodeResponse>> OnlineManager::ServerClaimPromoCode(std::string promoCodeId) {
    return Ask<ClaimPromoCodeResponse>("claim_promocode", ToJsonValue(ClaimPromoCodeRequest{std::move(promoCodeId)}));
}

void OnlineManager::ShowWebView(const std::string& url, Action onShouldClose, WebView::PageFinished onPageFinished,
                                WebView::MessageReceived onMessageReceived) {
    // Stored before the version check, so CloseWebView runs it even where no page could be shown.
    onWebViewShouldClose = std::move(onShouldClose);
    if (!webViewAllowed) return;
    webView = Orvel::Prefab().GetClone("WebView", webViewParent)->Get<WebView>();
    // The callbacks are set before Load, so they are in place for anything the page reports.
    webView->onPageFinished = std::move(onPageFinished);
    webView->onMessageReceived = std::move(onMessageReceived);
    webView->onShouldClose = [this](WebView* view) { return DestroyWebview(view); };
    webView->Load(url);
}

void OnlineManager::CloseWebView() {
    if (webView) webView->Object()->Destroy();
    if (onWebViewShouldClose) onWebViewShouldClose();
}

// The view's own request to close takes the same path as CloseWebView, so onWebViewShouldClose
// runs either way.
bool OnlineManager::DestroyWebview(WebView*) {
    CloseWebView();
    return true;
}

}  // namespace gb
