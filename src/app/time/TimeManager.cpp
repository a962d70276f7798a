/*
 * Derives the server's time from the device's clock plus an offset, and measures absences from
 * SetLastCheck to the next SyncTime.
 */
#include "app/time/TimeManager.h"

#include <algorithm>
#include <cstdlib>

#include "app/save/UserData.h"
#include "engine/core/Time.h"

namespace gb {

void TimeManager::Init(int64_t serverTime) {
    lastCheck = std::max<int64_t>(userData.lastPlayedTime, 0);
    SyncTime(serverTime, 0);
}

int64_t TimeManager::GetDeviceTime() {
    return Time::UtcMilliseconds();
}

void TimeManager::SyncTime(int64_t newServerTime, int64_t qaBufferTime) {
    offsetTime = newServerTime - GetDeviceTime();
    // Zero stands for no earlier check, which Init also makes of a negative saved time;
    // offlineDeltaTime then stays unchanged.
    if (lastCheck != 0) offlineDeltaTime = qaBufferTime + std::abs(newServerTime - lastCheck);
    lastCheck = newServerTime;
    synced = true;
}

void TimeManager::SetLastCheck() {
    userData.lastPlayedTime = lastCheck = Now();
    synced = false;
}

}  // namespace gb
