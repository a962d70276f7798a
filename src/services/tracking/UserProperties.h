#pragma once

#include "platform/TextMap.h"

namespace gb {

class NativeWrapper;
struct TrackingData;

/// What analytics is told about the player. All but the ids of the build and the session need tracking to be on.
class UserProperties {
public:
    /// Keeps `inTrackingData`.
    void Init(const NativeWrapper& device, const TrackingData& inTrackingData);
    void UpdateProperties();

    TextMap data;

private:
    void SetSession();
    void SetConsent();

    const TrackingData* trackingData = nullptr;
};

}  // namespace gb
