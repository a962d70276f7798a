#pragma once

#include <optional>

#include "platform/Activity.h"

namespace gb {

/// Game controllers, as somewhere for haptics to go.
class Controllers {
public:
    Controllers() = default;
    Controllers(const Controllers&) = delete;
    ~Controllers();

    /// Shakes every controller that is plugged in.
    void Rumble(HapticType type);

private:
    /// Unset until the first pulse: looking for controllers would slow the start.
    std::optional<bool> available;
};

}  // namespace gb
