#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/flow/Routine.h"

namespace gb {

class AdsHandler;
class FBHandler;
class FirebaseHandler;
class Main;
class NativeWrapper;
class SocialHandler;
class TrackingHandler;
class NotificationHandler;
class OnlineHandler;
class ShareHandler;

/// The hub of the handlers, which join the game to the device and to outside services. It runs the start-up chain.
class GameSupport : public Tracked {
public:
    GameSupport();
    ~GameSupport() override;

    /// Makes the handlers and the framework's managers, and begins the start-up.
    void Init(Main& inMain, std::function<void(const std::string&)> onInternetAvailabilityChanged);
    void Update(float dtSec);

    /// Whether something of ours covers the game, so that a pause is not the player leaving.
    bool HasAnyProcess() const;

    Handle<Main> main;
    std::unique_ptr<NativeWrapper> nativeWrapper;
    std::unique_ptr<FirebaseHandler> firebaseHandler;
    std::unique_ptr<NotificationHandler> notificationHandler;
    std::unique_ptr<TrackingHandler> trackingHandler;
    std::unique_ptr<AdsHandler> adsHandler;
    std::unique_ptr<FBHandler> fbHandler;
    std::unique_ptr<ShareHandler> shareHandler;
    std::unique_ptr<SocialHandler> socialHandler;
    std::unique_ptr<OnlineHandler> onlineHandler;

private:
    Routine Initialize();
    /// Starts again from its top at each Retry, until the server answers.
    Routine InitializeConnectServer();
    Routine AskForConsent();
    /// False when the game's own files are unusable.
    bool BootUp();
    void InitHandlers();
    /// Takes what the server has answered within the time limit.
    Routine Configure();
};

}  // namespace gb
