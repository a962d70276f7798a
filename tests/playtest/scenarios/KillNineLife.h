#pragma once

#include <string_view>

// What the played game of the kill-nine scenario tells of itself, each on a line of its own, among its log.
namespace gb {

/// Where the game is, in a few words, each time that changes.
inline constexpr std::string_view SAID_MOMENT = "kill-nine moment: ";
/// The stored userData record, as the disk holds it once committed, each time that changes.
inline constexpr std::string_view SAID_SAVED = "kill-nine saved: ";
/// The record that the start loaded, once the game is ready.
inline constexpr std::string_view SAID_LOADED = "kill-nine loaded: ";

}  // namespace gb
