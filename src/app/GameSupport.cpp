#include "app/GameSupport.h"

#include "app/Main.h"
#include "app/framework/AppManager.h"
#include "app/framework/Orvel.h"
#include "app/native/NativeWrapper.h"
#include "engine/core/Time.h"
#include "online/social/SocialHandler.h"
#include "online/social/SocialManager.h"
#include "protocol/ProtoJson.h"
#include "protocol/serverapi.pb.h"
#include "services/config/FirebaseHandler.h"

namespace gb {

namespace {

/// Seconds.
constexpr float CONFIG_TIME_LIMIT = 30;

}  // namespace

GameSupport::GameSupport() = default;
GameSupport::~GameSupport() = default;

void GameSupport::Init(Main& inMain, std::function<void(const std::string&)> onInternetAvailabilityChanged) {
    main = &inMain;
    nativeWrapper = std::make_unique<NativeWrapper>();
    firebaseHandler = std::make_unique<FirebaseHandler>();
    socialHandler = std::make_unique<SocialHandler>();

    AppManager::Instance().Init();
    nativeWrapper->Init(std::move(onInternetAvailabilityChanged));
    main->internetAvailable = nativeWrapper->IsInternetAvailable();
    main->StartRoutine(Initialize());
}

void GameSupport::Update(float /*dtSec*/) {}

bool GameSupport::HasAnyProcess() const {
    return nativeWrapper->nativeAlertShowing;
}

Task<std::optional<int64_t>> GameSupport::ServerGetTime() {
    const SocialResult<std::string> reply = co_await Orvel::Social().SocketRPC("get_time", "{}");
    try {
        if (reply.Ok()) co_return ParseProtoJson<gearbout_server::ResponseGetTime>(reply.data).timestamp();
    } catch (const std::runtime_error& error) {
        Log::Warning("The server's time cannot be read: {}", error.what());
    }
    co_return std::nullopt;
}

Routine GameSupport::Initialize() {
    nativeWrapper->SignInToPlatformService(false);
    co_await Until([this] { return main->platformServiceFinished; });
    co_await InitializeConnectServer();
}

Routine GameSupport::InitializeConnectServer() {
    if (!co_await ConnectServer()) {
        // After a Retry, the last popup may still be closing.
        co_await Until([this] { return !main->noInternetPopup; });
        main->ShowNoInternetPopup([this] { main->StartRoutine(InitializeConnectServer()); });
        co_return;
    }
    if (!BootUp()) co_return;
    main->Load();
    InitHandlers();
    main->initialized = true;

    co_await Configure();
    main->InitGameplay();
}

Task<bool> GameSupport::ConnectServer() {
    const TaskSource<bool> answer(MainThread::OpenMailbox());
    Orvel::Social().ConnectServer(main->platformServiceId.value_or(""),
                                  [answer](bool isConnected) { answer.SetResult(isConnected); });
    return answer.GetTask();
}

bool GameSupport::BootUp() {
    try {
        AppManager::Instance().BootUp();
        return true;
    } catch (const std::exception& error) {
        main->FailToStart(error.what());
        return false;
    }
}

void GameSupport::InitHandlers() {
    firebaseHandler->Init(*main);
    socialHandler->Init(*main);
}

Routine GameSupport::Configure() {
    firebaseHandler->LoadOnlineConfig();
    for (float waited = 0; !firebaseHandler->onlineConfigRetrieved && waited < CONFIG_TIME_LIMIT;
         waited += Time::Delta()) {
        co_await EndOfFrame();
    }
    firebaseHandler->InitOnlineConfigs();
}

}  // namespace gb
