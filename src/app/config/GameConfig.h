#pragma once

#include <string>
#include <vector>

#include "app/config/AIConfig.h"
#include "app/config/BattleConfigs.h"
#include "app/config/RewardConfigs.h"
#include "app/config/ServiceConfigs.h"
#include "app/config/SkillConfig.h"

namespace gb {

/// All gameplay tuning. It starts with the compiled defaults; start-up lays the cached and then the server's
/// configuration over them. A reference to a section stays good throughout.
struct GameConfig {
    GB_FIELDS(adsConfig, generalConfig, abTestConfig, statsConfig, mapConfig, baseConfig, milestoneConfig,
              matchRewardConfig, liveOpsConfigs, skillConfig, aiConfig, localNotificationConfig, encoreConfig, lastEdit,
              configId);

    GameConfig();

    void InitFromOtherData(const GameConfig& other) { *this = other; }
    /// As JSON.
    std::string ToString() const;

    AdsConfig adsConfig = AdsConfig::GetDefault();
    GeneralConfig generalConfig = GeneralConfig::GetDefault();
    ABTestConfig abTestConfig = ABTestConfig::GetDefault();
    StatsConfig statsConfig = StatsConfig::GetDefault();
    MapConfig mapConfig = MapConfig::GetDefault();
    BaseConfig baseConfig = BaseConfig::GetDefault();
    MilestoneConfig milestoneConfig = MilestoneConfig::GetDefault();
    MatchRewardConfig matchRewardConfig = MatchRewardConfig::GetDefault();
    std::vector<LiveOpsConfig> liveOpsConfigs = LiveOpsConfig::GetDefault();
    SkillConfig skillConfig = SkillConfig::GetDefault();
    AIConfig aiConfig = AIConfig::GetDefault();
    LocalNotificationConfig localNotificationConfig = LocalNotificationConfig::GetDefault();
    EncoreConfig encoreConfig = EncoreConfig::GetDefault();
    /// A note from whoever published it.
    std::string lastEdit;
    /// Eight hexadecimal digits.
    std::string configId;
};

struct CompressedGameConfigData {
    GB_FIELDS(data);

    std::string data;
};

}  // namespace gb
