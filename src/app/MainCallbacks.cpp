/*
 * Receives the messages that the device's native side sends as a callback name and a string.
 * OnNativeMessage looks the name up in a table and calls the matching member, which updates Main's
 * state or passes the value on to a handler. The sign-in result is the one that the start-up chain
 * waits for.
 */
#include <map>

#include "app/GameManager.h"
#include "app/GameSupport.h"
#include "app/Main.h"
#include "app/native/NativeWrapper.h"
#include "engine/Engine.h"
#include "engine/core/RecordJson.h"
#include "services/notifications/NotificationHandler.h"
#include "services/share/ShareHandler.h"

namespace gb {

namespace {

struct GoogleCloudSaveResponse {
    GB_FIELDS(type, data);

    GoogleCloudSaveResponseType type = GoogleCloudSaveResponseType::UploadFailNoAccount;
    std::string data;
};

}  // namespace

void Main::OnNativeMessage(const std::string& callback, const std::string& val) {
    // Any other, such as "OnPermissionRequested", needs no answer.
    static const std::map<std::string_view, void (Main::*)(const std::string&)> CALLBACKS{
        {"OnInternetAvailabilityChanged", &Main::OnInternetAvailabilityChanged},
        {"OnNativeAlertClicked", &Main::OnNativeAlertClicked},
        {"OnBackButtonPressed", &Main::OnBackButtonPressed},
        {"OnShareSuccess", &Main::OnShareSuccess},
        {"OnShareFailed", &Main::OnShareFailed},
        {"OnReceivedLocalNotification", &Main::OnReceivedLocalNotification},
        {"OnReceivedSilentPush", &Main::OnReceivedSilentPush},
        {"OnReceiveURLScheme", &Main::OnReceiveURLScheme},
        {"OnPlatformServiceSignedIn", &Main::OnPlatformServiceSignedIn},
        {"OnGoogleCloudSaveFinished", &Main::OnGoogleCloudSaveFinished},
    };
    if (const auto found = CALLBACKS.find(callback); found != CALLBACKS.end()) (this->*found->second)(val);
}

void Main::OnInternetAvailabilityChanged(const std::string& val) {
    // Earlier reports are dropped, as start-up takes its first reading from the native wrapper and
    // the server connection has its own retry popup.
    if (!initialized) return;
    internetAvailable = val == "1";
    if (!internetAvailable) gameManager->CheckInternetStatus();
}

void Main::OnNativeAlertClicked(const std::string& val) {
    if (val == "1") gameSupport->nativeWrapper->nativeAlertShowing = false;
    // After a failed start any answer quits, whatever its value.
    if (hasFailed) Engine::Instance().RequestQuit();
}

void Main::OnBackButtonPressed(const std::string& val) {
    if (val == "1") gameManager->OnBackButtonPressed();
}

void Main::OnShareSuccess(const std::string& val) {
    gameSupport->shareHandler->OnShareSuccess(val);
}

void Main::OnShareFailed(const std::string& val) {
    gameSupport->shareHandler->OnShareFailed(val);
}

void Main::OnReceivedLocalNotification(const std::string& val) {
    gameSupport->notificationHandler->OnReceivedLocalNotification(val);
    // Keeps the same launch reminder from being taken for a new one later. InitGameplay comes
    // through here too, with a type it has read beforehand.
    gameSupport->nativeWrapper->ClearLaunchedFromLocalNotificationType();
}

void Main::OnReceivedSilentPush(const std::string& val) {
    gameSupport->nativeWrapper->ShowAlert("Silent Push Notif", val);
}

void Main::OnReceiveURLScheme(const std::string& val) {
    urlScheme = val;
}

void Main::OnPlatformServiceSignedIn(const std::string& val) {
    // "0" reports a failed sign-in and leaves the id unset. The id is stored before the flag is
    // raised, because the waiting routine reads it next.
    if (val != "0") platformServiceId = val;
    platformServiceFinished = true;
}

void Main::OnGoogleCloudSaveFinished(const std::string& val) {
    Log::Info("Platform cloud save: {}", EnumName(FromJson<GoogleCloudSaveResponse>(val).type));
}

}  // namespace gb
