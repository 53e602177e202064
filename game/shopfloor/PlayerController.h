#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/input/KeyCode.h"
#include "game/shopfloor/CharacterSkillType.h"

namespace engine {
class ParticleSystem;
class Rigidbody;
class Sprite;
class SpriteRenderer;
class TouchJoystick;
}  // namespace engine
class ItemInfo;
class ObjectController;
class PlayerItemTrigger;

// A player's alchemist on the shop floor. It reads the player's input (a keyboard preset, a
// gamepad or the touch stick), walks the character in physics steps, faces it left or right,
// keeps one of its three interaction triggers active, animates walking and idling, colours the
// player's marker and carries the ghost curse. The action button picks up, puts down and uses
// the carried item on what the active trigger targets.
class PlayerController : public engine::Behaviour {
public:
    static constexpr float TIME_PER_MOVE_FRAME = 0.1f;

    // Player number 0 to 3; indexes the settings' per-player arrays.
    int PlayerIndex = 0;
    // The moving, flipping character object; the player's own object when unset.
    engine::Ref<engine::GameObject> PlayerCharacter;
    engine::Ref<engine::SpriteRenderer> CharacterSpriteView;
    // [0] standing, [1] second idle frame, [2] and [3] walking.
    std::vector<std::shared_ptr<engine::Sprite>> CharacterSprites;
    engine::Ref<engine::SpriteRenderer> ClothingSpriteView;
    std::vector<std::shared_ptr<engine::Sprite>> ClothingSprites;

    // The carried item, or none.
    engine::Ref<engine::GameObject> HoldingItem;
    // Where the carried item is held.
    engine::Ref<engine::Transform> HoldingItemSlot;
    engine::Ref<PlayerItemTrigger> PlayerItemTriggerDown;
    engine::Ref<PlayerItemTrigger> PlayerItemTriggerUp;
    engine::Ref<PlayerItemTrigger> PlayerItemTriggerSide;
    // Floor marker of the targeted spot.
    engine::Ref<engine::GameObject> TriggerIndicator;

    // Movement input is read.
    bool CanMove = true;
    engine::KeyCode KeyLeft = engine::KeyCode::A;
    engine::KeyCode KeyRight = engine::KeyCode::D;
    engine::KeyCode KeyUp = engine::KeyCode::W;
    engine::KeyCode KeyDown = engine::KeyCode::S;
    engine::KeyCode KeyAction = engine::KeyCode::E;
    // A non-empty name lets the stick count for diagonal movement; the names are not read as
    // input axes.
    std::string HorizontalAxis;
    std::string VerticalAxis;
    // -1 keyboard; 0 to 3 the gamepad of that number in the registry.
    int GamepadIndex = 2;

    engine::Ref<engine::TouchJoystick> mobileJoystick;
    float MovementSpeed = 1.0f;
    // Speed factor set by others (slimes slow a player down).
    float MovementMultiply = 1.0f;
    float JumpHeight = 4.0f;
    engine::Ref<engine::SpriteRenderer> PlayerIndicator;
    // Marker colours of players 1 to 4.
    std::vector<engine::Color> PlayerColors;
    engine::Ref<engine::ParticleSystem> WalkParticles;
    // Controls reversed.
    bool CursedByGhost = false;
    CharacterSkillType SkillType = CharacterSkillType::Unknown;

    // A direction 1 to 4 applied every physics step; 0 none.
    int MoveState() const { return _MoveState; }
    void set_MoveState(int dir) { _MoveState = dir; }

    // The player's skin number (the settings' skin of this player).
    int Skin() const;
    // Units per second before the diagonal factor: base speed, slow-down and the runner's skill.
    float Speed() const;
    bool IsMoving() const { return _isMoving; }
    int CurrentMoveFrame() const { return _currentMoveFrame; }

    // One physics step in direction dir: 1 left (-x), 2 right (+x), 3 up (+z), 4 down (-z).
    void MoveInDirection(int dir);
    // One physics step along an analog vector (x right, y up the floor).
    void MoveInDirectionGamepad(engine::Vector2 v);
    // Reverses the controls for ten seconds.
    void CursePlayer();
    // The action button: pick up, put down or use the carried item on the target.
    void PlayerAction();
    // The first active trigger in the order side, down, up; null when none is.
    PlayerItemTrigger* ActiveTrigger() const;
    // Selects the trigger for a move along (x, y): side when |x| > |y|, else up or down.
    void SelectTriggers(float x, float y);
    // The grid spot of a floor position: each axis rounded, halves to the even neighbour.
    static engine::Vector3 GridSpot(const engine::Vector3& p);
    // The spot in front holds only free floor, so the carried item can be put down there.
    bool SpotIsFree() const;
    // This player's colour (its entry of PlayerColors), white when it has none.
    engine::Color PlayerColor() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;

private:
    bool _isMoving = false;
    int _currentMoveFrame = 0;
    float _timeSinceLastMoveFrame = 0.0f;
    int _MoveState = 0;
    bool Idle = true;
    bool _hasDoneActionThisFrame = false;
    float GamepadDeadZone = 0.35f;
    bool DiagonalMoving = false;
    bool DPadEnabled = true;
    bool ActionButtonDown = false;
    bool ActionButtonUp = false;
    bool ActionExecuted = false;

    // Where this physics step's moves take the body; handed to its swept move once per step.
    engine::Vector3 _stepTarget;
    float _stepTime = -1.0f;
    engine::Ref<engine::GameObject> _carriedOnLayer;
    bool _stepMoved = false;

    void KeyboardControl();
    void GamepadControl(engine::Vector2 stick, engine::Vector2 dpad);
    void MoveBy(const engine::Vector3& delta);
    float StepLength() const;
    void Face(bool right);
    void ShowFrame(int frame);
    void UpdateWalkFrames();
    void HandleActionInput();
    void DpadSkinSelection();
    void UpdateIndicator();
    void CarryItem();
    engine::Routine IdleAnimation(float frameTime);
    engine::Routine Curse();
    engine::Routine ActionCooldown();
    void ColorIndicator();
    void SetSkillFromSkin();
    // Puts the item in the hands on the carried-item layer and one that left them back.
    void SyncCarriedLayer();
    void PickUp(PlayerItemTrigger& T, engine::GameObject* item);
    void PutDown(PlayerItemTrigger& T);
    void ObjectInteraction(PlayerItemTrigger& T);
    void MarkStationBySkin(ObjectController& S) const;
    void UseOnStation(ObjectController& S);
    void UseOnItem(ItemInfo& I);
    static void RecolorAllIndicators();
};
