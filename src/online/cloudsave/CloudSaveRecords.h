#pragma once

#include <cstdint>
#include <string>

#include "app/save/UserData.h"
#include "services/tracking/TrackingData.h"

namespace gb {

struct CloudSaveData {
    GB_FIELDS(userData, trackingData);

    UserData userData;
    TrackingData trackingData;
};

struct CompressedCloudSaveData {
    GB_FIELDS(data);

    /// The JSON text of a CloudSaveData, packed by CompressData.
    std::string data;
};

/// A cloud save's preview, kept in the account's metadata.
struct CloudSaveSnapshot {
    GB_FIELDS(saveTime, currentMoney, currentGem, totalPlayTime, deviceId, savedAppVersion, nakamaId);

    /// Milliseconds since 1970.
    int64_t saveTime = 0;
    double currentMoney = 0;
    int currentGem = 0;
    /// Seconds.
    int totalPlayTime = 0;
    /// The server blanks it for other players.
    std::string deviceId;
    std::string savedAppVersion;
    std::string nakamaId;
};

namespace Util {

/// The JSON text of a CompressedCloudSaveData.
std::string CompressSaveData(const CloudSaveData& save);
/// Throws std::runtime_error when the text is damaged or lacks either record.
CloudSaveData DecompressUserData(const std::string& text);

}  // namespace Util

}  // namespace gb
