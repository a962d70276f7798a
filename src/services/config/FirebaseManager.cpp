/*
 * Connects the framework to the mobile backend. Init stores the link prefix, starts an anonymous
 * sign-in if there is no user yet, and routes incoming dynamic links to the caller. It has to run
 * before CreateShareLink, which uses that prefix. Push messages and device tokens are listened for
 * only once the permission is requested.
 */
#include "services/config/FirebaseManager.h"

#include "app/config/AppConfig.h"
#include "app/framework/Orvel.h"
#include "platform/MobileBackend.h"
#include "platform/Tracking.h"
#include "services/notifications/NotificationManager.h"

namespace gb {

namespace {

constexpr char BUNDLE_ID[] = "example.gearbout";

}  // namespace

void FirebaseManager::Init(const std::string& inDynamicLink, TextCallback inOnReceivedDynamicLink) {
    dynamicLink = inDynamicLink;
    MobileBackend& backend = MobileBackend::Instance();
    // The sign-in is not awaited, so the user id can still be empty when Init returns.
    if (backend.CurrentUserId().empty()) SignIn();
    // Listening comes before watching, so that a link reported as soon as the watch starts has a
    // receiver.
    backend.onDynamicLink.Listen(this, std::move(inOnReceivedDynamicLink));
    backend.WatchDynamicLinks();
    initialized = true;
}

Task<> FirebaseManager::SignIn() {
    // Caught here because Init does not await the task, and so could not receive the exception.
    try {
        co_await MobileBackend::Instance().SignInAnonymously();
    } catch (const std::exception& error) {
        Log::Warning("The anonymous sign-in failed: {}", error.what());
    }
}

std::string FirebaseManager::GetAuthUserID() const {
    return MobileBackend::Instance().CurrentUserId();
}

void FirebaseManager::RequestPushNotifPermission() {
    MobileBackend& backend = MobileBackend::Instance();
    // Asking twice must not make each message arrive twice.
    backend.onMessage.Remove(this);
    backend.onToken.Remove(this);
    backend.onMessage.Listen(this, [](const TextMap& data) {
        if (!data.empty()) Orvel::Notif().ProcessPushNotif(data);
    });
    // A newer token replaces the older one; until the first arrives, deviceToken is empty. Both
    // listeners are in place before the request below, so an immediate answer is not lost.
    backend.onToken.Listen(this, [this](const std::string& token) { deviceToken = token; });
    backend.RequestPushPermission();
}

void FirebaseManager::UserUpdate(const TextMap& attributes) {
    for (const auto& [name, value] : attributes) Analytics::Instance().SetUserProperty(name, value);
}

// Joins the parts with a plain "?": "page" and "id=7" give "page?id=7". The url is therefore
// expected without a query of its own, and the param already encoded.
Task<std::string> FirebaseManager::CreateShareLink(const std::string& url, const std::string& param) {
    return MobileBackend::Instance().CreateShortLink({.deepLink = url + "?" + param,
                                                      .prefix = dynamicLink,
                                                      .bundleId = BUNDLE_ID,
                                                      .appStoreId = AppConfig::Instance().appConfigData.appID});
}

void FirebaseManager::RequestIAM(const std::string& /*eventTrigger*/, const Json& /*payload*/, Action onShown,
                                 Action onDismissed, TextCallback onActionPressed) {
    onInAppMessageShown = std::move(onShown);
    onInAppMessageDismissed = std::move(onDismissed);
    onInAppMessageActionPressed = std::move(onActionPressed);
}

}  // namespace gb
