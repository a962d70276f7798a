#pragma once

#include <string_view>

namespace gb {

/// The seconds that a standard MIDI file lasts, to the nearest beat.
/// Throws when it is malformed, has no notes or changes tempo.
double MidiLength(std::string_view bytes);

}  // namespace gb
