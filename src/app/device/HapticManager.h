#pragma once

#include <array>

#include "platform/Activity.h"

namespace gb {

class GameManager;
class NativeWrapper;
struct GeneralConfig;

/// Vibration, with a least time between two pulses of one strength. A bypass neither heeds nor starts that time.
class HapticManager {
public:
    void Doinit(GameManager& gameManager);
    void DoUpdate(float dtSec);

    void LightHaptic(bool bypassDelay = false);
    void MediumHaptic(bool bypassDelay = false);
    void HardHaptic(bool bypassDelay = false);

private:
    void Pulse(HapticType strength, float delay, bool bypassDelay);

    NativeWrapper* device = nullptr;
    const GeneralConfig* config = nullptr;
    /// Seconds until the next pulse may play, by HapticType.
    std::array<float, 3> timers{};
};

}  // namespace gb
