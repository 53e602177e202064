#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "game/npc/SpawnPresetType.h"
#include "game/shopfloor/OBJECTTYPE.h"

namespace engine {
class DumpWriter;
class GameObject;
class Transform;
}  // namespace engine

// Creates enemies of one kind at one or more places in the shop, again and again at random
// intervals, from a chosen story stage on. More players make enemies come more often; bought
// deterrent decorations make them come less often. Deactivating the spawner (the end of the
// day) stops it.
class NPCSpawnManager : public engine::Behaviour {
public:
    // One is picked at random for each spawn.
    std::vector<engine::Prefab> Templates;
    // One is picked at random for each spawn.
    std::vector<engine::Ref<engine::Transform>> SpawnPositions;
    // Interval range (x shortest, y longest, seconds); replaced by the preset's range.
    engine::Vector2 SpawnTimeRange{60.0f, 120.0f};
    // Seconds before the spawner's routine begins.
    float SpawnTimeDelay = 0.0f;
    // First story stage at which the spawner works.
    int LevelRequirement = 0;
    // The deterrent decoration that slows this spawner (26 ghosts, 27 slimes, 28 thieves).
    OBJECTTYPE InfluencedByObjectType = OBJECTTYPE::Unknown;
    SpawnPresetType SpawnRatePreset = SpawnPresetType::None;

    // The settings' interval range of a preset; `own` for None.
    static engine::Vector2 PresetRange(SpawnPresetType preset, engine::Vector2 own);
    // The range at the start of the day: the preset's range when the settings override spawn
    // times, shortened by 20 % per extra player in co-operative and endless play.
    static engine::Vector2 StartRange(SpawnPresetType preset, engine::Vector2 own,
                                      bool overrideSpawnTimes, int mode, int players);
    // The range grown by 10 % per deterrent decoration of the spawner's kind.
    static engine::Vector2 DeterredRange(engine::Vector2 range, int deterrents);
    // Whether a spawner with this stage requirement works at the current stage.
    static bool WorksAtStage(int levelRequirement, int currentStage);

    // Creates the template at the point as a free object with this sprite colour and mirroring.
    engine::GameObject* ForceSpawning(const engine::Prefab& npcTemplate,
                                      const engine::Vector3& point, const engine::Color& color,
                                      bool flipX);

    // Players taking part, as counted at the start of a co-operative or endless day.
    int PlayerCount() const { return playerCount; }
    // The spawn routine runs (the spawner works at this stage).
    bool IsRunning() const { return _running; }
    // Enemies made so far this day.
    int SpawnedCount() const { return _spawned; }

    void Start() override;
    void DumpFields(engine::DumpWriter& out) const override;

private:
    int playerCount = 1;
    bool _running = false;
    int _spawned = 0;

    engine::Routine SpawnRoutine();
    int DeterrentCount() const;
};
