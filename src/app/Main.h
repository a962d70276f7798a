#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/config/GameConfig.h"
#include "app/save/UserData.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace gb {

class Canvas;
class DebugHandler;
class GameManager;
class GameSupport;
class NoInternetPopup;

/// The root of the game (content/Main.xml). It owns the configuration, the save record and the handlers, ticks the
/// hubs, saves on pause and quit, and receives the device's messages (MainCallbacks.cpp).
class Main : public Component {
public:
    GB_FIELDS(mainCanvas, contentContainer, gameManager);

    Main();
    ~Main() override;

    void Load();
    void Save();
    /// The last step of start-up: hands over to the GameManager.
    void InitGameplay();
    void SuspendGame();

    /// For start-up, before there is a popup queue. Does nothing while the last one is still there.
    void ShowNoInternetPopup(Action retryCallback);
    /// Tells the player why the game cannot go on, and quits once that is read.
    void FailToStart(const std::string& reason);

    // The device's callbacks. "1" is true.
    void OnInternetAvailabilityChanged(const std::string& val);
    void OnNativeAlertClicked(const std::string& val);
    void OnBackButtonPressed(const std::string& val);
    void OnShareSuccess(const std::string& val);
    void OnShareFailed(const std::string& val);
    void OnReceivedLocalNotification(const std::string& val);
    void OnReceivedSilentPush(const std::string& val);
    void OnReceiveURLScheme(const std::string& val);
    void OnPlatformServiceSignedIn(const std::string& val);
    void OnGoogleCloudSaveFinished(const std::string& val);

    Handle<Canvas> mainCanvas;
    /// Holds the screens and popups clear of a tall phone's notch.
    Handle<RectTransform> contentContainer;
    Handle<GameManager> gameManager;
    std::unique_ptr<GameSupport> gameSupport;
    std::unique_ptr<DebugHandler> debugHandler;
    GameConfig gameConfig;
    UserData userData;
    Handle<NoInternetPopup> noInternetPopup;

    bool internetAvailable = false;
    /// The save is loaded and the handlers are live. Nothing is saved before.
    bool initialized = false;
    /// The game's managers are live.
    bool gameReady = false;
    /// The screen is a tall one.
    bool iPhoneX = false;
    /// From Load to the end of InitGameplay, when there was no save.
    bool firstTimePlaying = false;
    bool platformServiceFinished = false;
    /// None when the platform's sign-in failed.
    std::optional<std::string> platformServiceId;
    std::string urlScheme;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void FitScreen();
    void WatchSaves();
    void OnPause();
    void OnResume();
    void OnQuit();
    void OnNativeMessage(const std::string& callback, const std::string& val);

    bool hasFailed = false;
};

}  // namespace gb
