/*
 * Makes the thief, ghost and slime templates. Each function returns a Prefab that holds a recipe;
 * objects come into being only when the recipe runs on a root object. A recipe first calls Enemy
 * for the parts the kinds share, then sets the movement flags, the body and the colliders in which
 * they differ. The tuning, the entry side and the successor are captured by value, so a template
 * does not depend on the caller's arguments staying alive. What the recipes build is handed over
 * through the fields of NPCController.
 */
#include "scenes/NpcPrefabs.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ColorManager.h"
#include "game/npc/NPCController.h"
#include "game/npc/NPCSpawnManager.h"
#include "game/shopfloor/FloorLayers.h"

using namespace engine;

namespace {

constexpr const char* kEnemies = "sprites/enemies.atlas";
constexpr const char* kEffects = "sprites/effects.atlas";
constexpr int kEnemyOrder = 20;
// Higher than the enemies' order, so puffs and defeat effects are drawn over the sprites.
constexpr int kEffectOrder = 30;

std::shared_ptr<SpriteAtlas> Enemies() {
    return SpriteAtlas::Load(kEnemies);
}
std::shared_ptr<SpriteAtlas> Effects() {
    return SpriteAtlas::Load(kEffects);
}

// The renderer comes back without a sprite, which the caller has to set.
SpriteRenderer* AddSprite(Transform* parent, const std::string& name, int order) {
    GameObject* go = GameObject::Create(name, parent);
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sortingOrder = order;
    return sr;
}

// Gives the values the three effects have in common; callers then override what differs. With
// `playOnAwake` off, an effect stays quiet until it is started.
ParticleSystem* AddParticles(Transform* parent, const std::string& name, const std::string& sprite,
                             bool loop) {
    GameObject* go = GameObject::Create(name, parent);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->sprite = Effects()->GetSprite(sprite);
    ps->sortingOrder = kEffectOrder;
    ps->playOnAwake = false;
    ps->loop = loop;
    ps->startSize = MinMax(0.25f, 0.4f);
    ps->startLifetime = MinMax(0.3f, 0.6f);
    ps->startSpeed = MinMax(0.4f, 1.2f);
    // The end colour has zero alpha, so particles fade out instead of vanishing at full strength.
    ps->colorAtEnd = Color(1, 1, 1, 0);
    return ps;
}

// What every enemy has: the tag, its controller with the kind's tuning, the sprite (with its
// frames), the walking dust, the appearing puff and the defeat effect.
NPCController* Enemy(GameObject& root, NPCType type, const EnemySpawnTable::Kind& kind,
                     const std::string& frames, bool outlined, const std::string& defeat) {
    root.tag = "NPC";
    auto* npc = root.AddComponent<NPCController>();
    npc->Type = type;
    npc->elite = kind.elite;
    npc->MovementSpeed = kind.speed;
    npc->LifeTime = kind.lifeTime;
    npc->MoveRandomTimeIntervall = kind.turnInterval;
    auto atlas = Enemies();
    SpriteRenderer* body = AddSprite(root.transform(), "Sprite", kEnemyOrder);
    npc->CharacterSprite = body;
    // The order is fixed: 0 and 1 are the idle frames, 2 and 3 the walking ones, and both lists
    // use the same index for the same frame. An outlined "enemy_slime" loads
    // "enemy_slime_walk1_fill" and "enemy_slime_walk1_outline" at index 2; a thief loads just
    // "enemy_thief_walk1" and its outline list stays empty.
    for (const char* f : {"idle1", "idle2", "walk1", "walk2"}) {
        const std::string base = frames + "_" + f;
        npc->CharacterSprites.push_back(atlas->GetSprite(outlined ? base + "_fill" : base));
        if (outlined) npc->OutlineSprites.push_back(atlas->GetSprite(base + "_outline"));
    }
    body->sprite = npc->CharacterSprites[0];
    if (outlined) {
        // A renderer of its own keeps the outline free of the colour put on the fill, and as a
        // child of the body it follows the body's movement.
        SpriteRenderer* outline = AddSprite(body->transform(), "Outline", kEnemyOrder);
        outline->sprite = npc->OutlineSprites[0];
        npc->OutlineSprite = outline;
    }

    ParticleSystem* walk = AddParticles(root.transform(), "WalkParticles", "fx_dust_puff1", true);
    walk->emission.rateOverTime = 8.0f;
    walk->startSize = MinMax(0.15f, 0.25f);
    npc->WalkParticles = walk;
    ParticleSystem* puff = AddParticles(root.transform(), "SpawnParticles", "fx_smoke1", false);
    puff->duration = 0.5f;
    // No steady stream: the whole puff of 14 particles comes in one burst at time 0. The defeat
    // effect works the same way with 18.
    puff->emission.rateOverTime = 0.0f;
    puff->emission.bursts = {ParticleSystem::Burst{0.0f, 14}};
    puff->startSpeed = MinMax(0.8f, 1.8f);
    puff->radius = 0.3f;
    npc->SpawnParticles = puff;
    ParticleSystem* fx = AddParticles(root.transform(), "DefeatParticles", defeat, false);
    fx->duration = 0.6f;
    fx->emission.rateOverTime = 0.0f;
    fx->emission.bursts = {ParticleSystem::Burst{0.0f, 18}};
    fx->startSpeed = MinMax(1.0f, 2.5f);
    // The defeat effect's object stays inactive, so it has to be switched on before it can play.
    fx->gameObject()->SetActive(false);
    npc->OtherParticles.push_back(fx);
    // Runs after the sprites and effects are made, because it reaches only the children present at
    // that moment. The colliders the recipes add later sit on the root, which already has the
    // layer by then.
    FloorLayers::SetLayerRecursively(&root, FloorLayers::NPC);
    return npc;
}

}  // namespace

