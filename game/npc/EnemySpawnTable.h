#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/npc/NPCType.h"
#include "game/npc/SpawnPresetType.h"
#include "game/shopfloor/OBJECTTYPE.h"

// The shop's enemy tuning as read from its data file (assets/data/enemy_spawns.txt): how each
// kind of enemy moves and how long it stays, and the spawners of a shop day with their presets,
// stage requirements, first delays, deterrents and places. Lines that cannot be read are
// reported with their line number and left out; the rest of the table still works.
struct EnemySpawnTable {
    struct Kind {
        NPCType type = NPCType::Default;
        bool elite = false;
        float speed = 0.0f;         // MovementSpeed: a tenth of a unit per physics step at 1
        float lifeTime = 0.0f;      // seconds; 0 stays
        float turnInterval = 5.0f;  // seconds between random turns (thieves)
    };
    enum class Places { Floor, Left, Right };
    struct Spawner {
        std::string name;
        NPCType type = NPCType::Default;
        bool elite = false;
        SpawnPresetType preset = SpawnPresetType::None;
        int stage = 0;
        float delay = 0.0f;
        OBJECTTYPE deterrent = OBJECTTYPE::Unknown;
        Places places = Places::Floor;
        int count = 1;
    };

    std::vector<Kind> kinds;
    std::vector<Spawner> spawners;
    std::vector<std::string> errors;

    static EnemySpawnTable Parse(const std::string& text);
    // Reads the file from the assets folder; a missing file gives an empty table and an error.
    static EnemySpawnTable Load(const std::string& assetPath = "data/enemy_spawns.txt");
    // The tuning of a kind; the first matching line, or a still enemy that never leaves.
    Kind KindOf(NPCType type, bool elite) const;
};
