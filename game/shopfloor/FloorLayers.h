#pragma once

// The physics layers of the shop floor and which of them see each other. Objects not named
// here stay on layer 0 ("Default"), which sees every layer.
//
//   layer            on it                                   does not see
//   8  Player        player bodies                           PlayerTrigger, CarriedItem
//   9  PlayerTrigger the three interaction triggers          Player, PlayerTrigger, CarriedItem
//   10 Item          items lying on the floor or a station   CarriedItem
//   11 CarriedItem   an item in a player's hands             Player, PlayerTrigger, Item,
//                                                            CarriedItem, Station
//   12 Station       stations and floor areas that act on    CarriedItem
//                    items that touch them (mortar, ground
//                    destroyer, ...)
//
// So a carried item is felt only by what must feel it in the hands (customers, on Default); no
// station takes it and no interaction trigger targets it. The player's put-down test and other
// floor queries leave out PlayerTrigger and CarriedItem (kFloorQueryMask).
namespace engine {
class GameObject;
}

namespace FloorLayers {
inline constexpr int Default = 0;
inline constexpr int Player = 8;
inline constexpr int PlayerTrigger = 9;
inline constexpr int Item = 10;
inline constexpr int CarriedItem = 11;
inline constexpr int Station = 12;

// Every layer but the interaction triggers and carried items.
inline constexpr int kFloorQueryMask = ~((1 << PlayerTrigger) | (1 << CarriedItem));

// Names the layers and sets the ignore matrix of the running engine's physics. Safe to call
// again (every scene with a shop floor calls it).
void Setup();
// Puts an object and everything below it on a layer.
void SetLayerRecursively(engine::GameObject* object, int layer);
}  // namespace FloorLayers
