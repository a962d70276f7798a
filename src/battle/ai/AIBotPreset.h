#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/bots/BotData.h"
#include "engine/core/Enum.h"

namespace gb {

class AssetLibrary;
class RandomManager;

GB_ENUM(AIDifficulty, Easy, Medium, Hard, Extreme, AIDifficulty_Count);

/// The opponents of each difficulty: a resource in Blueprints/AIBots.
class AIBotPreset {
public:
    struct Preset {
        GB_FIELDS(jsonText, behaviourName);

        /// The resource path of a robot, whose last name names the preset.
        std::string jsonText;
        std::string behaviourName;
    };

    struct Opponent {
        std::string presetName;
        std::shared_ptr<BotData> bot;
        std::string behaviourName;
    };

    GB_FIELDS(presetsEasy, presetsMedium, presetsHard, presetsExtreme);

    static constexpr std::string_view EXTENSION = ".json";
    static std::shared_ptr<AIBotPreset> Load(AssetLibrary& library, const std::string& path);

    /// Forgets which have been drawn.
    void Reset() { inUse.clear(); }
    /// With `mustUnique`, one that is in use is drawn again, once. Both throw std::runtime_error when there is no
    /// such preset.
    Opponent GetBotDataFromPreset(AIDifficulty difficulty, RandomManager& random, bool mustUnique);
    Opponent GetBotDataFromPreset(AIDifficulty difficulty, int index);

    std::vector<Preset>& GetPresets(AIDifficulty difficulty);
    /// Replaces one of the same name.
    void AddPreset(AIDifficulty difficulty, const std::string& jsonText, const std::string& behaviourName);

private:
    std::vector<Preset> presetsEasy;
    std::vector<Preset> presetsMedium;
    std::vector<Preset> presetsHard;
    std::vector<Preset> presetsExtreme;
    std::vector<std::string> inUse;
};

}  // namespace gb
