/*
 * Packs a cloud save as JSON, compressed, inside a one-field JSON wrapper, and undoes those steps
 * in reverse order.
 */
#include "online/cloudsave/CloudSaveRecords.h"

#include "engine/core/RecordJson.h"
#include "protocol/CompressedText.h"

namespace gb {

std::string Util::CompressSaveData(const CloudSaveData& save) {
    return ToJson(CompressedCloudSaveData{CompressData(ToJson(save))});
}

CloudSaveData Util::DecompressUserData(const std::string& text) {
    const Json json = ParseJson(DecompressData(FromJson<CompressedCloudSaveData>(text).data));
    CloudSaveData save;
    ReadJson(json, save);
    // An absent key is read as a null Json, which counts as empty just like {}, so both throw.
    for (const char* key : {"userData", "trackingData"}) {
        if (json.value(key, Json()).empty()) throw std::runtime_error(std::string("the cloud save has no ") + key);
    }
    return save;
}

}  // namespace gb
