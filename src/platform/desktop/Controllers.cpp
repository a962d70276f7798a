/*
 * Sends a haptic pulse to the game controllers through SDL, whose controller support is started by
 * the first pulse and stopped by the destructor only if that start succeeded.
 */
#include "platform/desktop/Controllers.h"

#include <SDL.h>

namespace gb {
namespace {

struct Pulse {
    Uint16 strength;
    Uint32 milliseconds;
};

// Indexed by HapticType, so the order must match: light, medium, hard.
constexpr Pulse PULSES[] = {{0x3000, 25}, {0x8000, 50}, {0xFFFF, 90}};

}  // namespace

Controllers::~Controllers() {
    if (available.value_or(false)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Controllers::Rumble(HapticType type) {
    if (!available) available = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!*available) return;
    const Pulse& pulse = PULSES[static_cast<int>(type)];
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        SDL_GameController* controller = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i));
        // Left open, so that the next pulse finds it by its instance id.
        if (!controller && SDL_IsGameController(i)) controller = SDL_GameControllerOpen(i);
        if (controller) SDL_GameControllerRumble(controller, pulse.strength, pulse.strength, pulse.milliseconds);
    }
}

}  // namespace gb
