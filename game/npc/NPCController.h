#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "game/core/ColorType.h"
#include "game/npc/NPCType.h"

namespace engine {
class DumpWriter;
class Collider;
class GameObject;
class ParticleSystem;
class Rigidbody;
class Sprite;
class SpriteRenderer;
class Transform;
struct Collision;
}  // namespace engine
class NPCSpawnManager;
class PlayerController;

// One enemy on the shop floor. Thieves steal potions, dust and candy from the floor or out of a
// player's hands and vanish with them; ghosts knock the item out of a player's hands and curse
// the player; slimes slow every player who walks through them. Every enemy fades in, lives for a
// while and fades out. A player on skin 8 is immune to all three. Players fight back: a full
// bucket splashed on a thief makes it drop its loot and flee; dust of the slime's own colour
// destroys a slime, and an elite slime then leaves a normal slime of its colour behind.
class NPCController : public engine::Behaviour {
public:
    // The object that moves; the enemy's own object when unset.
    engine::Ref<engine::GameObject> Character;
    engine::Ref<engine::SpriteRenderer> CharacterSprite;
    // [0] idle 1, [1] idle 2, [1] to [3] walking.
    std::vector<std::shared_ptr<engine::Sprite>> CharacterSprites;
    // An untinted outline drawn over a tinted sprite (slimes), with frames in step; may be unset.
    engine::Ref<engine::SpriteRenderer> OutlineSprite;
    std::vector<std::shared_ptr<engine::Sprite>> OutlineSprites;
    // What a thief carries.
    engine::Ref<engine::GameObject> HoldingItem;
    engine::Ref<engine::Transform> HoldingItemSlot;
    float MovementSpeed = 1.0f;
    bool MoveRandom = false;
    bool AvoidObstacles = false;
    float MoveRandomTimeIntervall = 5.0f;
    NPCType Type = NPCType::Default;
    bool elite = false;
    // Seconds until the enemy leaves on its own; 0 stays.
    float LifeTime = 0.0f;
    // The spawner whose first template an elite slime leaves behind.
    engine::Ref<NPCSpawnManager> spawnerAfterKill;
    engine::Ref<engine::ParticleSystem> WalkParticles;
    engine::Ref<engine::ParticleSystem> SpawnParticles;
    // [0] the defeat effect.
    std::vector<engine::Ref<engine::ParticleSystem>> OtherParticles;
    // Random tints; for slimes yellow, blue, red, orange, green, purple.
    std::vector<engine::Color> RandomSpriteColors;
    // 0 stand, 1 left (-x), 2 forward (+z), 3 right (+x), 4 back (-z).
    int MoveState = 0;
    std::vector<engine::Ref<PlayerController>> InfluencedPlayerControllersList;

    // The appearing animation.
    void Spawn();
    // The leaving sequence after `delay` seconds.
    void Despawn(float delay);
    // A thief drops what it carries on the whole-unit cell it stands on.
    void ReleaseItem(bool DestroyOnRelease);
    // An elite slime with a successor spawner leaves a normal slime of its colour behind.
    void SpawnAfterKill();
    // One movement step in direction dir.
    void MoveInDirection(int dir);
    void MoveCharacter(int state);

    // The player acts on this enemy with the item in its hands: a full bucket chases a thief, dust
    // of the slime's colour destroys a slime. True when the attack did something.
    bool PlayerAttack(PlayerController& player);

    // The index into a slime's RandomSpriteColors for a dust colour; -1 for colours that do
    // nothing against slimes.
    static int SlimeColorIndex(ColorType dust);
    // True when the player's chosen skin (in the save record) is 8.
    static bool IsImmune(const PlayerController& player);

    engine::GameObject* CharacterObject() const;
    bool IsDespawning() const { return isDespawning; }
    bool IsSpawnedSuccessfully() const { return isSpawnedSuccessfully; }

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    void DumpFields(engine::DumpWriter& out) const override;

private:
    bool Idle = true;
    bool isAvoiding = false;
    bool isDespawning = false;
    bool isSpawnedSuccessfully = false;
    bool _walking = false;
    bool _defeated = false;
    float _speedBeforeSpawn = 1.0f;
    engine::Color _colorBeforeSpawn = engine::Color::white();

    bool BrannockSkillCheck(const PlayerController& player) const;
    void SwitchCollision(bool on);
    void ReleaseSlowedPlayers();
    void TurnAside();
    void ShowFrame(int frame);
    engine::Transform* SpriteTransform() const;
    engine::Routine IdleAnimation(float frameTime);
    engine::Routine WalkAnimation();
    engine::Routine RandomDirection(float interval);
    engine::Routine LifeTimeRoutine();
    engine::Routine AppearAnimation();
    engine::Routine LeaveSequence(float delay);
    engine::Routine AvoidCooldown();
    void TouchPlayer(PlayerController& player);
    void TouchItem(engine::GameObject& item);
    void GhostTouch(PlayerController& player);
    void SlimeEnter(engine::Collider& other);
};
