/*
 * Keeps the possible opponents in one list per difficulty and turns an entry into a playable
 * Opponent. A random draw picks an index, reads the robot's JSON from the resource library and
 * notes the name in `inUse`, so that a later draw can avoid it until Reset. A draw by index leaves
 * `inUse` alone.
 */
#include "battle/ai/AIBotPreset.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "app/util/RandomManager.h"
#include "engine/assets/Resources.h"
#include "engine/core/RecordJson.h"

namespace gb {
namespace {

// Without a slash, rfind gives npos, npos + 1 wraps to 0 and the whole path is the name.
std::string NameOf(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

template <Record T>
std::shared_ptr<T> Read(const AssetLibrary& library, const std::string& path) {
    const std::optional<std::string> text = library.FindText(path);
    // Thrown outside the try, or the handler below would put the path in front of a message that
    // already has it.
    if (!text) throw std::runtime_error(path + ".json is missing");
    try {
        return std::make_shared<T>(FromJson<T>(*text));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(path + ".json: " + error.what());
    }
}

}  // namespace

std::shared_ptr<AIBotPreset> AIBotPreset::Load(AssetLibrary& library, const std::string& path) {
    return Read<AIBotPreset>(library, path);
}

AIBotPreset::Opponent AIBotPreset::GetBotDataFromPreset(AIDifficulty difficulty, RandomManager& random,
                                                        bool mustUnique) {
    const int count = static_cast<int>(GetPresets(difficulty).size());
    Opponent opponent = GetBotDataFromPreset(difficulty, random.NextRandomRange(0, count));
    // The second draw passes false, so it ends even when each preset is in use. It may give the
    // same name again, which then stands in `inUse` twice.
    if (mustUnique && std::ranges::count(inUse, opponent.presetName) > 0) {
        return GetBotDataFromPreset(difficulty, random, false);
    }
    inUse.push_back(opponent.presetName);
    return opponent;
}

AIBotPreset::Opponent AIBotPreset::GetBotDataFromPreset(AIDifficulty difficulty, int index) {
    const std::vector<Preset>& presets = GetPresets(difficulty);
    // An empty list ends here too, since no index can pass.
    if (index < 0 || index >= std::ssize(presets)) {
        throw std::runtime_error(fmt::format("there is no opponent {} of difficulty {}", index, EnumName(difficulty)));
    }
    const Preset& preset = presets[index];
    return {NameOf(preset.jsonText), Read<BotData>(Resources::Library(), preset.jsonText), preset.behaviourName};
}

std::vector<AIBotPreset::Preset>& AIBotPreset::GetPresets(AIDifficulty difficulty) {
    switch (difficulty) {
        case AIDifficulty::Medium: return presetsMedium;
        case AIDifficulty::Hard: return presetsHard;
        case AIDifficulty::Extreme: return presetsExtreme;
        default: return presetsEasy;
    }
}

void AIBotPreset::AddPreset(AIDifficulty difficulty, const std::string& jsonText, const std::string& behaviourName) {
    std::vector<Preset>& presets = GetPresets(difficulty);
    // Only the last names are compared, so a/Tank takes the place of b/Tank and the order of the
    // list is kept.
    const auto namesake =
        std::ranges::find(presets, NameOf(jsonText), [](const Preset& preset) { return NameOf(preset.jsonText); });
    (namesake == presets.end() ? presets.emplace_back() : *namesake) = {jsonText, behaviourName};
}

}  // namespace gb
