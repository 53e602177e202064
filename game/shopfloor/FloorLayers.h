#pragma once

namespace engine {
class GameObject;
}

// The physics layers of the shop floor and which of them see each other (trigger reports and
// collisions alike). Objects not named here stay on layer 0 ("Default"), which sees every layer
// but CarriedItem.
//
//   layer            on it                                   sees
//   8  Player        player bodies                           all but PlayerTrigger, CarriedItem
//   9  PlayerTrigger the three interaction triggers          all but Player, PlayerTrigger,
//                                                            CarriedItem
//   10 Item          items lying on the floor or a station   all but CarriedItem
//   11 CarriedItem   an item in a player's hands             NPC only
//   12 NPC           customers and enemies                   everything
//
// So an item in the hands, whatever its collision shapes, is felt by customers and enemies only:
// no station takes it, no ground breaks it and no interaction trigger targets it. (Customers and
// enemies also meet a carried item through its carrier's body, tagged "Player".) The player
// puts the item in its hands on CarriedItem and every item that leaves the hands back on Item.
// The put-down test leaves out interaction triggers and carried items (kFloorQueryMask).
//
// Free floor, where items may be put down, needs a collision shape tagged "Untagged" under it:
// a trigger area lying below the bodies' height (see AddPlayersOnFloor), so it stops nobody.
namespace FloorLayers {
inline constexpr int Default = 0;
inline constexpr int Player = 8;
inline constexpr int PlayerTrigger = 9;
inline constexpr int Item = 10;
inline constexpr int CarriedItem = 11;
inline constexpr int NPC = 12;

// Every layer but the interaction triggers and carried items.
inline constexpr int kFloorQueryMask = ~((1 << PlayerTrigger) | (1 << CarriedItem));

// Names the layers and sets the ignore matrix of the running engine's physics. Safe to call
// again (every scene with a shop floor calls it).
void Setup();
// Puts an object and everything below it on a layer.
void SetLayerRecursively(engine::GameObject* object, int layer);
}  // namespace FloorLayers
