/*
 * Wraps packed JSON text in a small JSON record and unpacks it again, the two functions being each
 * other's inverse.
 */
#include "app/util/Compression.h"

#include "app/config/GameConfig.h"
#include "engine/core/RecordJson.h"

namespace gb::Util {

std::string CompressConfigData(std::string_view json) {
    return ToJson(CompressedGameConfigData{CompressData(json)});
}

std::string DecompressConfigData(std::string_view wrapperJson) {
    return DecompressData(FromJson<CompressedGameConfigData>(wrapperJson).data);
}

}  // namespace gb::Util
