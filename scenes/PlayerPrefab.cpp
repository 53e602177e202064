#include "scenes/PlayerPrefab.h"

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/TouchJoystick.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameSettings.h"
#include "game/input/GamepadManager.h"
#include "game/input/PadLossWatcher.h"
#include "game/input/PlayerInputManager.h"
#include "game/round/CameraController.h"
#include "game/shopfloor/FloorLayers.h"
#include "game/shopfloor/ObjectController.h"
#include "game/shopfloor/PlayerController.h"
#include "game/shopfloor/PlayerItemTrigger.h"
#include "scenes/FloorScene.h"

using namespace engine;

namespace {

constexpr const char* kCharacters = "sprites/characters.atlas";
constexpr const char* kEffects = "sprites/effects.atlas";
// Players are drawn over the floor, stations and lying items; carried items over the players.
constexpr int kPlayerOrder = 20;
constexpr int kMarkerOrder = 40;
// Below the players' order, so the marked cell lies under their feet, while the marker over the
// head is drawn above everything else of a player.
constexpr int kTargetOrder = 3;
// The cell in front of the character: the marker rounds the active trigger's position, so the
// triggers sit about one cell away from the feet.
constexpr float kTriggerReach = 0.8f;

std::shared_ptr<SpriteAtlas> Characters() {
    return SpriteAtlas::Load(kCharacters);
}

// `at` is relative to the parent and defaults to the parent's own position.
SpriteRenderer* AddSprite(Transform* parent, const std::string& name, const std::string& sprite,
                          int order, Vector3 at = {}) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->set_localPosition(at);
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = Characters()->GetSprite(sprite);
    sr->sortingOrder = order;
    return sr;
}

// The trigger has its own layer, apart from the body's, and reports through PlayerItemTrigger.
// `active` decides whether it takes part from the start.
PlayerItemTrigger* AddTrigger(Transform* character, const std::string& name, Vector3 at,
                              bool active) {
    GameObject* go = GameObject::Create(name, character);
    go->layer = FloorLayers::PlayerTrigger;
    go->transform()->set_localPosition(at);
    auto* box = go->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = {0.5f, 1.0f, 0.5f};
    auto* t = go->AddComponent<PlayerItemTrigger>();
    go->SetActive(active);
    return t;
}

}  // namespace

// Player 0 is "Player", player 1 is "Player2" and player 3 is "Player4"; there is no "Player1".
// The scene lookups below depend on this exact spelling.
std::string PlayerObjectName(int player) {
    return player <= 0 ? "Player" : "Player" + std::to_string(player + 1);
}

Color PlayerColor(int player) {
    // Red, blue, green and gold: far apart in hue and in brightness, and each marker also has
    // its own shape and number.
    static const Color kColors[4] = {{0.95f, 0.33f, 0.30f, 1.0f},
                                     {0.30f, 0.58f, 1.00f, 1.0f},
                                     {0.36f, 0.85f, 0.40f, 1.0f},
                                     {1.00f, 0.80f, 0.22f, 1.0f}};
    // An index outside 0 to 3 gets the first player's red.
    return kColors[player >= 0 && player < 4 ? player : 0];
}

// May be called again on a finished player: both frame lists are emptied first, so a new skin
// replaces the old one instead of being appended to it. A view that is not set yet is passed over.
void ApplyPlayerSkin(PlayerController& player, int skin) {
    // Skins run from 0 to 10; any other number falls back to skin 0 and so never asks for a sprite
    // name outside that range.
    if (skin < 0 || skin > 10) skin = 0;
    auto atlas = Characters();
    player.CharacterSprites.clear();
    player.ClothingSprites.clear();
    // Body and clothing share one index per frame, with "stand" at 0. Skin 3 puts
    // "player_skin3_walk1_body" and "player_skin3_walk1_clothing" both at index 2, and a change to
    // one list's order has to be made in the other.
    for (const char* frame : {"stand", "idle", "walk1", "walk2"}) {
        const std::string base = "player_skin" + std::to_string(skin) + "_" + frame;
        player.CharacterSprites.push_back(atlas->GetSprite(base + "_body"));
        player.ClothingSprites.push_back(atlas->GetSprite(base + "_clothing"));
    }
    if (player.CharacterSpriteView) player.CharacterSpriteView->sprite = player.CharacterSprites[0];
    if (player.ClothingSpriteView) player.ClothingSpriteView->sprite = player.ClothingSprites[0];
}

