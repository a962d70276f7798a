#pragma once

#include "playtest/driver/Player.h"
#include "playtest/driver/Playtest.h"

namespace gb {

/// From the garage: Play, the whole match as the Fighter plays it, and Continue back to the garage.
void PlayWholeMatch(Playtest& test, Player& player);

}  // namespace gb