Prefab ThiefPrefab(const EnemySpawnTable::Kind& kind) {
    return Prefab{kind.elite ? "ThiefElite" : "Thief", [kind](GameObject& root) {
                      NPCController* npc = Enemy(root, NPCType::Thief, kind,
                                                 kind.elite ? "enemy_thief_elite" : "enemy_thief",
                                                 false, "fx_splash1");
                      npc->MoveRandom = true;
                      npc->AvoidObstacles = true;
                      npc->MoveState = 2;
                      // A dynamic body, unlike the ghost's and the slime's, so walls and counters
                      // stop the thief. Frozen rotation keeps collisions from turning it over, and
                      // the high drag makes it lose speed quickly once nothing drives it.
                      auto* body = root.AddComponent<Rigidbody>();
                      body->constraints = RigidbodyConstraints::FreezeRotation;
                      body->drag = 10.0f;
                      root.AddComponent<BoxCollider>()->size = {0.5f, 1.0f, 0.4f};
                      // Grabs what lies on the cells it walks over.
                      auto* grab = root.AddComponent<BoxCollider>();
                      // The second box is a trigger and blocks nothing. It reaches 0.15 units
                      // beyond the solid one on each side, in width (0.8 against 0.5) and in depth
                      // (0.7 against 0.4), so it touches items before the body bumps into them.
                      grab->isTrigger = true;
                      grab->size = {0.8f, 1.0f, 0.7f};
                      GameObject* hand = GameObject::Create("HoldingItemSlot", root.transform());
                      hand->transform()->set_localPosition({0.3f, 0.0f, 0.5f});
                      npc->HoldingItemSlot = hand->transform();
                  }};
}

// The entry side is fixed in the template, so ghosts from the left and from the right need a
// prefab each.
Prefab GhostPrefab(const EnemySpawnTable::Kind& kind, GhostEntry entry) {
    return Prefab{kind.elite ? "GhostElite" : "Ghost", [kind, entry](GameObject& root) {
                      NPCController* npc = Enemy(root, NPCType::Ghost, kind,
                                                 kind.elite ? "enemy_ghost_elite" : "enemy_ghost",
                                                 false, "fx_sparkle1");
                      npc->MoveRandom = false;
                      npc->AvoidObstacles = false;
                      // The side becomes the starting state here: Left gives 3, Right gives 1.
                      // With random movement and obstacle avoidance both off, this is what tells
                      // the two ghosts apart.
                      npc->MoveState = entry == GhostEntry::Left ? 3 : 1;
                      // Kinematic, with a trigger as its only collider: physics neither pushes nor
                      // stops the ghost, yet contact with it is still noticed.
                      root.AddComponent<Rigidbody>()->isKinematic = true;
                      auto* touch = root.AddComponent<BoxCollider>();
                      touch->isTrigger = true;
                      touch->size = {0.6f, 1.0f, 0.6f};
                  }};
}

// The one kind that asks Enemy for outlined sprites, since its fill takes one of several colours.
Prefab SlimePrefab(const EnemySpawnTable::Kind& kind, Ref<NPCSpawnManager> successor) {
    return Prefab{kind.elite ? "SlimeElite" : "Slime", [kind, successor](GameObject& root) {
                      NPCController* npc = Enemy(root, NPCType::Slime, kind,
                                                 kind.elite ? "enemy_slime_elite" : "enemy_slime",
                                                 true, "fx_sparkle2");
                      npc->MoveRandom = false;
                      npc->AvoidObstacles = false;
                      npc->MoveState = 0;
                      // Set for normal and elite slimes alike; it is null when the caller names no
                      // successor.
                      npc->spawnerAfterKill = successor;
                      // The order the dust test reads: yellow, blue, red, orange, green, purple.
                      for (ColorType c : {ColorType::Yellow, ColorType::Blue, ColorType::Red,
                                          ColorType::Orange, ColorType::Green, ColorType::Purple})
                          npc->RandomSpriteColors.push_back(ColorManager::ColorTypeToColor(c));
                      // Nothing can push the slime off its cell, and its trigger lets bodies walk
                      // into the puddle.
                      root.AddComponent<Rigidbody>()->isKinematic = true;
                      auto* puddle = root.AddComponent<BoxCollider>();
                      puddle->isTrigger = true;
                      puddle->size = {0.9f, 1.0f, 0.7f};
                  }};
}
