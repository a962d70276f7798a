#include "app/config/GameConfig.h"

#include "app/util/Guid.h"
#include "engine/core/RecordJson.h"

namespace gb {

GameConfig::GameConfig() : configId(NewGuid().substr(0, 8)) {}

std::string GameConfig::ToString() const {
    return ToJson(*this);
}

}  // namespace gb
