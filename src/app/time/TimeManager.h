#pragma once

#include <cstdint>

namespace gb {

struct UserData;

/// The game server's clock, kept by its offset from the device's. Milliseconds since 1970-01-01 UTC.
class TimeManager {
public:
    explicit TimeManager(UserData& userData) : userData(userData) {}

    void Init(int64_t serverTime);
    int64_t Now() const { return GetDeviceTime() + offsetTime; }
    static int64_t GetDeviceTime();

    void SyncTime(int64_t newServerTime, int64_t qaBufferTime);
    /// Notes that the player leaves now, so that the next SyncTime can tell for how long.
    void SetLastCheck();

    bool synced = false;
    /// From the last check to the latest synchronisation.
    int64_t offlineDeltaTime = 0;

private:
    UserData& userData;
    int64_t lastCheck = 0;
    int64_t offsetTime = 0;
};

}  // namespace gb
