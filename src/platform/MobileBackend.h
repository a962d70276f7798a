#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/core/Singleton.h"
#include "engine/flow/Task.h"
#include "platform/TextMap.h"

namespace gb {

/// Anonymous accounts, push messages and dynamic links. Main thread only.
class MobileBackend : public Singleton<MobileBackend> {
public:
    struct LinkRequest {
        std::string deepLink;
        std::string prefix;
        std::string bundleId;
        std::string appStoreId;
    };

    virtual ~MobileBackend() = default;

    /// "" while nobody is signed in.
    virtual std::string CurrentUserId() const = 0;
    /// Completes with the user's id, or fails.
    virtual Task<std::string> SignInAnonymously() = 0;

    /// The token and the messages wait for this.
    virtual void RequestPushPermission() = 0;
    /// Links wait for this.
    virtual void WatchDynamicLinks() = 0;
    /// Its path cannot be guessed.
    virtual Task<std::string> CreateShortLink(LinkRequest request) = 0;

    /// A message's data, which may be empty.
    Signal<const TextMap&> onMessage;
    Signal<const std::string&> onToken;
    Signal<const std::string&> onDynamicLink;
};

}  // namespace gb
