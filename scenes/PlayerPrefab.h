#pragma once

#include <array>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine
class PlayerController;
class PlayerInputManager;
struct ShopFloor;

// The scene object name of player n (0 to 3): "Player", "Player2", "Player3", "Player4". The
// floor's spawn markers move the objects by these names.
std::string PlayerObjectName(int player);
// The colour of player n's marker and target marker.
engine::Color PlayerColor(int player);

// One player character: body, clothing, shadow, marker, walk dust, the three interaction
// triggers and the hand, with its PlayerController. Its floor target marker is a separate
// object made by AddPlayers.
engine::Prefab PlayerPrefab(int player);
// Shows skin `skin` (0 to 10) on the character.
void ApplyPlayerSkin(PlayerController& player, int skin);

// Everything a scene with players needs: the gamepad registry, the four characters (named as
// above, switched on for the players taking part), their target markers, the control presets
// and, when a camera is given, the camera following the players taking part.
struct ScenePlayers {
    std::array<engine::Ref<PlayerController>, 4> players;
    engine::Ref<PlayerInputManager> inputManager;
};
ScenePlayers AddPlayers(engine::Camera* followingCamera = nullptr);

// The players on a shop floor built by BuildShopFloor: AddPlayers, each character on its spawn
// marker's cell, the floor's stand-ins for the players put away, and free floor under the map's
// cells so items can be put down anywhere the map leaves room.
ScenePlayers AddPlayersOnFloor(const ShopFloor& floor, engine::Camera* followingCamera = nullptr);

// Moves the characters to the map's player spawn markers that are still in the scene (a marker
// numbered m places player m). The markers place the characters by themselves when the
// characters exist before the map; this is for scenes that make the map first.
void PlacePlayersAtSpawnPoints();