// The returned prefab holds only the number; the settings are read when the recipe runs, so a skin
// chosen before that moment is used. AddPlayers passes 0 to 3, which selects the skin setting and
// the marker sprite.
Prefab PlayerPrefab(int player) {
    return Prefab{PlayerObjectName(player), [player](GameObject& root) {
                      root.name = PlayerObjectName(player);
                      root.tag = "Player";
                      root.layer = FloorLayers::Player;
                      auto* body = root.AddComponent<Rigidbody>();
                      // Collisions must not spin the character, and the drag brings it to a quick
                      // stop when it is no longer driven.
                      body->constraints = RigidbodyConstraints::FreezeRotation;
                      body->drag = 10.0f;
                      auto* feet = root.AddComponent<BoxCollider>();
                      feet->size = {0.56f, 1.0f, 0.4f};
                      auto* pc = root.AddComponent<PlayerController>();
                      pc->PlayerIndex = player;
                      // Each controller gets all four colours in player order, so its PlayerIndex
                      // leads to its own.
                      for (int i = 0; i < 4; ++i) pc->PlayerColors.push_back(PlayerColor(i));

                      // The character turns left and right; the marker over its head does not.
                      GameObject* character = GameObject::Create("Character", root.transform());
                      pc->PlayerCharacter = character;
                      Transform* ct = character->transform();
                      // A child of the root, so it does not turn with the character, and one order
                      // lower, so it stays under the body.
                      AddSprite(root.transform(), "Shadow", "player_shadow", kPlayerOrder - 1);
                      pc->CharacterSpriteView =
                          AddSprite(ct, "Body", "player_skin0_stand_body", kPlayerOrder);
                      pc->ClothingSpriteView =
                          AddSprite(ct, "Clothing", "player_skin0_stand_clothing", kPlayerOrder);
                      // Comes after both views are assigned, because it also shows the chosen
                      // skin's standing frame on them. Called earlier, it would leave skin 0
                      // visible until the frame next changes.
                      ApplyPlayerSkin(
                          *pc, GameSettings::PlayerCharacterSkins[static_cast<size_t>(player)]);

                      // Marker sprites count from 1: player 0 uses "player_marker_p1_fill" and the
                      // matching outline.
                      const std::string n = std::to_string(player + 1);
                      SpriteRenderer* marker =
                          AddSprite(root.transform(), "Marker", "player_marker_p" + n + "_fill",
                                    kMarkerOrder, {0, 0, 1.55f});
                      AddSprite(marker->transform(), "Outline", "player_marker_p" + n + "_outline",
                                kMarkerOrder);
                      pc->PlayerIndicator = marker;

                      // Hangs on the turning character rather than the root, so a carried item
                      // changes sides with it.
                      GameObject* hand = GameObject::Create("HoldingItemSlot", ct);
                      hand->transform()->set_localPosition({0.3f, 0.0f, 0.45f});
                      pc->HoldingItemSlot = hand->transform();

                      // One side trigger serves left and right, because it is a child of the
                      // character and moves to the other side when the character turns. Of the
                      // three, only the lower one starts active, so a new player reaches for the
                      // cell below.
                      pc->PlayerItemTriggerSide =
                          AddTrigger(ct, "PlayerItemTriggerSide", {kTriggerReach, 0, 0}, false);
                      pc->PlayerItemTriggerUp =
                          AddTrigger(ct, "PlayerItemTriggerUp", {0, 0, kTriggerReach}, false);
                      pc->PlayerItemTriggerDown =
                          AddTrigger(ct, "PlayerItemTriggerDown", {0, 0, -kTriggerReach}, true);

                      GameObject* dust = GameObject::Create("WalkParticles", root.transform());
                      dust->transform()->set_localPosition({0, 0, -0.05f});
                      auto* ps = dust->AddComponent<ParticleSystem>();
                      ps->sprite = SpriteAtlas::Load(kEffects)->GetSprite("fx_dust_puff1");
                      ps->emission.rateOverTime = 10.0f;
                      // Emission starts off, so no dust rises from a standing player; the rate
                      // above applies once it is switched on.
                      ps->emission.enabled = false;
                      ps->startLifetime = {0.35f, 0.5f};
                      ps->startSpeed = {0.2f, 0.4f};
                      ps->startSize = {0.18f, 0.28f};
                      ps->sizeAtEnd = 1.6f;
                      ps->startColor = Color(0.85f, 0.75f, 0.6f, 0.7f);
                      ps->startColorAlt = Color(0.75f, 0.65f, 0.5f, 0.5f);
                      ps->radius = 0.15f;
                      ps->sortingOrder = kPlayerOrder - 1;
                      pc->WalkParticles = ps;
                  }};
}

