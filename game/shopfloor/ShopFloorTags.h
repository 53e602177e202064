#pragma once

// The labels the shop floor reads off objects to decide where items may go and what a player
// targets.
namespace ShopFloorTags {
// Free: an item may be put down where only such objects are (the floor, an idle station).
inline constexpr const char* Untagged = "Untagged";
// Occupied: blocks putting items down; a station with it can be targeted.
inline constexpr const char* Solid = "Solid";
// A plant or flask holder with its product on top: the player reaches the product instead.
inline constexpr const char* IgnorePlayerTrigger = "IgnorePlayerTrigger";
inline constexpr const char* Item = "Item";
inline constexpr const char* Object = "Object";
inline constexpr const char* NPC = "NPC";
// A floor area that breaks items landing on it.
inline constexpr const char* GroundDestroyer = "GroundDestroyer";
inline constexpr const char* Player = "Player";
}  // namespace ShopFloorTags
