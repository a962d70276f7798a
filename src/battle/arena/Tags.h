#pragma once

/// The tags by which the searches and the projectiles tell the objects of a match apart.
namespace gb::Tags {

inline constexpr char ROBOT[] = "character";
inline constexpr char BASE[] = "base";
inline constexpr char BOX[] = "box";
inline constexpr char BATTERY[] = "battery";
inline constexpr char BREAKABLE[] = "StageObject";

}  // namespace gb::Tags
