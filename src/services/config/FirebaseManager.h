#pragma once

#include <string>

#include "app/framework/PersistentSingletonBehaviour.h"
#include "engine/core/Signal.h"
#include "engine/flow/Task.h"
#include "platform/TextMap.h"

namespace gb {

/// The framework's wrapper of the mobile backend: the anonymous account, push messages and dynamic links.
class FirebaseManager : public PersistentSingletonBehaviour<FirebaseManager> {
public:
    using TextCallback = std::function<void(const std::string&)>;

    /// `inDynamicLink` is the prefix of the game's links.
    void Init(const std::string& inDynamicLink, TextCallback inOnReceivedDynamicLink);

    /// "" while nobody is signed in.
    std::string GetAuthUserID() const;
    const std::string& GetDeviceToken() const { return deviceToken; }
    void RequestPushNotifPermission();
    /// Sets each as a user property of the analytics.
    void UserUpdate(const TextMap& attributes);
    Task<std::string> CreateShareLink(const std::string& url, const std::string& param);
    /// Only keeps the callbacks: no service shows in-app messages in this game.
    void RequestIAM(const std::string& eventTrigger, const Json& payload, Action onShown, Action onDismissed,
                    TextCallback onActionPressed);

    Action onInAppMessageShown;
    Action onInAppMessageDismissed;
    TextCallback onInAppMessageActionPressed;
    bool initialized = false;

private:
    Task<> SignIn();

    std::string deviceToken;
    std::string dynamicLink;
};

}  // namespace gb
