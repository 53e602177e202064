#pragma once

#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "game/npc/EnemySpawnTable.h"

class NPCSpawnManager;

// Which way a ghost flies across the shop.
enum class GhostEntry { Left, Right };

// The enemy templates: every one is tagged "NPC" (so a player's interaction trigger targets it),
// fades in with a puff, and carries a defeat effect. `kind` is its tuning from the enemy table.
// A thief walks about at random, bumps into things and grabs potions, dust and candy.
engine::Prefab ThiefPrefab(const EnemySpawnTable::Kind& kind);
// A ghost floats straight across the shop, through walls and counters, from the side it enters.
engine::Prefab GhostPrefab(const EnemySpawnTable::Kind& kind, GhostEntry entry);
// A slime sits on a cell in one of six colours; an elite slime leaves a slime of its colour from
// `successor`'s first template behind when it is destroyed.
engine::Prefab SlimePrefab(const EnemySpawnTable::Kind& kind,
                           engine::Ref<NPCSpawnManager> successor = nullptr);
