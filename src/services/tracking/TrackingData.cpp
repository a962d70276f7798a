/*
 * Keeps the clock marks, play time and session identity of the stored analytics record.
 */
#include "services/tracking/TrackingData.h"

#include "engine/core/Time.h"
#include "protocol/Secrets.h"

namespace gb {

void TrackingData::Init(const std::string& inInstallVersion) {
    *this = {};
    installVersion = inInstallVersion;
    installTime = GetCurrentTime();
}

int64_t TrackingData::GetCurrentTime() {
    return Time::UtcMilliseconds() / 1000;
}

void TrackingData::SetStartTime() {
    const int64_t now = GetCurrentTime();
    // Without a mark there is nothing to measure from. With a mark at 1000, a total of 50 and now
    // at 1060, the total becomes 110.
    if (startingTime != 0) playTimeTotalInSeconds = static_cast<int>(playTimeTotalInSeconds + now - startingTime);
    startingTime = now;
}

void TrackingData::GenerateNewSessionID() {
    pauseTimestamp = GetCurrentTime();
    sessionID = RandomUuid();
    ++sessionNumber;
}

}  // namespace gb
