/*
 * Creates enemies at random intervals and, through ForceSpawning, on request. Start turns
 * SpawnTimeRange into the working range and, if the stage is high enough, starts SpawnRoutine,
 * which stretches the range once more for deterrents and then loops. Both steps overwrite the same
 * field, so each must run only once per spawner. ForceSpawning depends on neither the timer nor
 * the stage, and both ways of spawning add to the same counter.
 */
#include "game/npc/NPCSpawnManager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/DumpWriter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameSettings.h"
#include "game/core/SaveFileManager.h"
#include "game/npc/NPCController.h"
#include "game/round/GamePlayManager.h"
#include "game/round/StoryManager.h"

using namespace engine;

// A preset without a range of its own, None included, falls back to the spawner's own values.
Vector2 NPCSpawnManager::PresetRange(SpawnPresetType preset, Vector2 own) {
    switch (preset) {
        case SpawnPresetType::Slimes:
            return GameSettings::EnemySpawnTimeRangeSlimes;
        case SpawnPresetType::GhostsLeft:
            return GameSettings::EnemySpawnTimeRangeGhostsLeft;
        case SpawnPresetType::GhostsRight:
            return GameSettings::EnemySpawnTimeRangeGhostsRight;
        case SpawnPresetType::Thieves:
            return GameSettings::EnemySpawnTimeRangeThieves;
        case SpawnPresetType::SlimesElite:
            return GameSettings::EnemySpawnTimeRangeSlimesElite;
        case SpawnPresetType::GhostsLeftElite:
            return GameSettings::EnemySpawnTimeRangeGhostsLeftElite;
        case SpawnPresetType::GhostsRightElite:
            return GameSettings::EnemySpawnTimeRangeGhostsRightElite;
        case SpawnPresetType::ThievesElite:
            return GameSettings::EnemySpawnTimeRangeThievesElite;
        default:
            return own;
    }
}

Vector2 NPCSpawnManager::StartRange(SpawnPresetType preset, Vector2 own, bool overrideSpawnTimes,
                                    int mode, int players) {
    Vector2 range = overrideSpawnTimes ? PresetRange(preset, own) : own;
    if (mode == 1 || mode == 3) {
        // In modes 1 and 3 each player beyond the first shortens both ends by the same share. With
        // a modifier of 0.1 and three players the factor is 0.8, so 10 to 20 s becomes 8 to 16 s;
        // a single player changes nothing.
        const float f =
            1.0f - GameSettings::EnemySpawnPlayerCountMod * static_cast<float>(players - 1);
        range = {range.x * f, range.y * f};
    }
    return range;
}

Vector2 NPCSpawnManager::DeterredRange(Vector2 range, int deterrents) {
    // Each deterrent adds a tenth to both ends: three of them turn 10 to 20 s into 13 to 26 s.
    const float f = 1.0f + 0.1f * static_cast<float>(deterrents);
    return {range.x * f, range.y * f};
}

bool NPCSpawnManager::WorksAtStage(int levelRequirement, int currentStage) {
    return currentStage >= levelRequirement;
}

GameObject* NPCSpawnManager::ForceSpawning(const Prefab& npcTemplate, const Vector3& point,
                                           const Color& color, bool flipX) {
    GameObject* enemy = Instantiate(npcTemplate, point, Quaternion::identity());
    if (enemy == nullptr) return nullptr;
    SpriteRenderer* view = nullptr;
    // The controller's own sprite is preferred, because the first renderer found in the children
    // might be another one, such as an outline. The plain search is the fallback when no
    // controller or no assigned sprite exists.
    if (NPCController* npc = enemy->GetComponentInChildren<NPCController>(true))
        view = npc->CharacterSprite.get();
    if (view == nullptr) view = enemy->GetComponentInChildren<SpriteRenderer>(true);
    if (view) {
        view->color = color;
        view->flipX = flipX;
    }
    ++_spawned;
    return enemy;
}

void NPCSpawnManager::Start() {
    const int mode = SaveFileManager::GetIntAtIndex(SAVECONSTS::PRESET_MODE);
    if (mode == 1 || mode == 3) {
        // Counts the enabled players. In other modes playerCount keeps its value, and StartRange
        // does not use it.
        playerCount = static_cast<int>(std::count(GameSettings::PlayersEnabled.begin(),
                                                  GameSettings::PlayersEnabled.end(), true));
    }
    SpawnTimeRange =
        StartRange(SpawnRatePreset, SpawnTimeRange,
                   GameSettings::OverrideSpawnTimes && SpawnRatePreset != SpawnPresetType::None,
                   mode, playerCount);
    if (WorksAtStage(LevelRequirement, StoryManager::CurrentStage)) {
        _running = true;
        StartCoroutine(SpawnRoutine());
    }
}

int NPCSpawnManager::DeterrentCount() const {
    const GamePlayManager* gpm = FindObjectOfType<GamePlayManager>(true);
    // With no manager, or an influence type not listed below, the count is 0 and DeterredRange
    // leaves the range unchanged.
    if (gpm == nullptr) return 0;
    switch (InfluencedByObjectType) {
        case OBJECTTYPE::Decoration_LowerEnemySpawnGhosts:
            return gpm->LowerEnemySpawnBonusGhosts;
        case OBJECTTYPE::Decoration_LowerEnemySpawnSlimes:
            return gpm->LowerEnemySpawnBonusSlimes;
        case OBJECTTYPE::Decoration_LowerEnemySpawnThieves:
            return gpm->LowerEnemySpawnBonusThieves;
        default:
            return 0;
    }
}

Routine NPCSpawnManager::SpawnRoutine() {
    co_await WaitForSeconds{SpawnTimeDelay};
    co_await EndOfFrame{};
    // Deterrents are counted once, after the start delay, so those added later do not affect this
    // spawner.
    SpawnTimeRange = DeterredRange(SpawnTimeRange, DeterrentCount());
    // The loop below picks a random element from both lists, so neither may be empty.
    if (Templates.empty() || SpawnPositions.empty()) {
        Debug::LogWarning(name + ": enemy spawner has no template or no place");
        co_return;
    }
    while (true) {
        const float wait = GameSettings::EnableInstantEnemySpawning
                               ? 1.0f
                               : Random::Range(SpawnTimeRange.x, SpawnTimeRange.y);
        // The wait comes before the spawn, so the first enemy appears after the delay plus one
        // interval: a delay of 5 s and a range of 10 to 20 s give 15 to 25 s.
        co_await WaitForSeconds{wait};
        const auto& prefab =
            Templates[static_cast<size_t>(Random::Range(0, static_cast<int>(Templates.size())))];
        const Transform* place = SpawnPositions[static_cast<size_t>(Random::Range(
                                                    0, static_cast<int>(SpawnPositions.size())))]
                                     .get();
        // A place that is gone costs this round its enemy; the loop goes back to a full wait
        // before it draws again.
        if (place == nullptr) continue;
        Instantiate(prefab, place->position(), Quaternion::identity());
        ++_spawned;
    }
}

void NPCSpawnManager::DumpFields(DumpWriter& out) const {
    out.Field("preset", static_cast<int>(SpawnRatePreset));
    out.Field("levelRequirement", LevelRequirement);
    out.Field("running", _running);
    // Shows the range as it stands now, after any scaling already applied, not the value first
    // configured.
    out.Field("spawnTimeRange", SpawnTimeRange);
    out.Field("spawned", _spawned);
}
