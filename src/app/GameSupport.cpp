#include "app/GameSupport.h"

#include "app/Main.h"
#include "app/framework/AppManager.h"
#include "app/native/NativeWrapper.h"

namespace gb {

GameSupport::GameSupport() = default;
GameSupport::~GameSupport() = default;

void GameSupport::Init(Main& inMain, std::function<void(const std::string&)> onInternetAvailabilityChanged) {
    main = &inMain;
    nativeWrapper = std::make_unique<NativeWrapper>();

    AppManager::Instance().Init();
    nativeWrapper->Init(std::move(onInternetAvailabilityChanged));
    main->internetAvailable = nativeWrapper->IsInternetAvailable();
    main->StartRoutine(Initialize());
}

void GameSupport::Update(float /*dtSec*/) {}

bool GameSupport::HasAnyProcess() const {
    return nativeWrapper->nativeAlertShowing;
}

Routine GameSupport::Initialize() {
    nativeWrapper->SignInToPlatformService(false);
    co_await Until([this] { return main->platformServiceFinished; });
    co_await InitializeConnectServer();
}

Routine GameSupport::InitializeConnectServer() {
    if (!BootUp()) co_return;
    main->Load();
    InitHandlers();
    main->initialized = true;

    main->InitGameplay();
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

void GameSupport::InitHandlers() {}

}  // namespace gb
