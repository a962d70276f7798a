#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/ui/UIStates.h"
#include "engine/scene/Component.h"

namespace gb {

class AssetManager;
class BotManager;
class CameraController;
class DBManager;
class EncoreManager;
class HapticManager;
class InventoryManager;
class Main;
class MatchRewardManager;
class MilestoneManager;
class ModelFactory;
class OfflineMatchManager;
class RandomManager;
class SkillUtilities;
class SoundManager;
class StageManager;
class Template;
class TimeManager;
class TutorialManager;
class UIManager;
struct UserData;

/// The hub of the game's managers, through which they and the screens reach each other. It brings them up once the
/// server's time is known, and runs their fixed step.
class GameManager : public Component {
public:
    GB_FIELDS(ui, modelFactory, offlineMatchManager, cameraController, characterPrefab, networkCharacterPrefab);

    /// Seconds.
    static constexpr float fixedTimeStep = 0.016f;

    GameManager();
    ~GameManager() override;

    /// Makes the managers and shows the loading screen.
    void Init(Main& inMain);
    /// Brings the managers up and shows the first screen, once. `onlineTime` is the server's, in ms since 1970.
    void InitManagers(int64_t onlineTime);
    void DoUpdate(float dtSec);
    /// Makes it the arena, and sets it up.
    void SetStage(StageManager& stage);
    /// Shortens a running match by the time spent away, as of the last look at the server's clock.
    void AddOfflineTime();

    void ApplicationPause(bool isPause, bool isFromBackground);
    void SuspendGame();
    /// The device has lost its connection.
    void CheckInternetStatus();
    void OnBackButtonPressed();
    Routine OnAutoPlay();

    /// Rebuilds a saved list whose enum has gained or lost members. `initAction(count)` makes the fresh slots; each
    /// old element is then offered to them, `checkAction(old, slot)`, until one takes it and returns true.
    /// `oldDatas` is a copy, so `initAction` may replace the list it came from.
    template <class T, class InitAction, class CheckAction>
    // NOLINTNEXTLINE(performance-unnecessary-value-param): the copy is on purpose, as said above
    static void MigrateOldData(std::vector<T> oldDatas, int count, InitAction initAction, CheckAction checkAction) {
        if (std::ssize(oldDatas) == count) return;
        initAction(count);
        for (const T& old : oldDatas) {
            for (int slot = 0; slot < count; ++slot) {
                if (checkAction(old, slot)) break;
            }
        }
    }

    Handle<Main> main;
    /// Main's.
    UserData* userData = nullptr;
    Handle<UIManager> ui;
    Handle<ModelFactory> modelFactory;
    Handle<OfflineMatchManager> offlineMatchManager;
    Handle<CameraController> cameraController;
    std::shared_ptr<Template> characterPrefab;
    std::shared_ptr<Template> networkCharacterPrefab;
    /// The arena, while there is one.
    Handle<StageManager> stageManager;

    std::unique_ptr<SoundManager> soundManager;
    std::unique_ptr<TutorialManager> tutorial;
    std::unique_ptr<DBManager> db;
    std::unique_ptr<TimeManager> time;
    std::unique_ptr<AssetManager> asset;
    std::unique_ptr<InventoryManager> inventory;
    std::unique_ptr<BotManager> botManager;
    std::unique_ptr<MilestoneManager> milestoneManager;
    std::unique_ptr<MatchRewardManager> matchRewardManager;
    std::unique_ptr<SkillUtilities> skillUtilities;
    std::unique_ptr<HapticManager> haptic;
    std::unique_ptr<EncoreManager> encoreManager;
    /// For the arena, the choice of map and the match director.
    std::array<std::unique_ptr<RandomManager>, 3> randomManagers;

    /// The first screen after loading.
    GameState stateToGoInInit = GameState::MainMenu;
    bool initialized = false;
    bool backButtonInteractable = false;

private:
    void CreateManagers();
    void StartManagers(int64_t onlineTime);
    void FixedStep();
    bool IsReady() const;

    float dtBuff = 0;
};

}  // namespace gb