// `followingCamera` may be null, and then no camera follows the players. The result lists the
// controllers by player index, including those of inactive players.
ScenePlayers AddPlayers(Camera* followingCamera) {
    // Comes first, because the players and triggers built below are put on these layers.
    FloorLayers::Setup();
    // A day started without the menus (--players N): the first N players take part.
    if (const auto& launch = LaunchOptions::Current(); launch.players) {
        // With 2 given, the flags become true, true, false, false, replacing what was set before.
        // Without the option the settings stay untouched.
        for (int i = 0; i < 4; ++i)
            GameSettings::PlayersEnabled[static_cast<size_t>(i)] = i < *launch.players;
    }
    ScenePlayers out;
    GameObject* managers = GameObject::Create("PlayerManagers");
    managers->AddComponent<GamepadManager>();
    auto* input = managers->AddComponent<PlayerInputManager>();
    out.inputManager = input;
    std::vector<Ref<GameObject>> targets;
    for (int i = 0; i < 4; ++i) {
        GameObject* go = Instantiate(PlayerPrefab(i));
        // Set on the finished copy too, since lookups need exactly this name whatever Instantiate
        // calls its copies.
        go->name = PlayerObjectName(i);
        // A first place one unit apart along x. The feet boxes are 0.56 wide, so neighbours do not
        // start inside each other.
        go->transform()->set_position({static_cast<float>(i), 0, 0});
        auto* pc = go->GetComponent<PlayerController>();

        // A free object, not a child of the player, so it can rest on a cell while the player
        // moves. It starts hidden and is handed to the controller as its TriggerIndicator.
        GameObject* target = GameObject::Create("PlayerTarget" + std::to_string(i + 1));
        auto* fill = target->AddComponent<SpriteRenderer>();
        fill->sprite = Characters()->GetSprite("player_target_fill");
        fill->color = PlayerColor(i);
        fill->sortingOrder = kTargetOrder;
        AddSprite(target->transform(), "Outline", "player_target_outline", kTargetOrder);
        target->SetActive(false);
        pc->TriggerIndicator = target;

        out.players[static_cast<size_t>(i)] = pc;
        input->PlayerControllers.push_back(pc);
        targets.push_back(go);
        // Done last, when the player is in every list. One who does not take part is only switched
        // off, and can be switched on later with the wiring in place.
        go->SetActive(GameSettings::PlayersEnabled[static_cast<size_t>(i)]);
    }
    // Assigned after the loop, since only then does the list hold all four players.
    managers->AddComponent<PadLossWatcher>()->Players = input->PlayerControllers;
    // The touch stick, switched on by the presets on mobile devices only; player 1 walks with it.
    GameObject* touch = GameObject::Create("TouchStick");
    auto* stick = touch->AddComponent<TouchJoystick>();
    stick->floating = true;
    stick->activationRadius = 0.0f;
    touch->SetActive(false);
    input->MobileInputObjects.push_back(touch);
    for (auto& p : out.players) p->mobileJoystick = stick;
    // The targets are all four players, whether active or not.
    if (followingCamera) {
        auto* follow = followingCamera->gameObject()->AddComponent<CameraController>();
        follow->FollowTarget = true;
        follow->Targets = targets;
    }
    return out;
}

// Needs a finished floor: its spawn points, centre, size and root are read here.
ScenePlayers AddPlayersOnFloor(const ShopFloor& floor, Camera* followingCamera) {
    // The floor scenes keep stand-ins under the players' names for looking at the map alone.
    for (int i = 0; i < 4; ++i) {
        GameObject* standIn = GameObject::Find(PlayerObjectName(i), true);
        if (standIn && !standIn->GetComponent<PlayerController>()) {
            standIn->name += " (stand-in)";
            standIn->SetActive(false);
        }
    }
    ScenePlayers out = AddPlayers(followingCamera);
    // A player without a spawn point is placed beside the first player's, or beside the floor's
    // centre if that is missing too. With only the first spawn given, at x = 2, the third player
    // (i = 2) stands at x = 4.
    Vector3 first = floor.Centre();
    if (floor.playerSpawns[0]) first = *floor.playerSpawns[0];
    for (int i = 0; i < 4; ++i) {
        const auto& spawn = floor.playerSpawns[static_cast<size_t>(i)];
        const Vector3 at = spawn ? *spawn : first + Vector3{static_cast<float>(i), 0, 0};
        out.players[static_cast<size_t>(i)]->transform()->set_position(at);
    }
    // Free floor: a trigger area tagged "Untagged" under the whole map, lying below the bodies'
    // height so it stops nobody; walls, stations and items on it still refuse an item.
    GameObject* ground = GameObject::Create("FreeFloor");
    // Joins the floor's tree when there is one. The position is set afterwards in world space, so
    // the parent's own place does not shift it.
    if (floor.root) ground->transform()->SetParent(floor.root->transform(), false);
    // The box is 1 unit high, so lowering its centre by half a unit puts its top face level with
    // the floor's centre.
    ground->transform()->set_position(floor.Centre() + Vector3{0, -0.5f, 0});
    auto* box = ground->AddComponent<BoxCollider>();
    box->isTrigger = true;
    // The map's width runs along x and its height along z, one unit to a cell.
    box->size = {static_cast<float>(floor.width), 1.0f, static_cast<float>(floor.height)};
    return out;
}

// Moves players that already exist to the spawn markers in the scene, inactive ones included. A
// player without a marker stays where it is; if two markers carry the same number, the one visited
// last decides.
void PlacePlayersAtSpawnPoints() {
    for (ObjectController* marker : FindObjectsOfType<ObjectController>(true)) {
        // The test for an empty list guards the read of the first entry below.
        if (marker->ObjectType != OBJECTTYPE::SpawnPointPlayer || marker->ObjectInts.empty()) {
            continue;
        }
        const int m = marker->ObjectInts[0];
        // Markers count from 1, so 1 means "Player" and 4 means "Player4". Without this check a
        // marker numbered 0 would also give "Player" and move the first player.
        if (m < 1 || m > 4) continue;
        if (GameObject* player = GameObject::Find(PlayerObjectName(m - 1), true)) {
            player->transform()->set_position(marker->transform()->position());
        }
    }
}
