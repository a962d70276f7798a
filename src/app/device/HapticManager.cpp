/*
 * Sends vibrations to the native wrapper and drops one that comes too soon after another of the
 * same strength. Doinit must run before the first pulse, and DoUpdate must keep running, or a
 * started timer would block its strength for good.
 */
#include "app/device/HapticManager.h"

#include "app/GameManager.h"
#include "app/GameSupport.h"
#include "app/Main.h"
#include "app/native/NativeWrapper.h"

namespace gb {

void HapticManager::Doinit(GameManager& gameManager) {
    device = gameManager.main->gameSupport->nativeWrapper.get();
    // Keeps a pointer, so the delays are read afresh at each pulse.
    config = &gameManager.main->gameConfig.generalConfig;
}

void HapticManager::DoUpdate(float dtSec) {
    for (float& timer : timers) {
        if (timer > 0) timer -= dtSec;
    }
}

void HapticManager::LightHaptic(bool bypassDelay) {
    Pulse(HapticType::HapticType_Light, config->delayLightHaptic, bypassDelay);
}

void HapticManager::MediumHaptic(bool bypassDelay) {
    Pulse(HapticType::HapticType_Medium, config->delayMediumHaptic, bypassDelay);
}

void HapticManager::HardHaptic(bool bypassDelay) {
    Pulse(HapticType::HapticType_Hard, config->delayHardHaptic, bypassDelay);
}

void HapticManager::Pulse(HapticType strength, float delay, bool bypassDelay) {
    if (!bypassDelay) {
        // Indexed by enum value, so the strengths must be numbered 0 to 2 to fit `timers`.
        float& timer = timers[static_cast<size_t>(strength)];
        if (timer > 0) return;
        timer = delay;
    }
    device->Haptic(strength);
}

}  // namespace gb
