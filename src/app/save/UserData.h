#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/bots/BotData.h"
#include "garage/inventory/Inventories.h"
#include "online/leaderboard/PlayerLeaderboardData.h"
#include "tutorial/TutorialData.h"

namespace gb {

class DBManager;
struct GameConfig;

GB_ENUM(JoystickMode, Dynamic, Static);

struct UserSetting {
    GB_FIELDS(displayName, sfxOn, bgmOn, notifOn, joystickMode);

    std::string displayName = "Player";
    bool sfxOn = true;
    bool bgmOn = true;
    bool notifOn = true;
    JoystickMode joystickMode = JoystickMode::Dynamic;
};

/// All that the game remembers of the player. Main owns it; managers change it in place and fill the lists that are
/// empty on a first run. The names of the fields are the keys of the save file.
struct UserData {
    GB_FIELDS(updateUser, lastVersion, playerValue, playerPoint, guildID, lastPlayedTime, qaBufferTime, tutorialDatas,
              leaderboardData, testVal, isFirstTime, ownedBots, currentUsedBot, numberOfBattle, currencyInventories,
              garageInventories, newPartList, hasNewBlueprint, milestoneClaimed, blueprintPools,
              currentBlueprintPoolVersion, userSetting);

    void Init(bool firstTimePlaying, const std::string& currentVersion);
    void InitWithOnlineConfig(const GameConfig&) {}
    /// Takes over a cloud save.
    void InitFromOtherData(const UserData& other) { *this = other; }
    void SetVersionStatus(bool inUpdateUser, const std::string& version);

    /// Drops the robots, parts and blueprints that the database no longer has, and brings indexes and enums back into
    /// range. May leave no robot at all.
    void FitTo(const DBManager& db);

    /// From the first run of a new version until the game is ready.
    bool updateUser = false;
    std::string lastVersion;
    int playerValue = 0;
    int playerPoint = 0;
    int guildID = 0;
    /// The server's time at the last suspend or loss of connection, in ms since 1970.
    int64_t lastPlayedTime = 0;
    int64_t qaBufferTime = 0;
    std::vector<TutorialData> tutorialDatas;
    PlayerLeaderboardData leaderboardData;
    int testVal = 0;
    /// This run began without a save.
    bool isFirstTime = true;
    std::vector<std::shared_ptr<BotData>> ownedBots;
    int currentUsedBot = 0;
    /// Matches started.
    int numberOfBattle = 0;
    /// By CurrencyType.
    std::vector<CurrencyInventory> currencyInventories;
    /// By GarageInventoryType.
    std::vector<GarageInventory> garageInventories;
    /// Placements that hold a part the player has not seen.
    std::vector<PartType> newPartList;
    bool hasNewBlueprint = false;
    std::vector<bool> milestoneClaimed;
    /// The blueprints still to be won, the next one first.
    std::vector<std::string> blueprintPools;
    int currentBlueprintPoolVersion = 0;
    UserSetting userSetting;
};

}  // namespace gb
