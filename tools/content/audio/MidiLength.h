#pragma once

#include <string_view>

namespace gb {

/// The seconds that a standard MIDI file lasts, to the nearest beat.
/// Throws when it is malformed, changes tempo, or has voices of different lengths: none of these would loop.
double MidiLength(std::string_view bytes);

}  // namespace gb
