#pragma once

#include "playtest/driver/Player.h"
#include "playtest/driver/Playtest.h"

namespace gb {

/// From the garage: Play, and the whole match as the Fighter plays it, to the podium.
void PlayToThePodium(Playtest& test, Player& player);
/// From the podium: Continue, back to the garage.
void LeaveThePodium(Playtest& test, Player& player);

inline void PlayWholeMatch(Playtest& test, Player& player) {
    PlayToThePodium(test, player);
    LeaveThePodium(test, player);
}

}  // namespace gb
