/*
 * Gives each new configuration a random id and writes a configuration out as JSON.
 */
#include "app/config/GameConfig.h"

#include "engine/core/RecordJson.h"
#include "protocol/Secrets.h"

namespace gb {

// A UUID's first eight characters come before its first dash.
GameConfig::GameConfig() : configId(RandomUuid().substr(0, 8)) {}

std::string GameConfig::ToString() const {
    return ToJson(*this);
}

}  // namespace gb
