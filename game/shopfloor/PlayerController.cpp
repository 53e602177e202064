#include "game/shopfloor/PlayerController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/TouchJoystick.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameSettings.h"
#include "game/core/SaveFileManager.h"
#include "game/input/GamepadManager.h"
#include "game/presentation/AudioManager.h"
#include "game/shopfloor/PlayerItemTrigger.h"

using namespace engine;

namespace {
constexpr float kDiagonalFactor = 0.71f;
constexpr float kIdleFrameTime = 0.25f;
constexpr float kCurseSeconds = 10.0f;
constexpr float kActionCooldown = 0.05f;
const Color kCurseTint{50.0f / 255.0f, 200.0f / 255.0f, 1.0f, 1.0f};

bool InMainMenu() {
    return SceneManager::GetActiveScene().name() == "MainMenu";
}
}  // namespace

int PlayerController::Skin() const {
    if (PlayerIndex < 0 || PlayerIndex >= 4) return 0;
    return GameSettings::PlayerCharacterSkins[static_cast<size_t>(PlayerIndex)];
}

float PlayerController::Speed() const {
    float s = MovementSpeed * MovementMultiply;
    if (Skin() == 7) {
        s *= GameSettings::EnableUsingSkills
                 ? 1.0f + 0.06f * SaveFileManager::GetFloatAtIndex(SAVECONSTS::SHOP_SKILL_7)
                 : 1.33f;
    }
    return s;
}

float PlayerController::StepLength() const {
    return std::clamp(Speed() * 0.1f * Time::fixedDeltaTime() * 60.0f, 0.0f, 1.0f);
}

void PlayerController::Awake() {
    if (!PlayerCharacter) PlayerCharacter = gameObject();
}

void PlayerController::OnEnable() {
    if (!PlayerCharacter) PlayerCharacter = gameObject();
    if (PlayerCharacter->activeInHierarchy()) StartCoroutine(IdleAnimation(kIdleFrameTime));
    RecolorAllIndicators();
}

void PlayerController::OnDisable() {
    RecolorAllIndicators();
}

void PlayerController::Start() {
    ColorIndicator();
}

// ---- movement (physics steps)

void PlayerController::FixedUpdate() {
    if (!CanMove) return;
    if (GameSettings::CurrentPlatform == GameSettings::Platform::Mobile) {
        const Vector2 dir = mobileJoystick ? mobileJoystick->Direction() : Vector2{0, 0};
        GamepadControl(dir, dir);
    } else if (GamepadIndex == -1) {
        KeyboardControl();
    } else if (GamepadManager::GamepadExist(GamepadIndex)) {
        if (!(GamepadIndex == 0 && InMainMenu())) {
            GamepadControl(GamepadManager::LeftStickValue(GamepadIndex),
                           GamepadManager::DPadValue(GamepadIndex));
        }
    }
    MoveInDirection(_MoveState);
}

void PlayerController::KeyboardControl() {
    const bool left = Input::GetKey(KeyLeft);
    const bool right = Input::GetKey(KeyRight);
    const bool up = Input::GetKey(KeyUp);
    const bool down = Input::GetKey(KeyDown);
    DiagonalMoving = (left && (up || down)) || (right && (up || down));
    if (left) MoveInDirection(1);
    if (right) MoveInDirection(2);
    if (up) MoveInDirection(3);
    if (down) MoveInDirection(4);
    if (!left && !right && !up && !down) _isMoving = false;
}

void PlayerController::GamepadControl(Vector2 stick, Vector2 dpad) {
    const float dz = GamepadDeadZone;
    const bool analogX = !HorizontalAxis.empty();
    const bool analogY = !VerticalAxis.empty();
    const bool horizontal = Input::GetKey(KeyLeft) || (analogX && stick.x < -dz) ||
                            Input::GetKey(KeyRight) || (analogX && stick.x > dz);
    const bool vertical = Input::GetKey(KeyUp) || (analogY && stick.y > dz) ||
                          Input::GetKey(KeyDown) || (analogY && stick.y < -dz);
    DiagonalMoving = horizontal && vertical;
    MoveInDirectionGamepad(stick.magnitude() > dpad.magnitude() ? stick : dpad);
}

void PlayerController::MoveInDirection(int dir) {
    if (dir >= 1) _isMoving = true;
    if (CursedByGhost) {
        static constexpr int kSwapped[5] = {0, 2, 1, 4, 3};
        if (dir >= 1 && dir <= 4) dir = kSwapped[dir];
    }
    const float t = std::clamp(
        Speed() * (DiagonalMoving ? kDiagonalFactor : 1.0f) * 0.1f * Time::fixedDeltaTime() * 60.0f,
        0.0f, 1.0f);
    switch (dir) {
        case 1:
            MoveBy({-t, 0, 0});
            Face(false);
            SelectTriggers(-1, 0);
            break;
        case 2:
            MoveBy({t, 0, 0});
            Face(true);
            SelectTriggers(1, 0);
            break;
        case 3:
            MoveBy({0, 0, t});
            SelectTriggers(0, 1);
            break;
        case 4:
            MoveBy({0, 0, -t});
            SelectTriggers(0, -1);
            break;
        default:
            break;
    }
}

void PlayerController::MoveInDirectionGamepad(Vector2 v) {
    float x = v.x;
    float y = v.y;
    if (CursedByGhost) {
        x = -x;
        y = -y;
    }
    if (x > GamepadDeadZone) Face(true);
    if (x < -GamepadDeadZone) Face(false);
    if (std::fabs(v.x) > GamepadDeadZone || std::fabs(v.y) > GamepadDeadZone) {
        const float t = StepLength();
        MoveBy(Vector3{x, 0, y} * t);
        SelectTriggers(x, y);
        _isMoving = true;
    } else {
        _isMoving = false;
    }
}

void PlayerController::MoveBy(const Vector3& delta) {
    // The body the character belongs to moves (the character may be a child that only turns).
    GameObject* character = PlayerCharacter ? PlayerCharacter.get() : gameObject();
    Rigidbody* body = character->GetComponentInParent<Rigidbody>();
    if (!body) {
        character->transform()->Translate(delta);
        return;
    }
    // Several moves in one step add up; the body sweeps to where they lead at the step.
    const float step = Time::fixedTime();
    if (!_stepMoved || step != _stepTime) {
        _stepTarget = body->position();
        _stepTime = step;
        _stepMoved = true;
    }
    _stepTarget = _stepTarget + delta;
    body->MovePosition(_stepTarget);
}

void PlayerController::Face(bool right) {
    GameObject* character = PlayerCharacter ? PlayerCharacter.get() : gameObject();
    character->transform()->set_localScale(right ? Vector3{1, 1, 1} : Vector3{-1, 1, 1});
}

void PlayerController::SelectTriggers(float x, float y) {
    const bool side = std::fabs(x) > std::fabs(y);
    const bool up = !side && y > 0;
    const bool down = !side && !up;
    if (PlayerItemTriggerSide) PlayerItemTriggerSide->gameObject()->SetActive(side);
    if (PlayerItemTriggerUp) PlayerItemTriggerUp->gameObject()->SetActive(up);
    if (PlayerItemTriggerDown) PlayerItemTriggerDown->gameObject()->SetActive(down);
}

PlayerItemTrigger* PlayerController::ActiveTrigger() const {
    for (PlayerItemTrigger* t :
         {PlayerItemTriggerSide.get(), PlayerItemTriggerDown.get(), PlayerItemTriggerUp.get()}) {
        if (t && t->gameObject()->activeInHierarchy()) return t;
    }
    return nullptr;
}

// ---- frames

void PlayerController::Update() {
    _hasDoneActionThisFrame = false;
    UpdateWalkFrames();
    UpdateIndicator();
    CarryItem();
    HandleActionInput();
    DpadSkinSelection();
    if (HoldingItem && !HoldingItem->activeInHierarchy()) HoldingItem = nullptr;
}

void PlayerController::UpdateWalkFrames() {
    if (_isMoving) {
        _timeSinceLastMoveFrame += Time::deltaTime();
        if (_timeSinceLastMoveFrame > TIME_PER_MOVE_FRAME) {
            _currentMoveFrame = _currentMoveFrame == 2 ? 3 : 2;
            _timeSinceLastMoveFrame = 0.0f;
        }
        if (WalkParticles) WalkParticles->emission.enabled = true;
        ShowFrame(_currentMoveFrame);
    } else if (_currentMoveFrame > 0) {
        ShowFrame(0);
        if (WalkParticles) WalkParticles->emission.enabled = false;
        _currentMoveFrame = 0;
    }
}

void PlayerController::ShowFrame(int frame) {
    if (CharacterSpriteView && frame >= 0 && frame < static_cast<int>(CharacterSprites.size())) {
        CharacterSpriteView->sprite = CharacterSprites[static_cast<size_t>(frame)];
    }
    if (ClothingSpriteView && frame >= 0 && frame < static_cast<int>(ClothingSprites.size())) {
        ClothingSpriteView->sprite = ClothingSprites[static_cast<size_t>(frame)];
    }
}

void PlayerController::HandleActionInput() {
    if (GamepadIndex == -1) {
        if (Input::GetKeyDown(KeyAction) && Time::timeScale() > 0.0f) PlayerAction();
        return;
    }
    if (!GamepadManager::GamepadExist(GamepadIndex)) return;
    if (GamepadManager::SouthButtonValue(GamepadIndex) != 1.0f) {
        ActionButtonDown = false;
        ActionButtonUp = true;
        return;
    }
    ActionButtonDown = true;
    if (ActionButtonUp && !ActionExecuted) {
        if (Time::timeScale() > 0.0f) PlayerAction();
        ActionExecuted = true;
        StartCoroutine(ActionCooldown());
    }
    ActionButtonUp = false;
}

Routine PlayerController::ActionCooldown() {
    co_await WaitForSeconds{kActionCooldown};
    ActionExecuted = false;
}

void PlayerController::DpadSkinSelection() {
    if (!GameSettings::EnableDpadSkinSelection || GamepadIndex < 0 || !InMainMenu()) return;
    auto pad = GamepadManager::GetGamepad(GamepadIndex);
    if (!pad) return;
    const float left = pad->dpadLeft();
    const float right = pad->dpadRight();
    if (left < 0.5f && right < 0.5f) {
        DPadEnabled = true;
        return;
    }
    if (!DPadEnabled) return;
    DPadEnabled = false;
    GameSettings* settings = FindObjectOfType<GameSettings>();
    if (!settings) return;
    if (right >= 0.5f) {
        settings->IncreasePlayerSkin(PlayerIndex);
    } else {
        settings->DecreasePlayerSkin(PlayerIndex);
    }
}

Routine PlayerController::IdleAnimation(float frameTime) {
    while (Idle) {
        if (_MoveState == 0) {
            ShowFrame(0);
            co_await WaitForSeconds{frameTime};
            ShowFrame(1);
            co_await WaitForSeconds{frameTime};
        }
        co_await NextFrame{};
    }
}

// ---- the curse

void PlayerController::CursePlayer() {
    StartCoroutine(Curse());
}

Routine PlayerController::Curse() {
    CursedByGhost = true;
    if (CharacterSpriteView) CharacterSpriteView->color = kCurseTint;
    if (ClothingSpriteView) ClothingSpriteView->color = kCurseTint;
    co_await WaitForSeconds{kCurseSeconds};
    CursedByGhost = false;
    if (CharacterSpriteView) CharacterSpriteView->color = Color::white();
    if (ClothingSpriteView) ClothingSpriteView->color = Color::white();
    AudioManager::PlaySound(SOUNDTYPE::CurseEnd);
}

// ---- markers

void PlayerController::ColorIndicator() {
    if (!PlayerIndicator) return;
    int players = 0;
    for (PlayerController* p : FindObjectsOfType<PlayerController>()) {
        if (p->isActiveAndEnabled()) ++players;
    }
    if (players <= 1) {
        PlayerIndicator->color = Color::clear();
        return;
    }
    if (PlayerIndex >= 0 && PlayerIndex < static_cast<int>(PlayerColors.size())) {
        PlayerIndicator->color = PlayerColors[static_cast<size_t>(PlayerIndex)];
    }
}

void PlayerController::RecolorAllIndicators() {
    for (PlayerController* p : FindObjectsOfType<PlayerController>(true)) p->ColorIndicator();
}

Color PlayerController::PlayerColor() const {
    if (PlayerIndex >= 0 && PlayerIndex < static_cast<int>(PlayerColors.size())) {
        return PlayerColors[static_cast<size_t>(PlayerIndex)];
    }
    return Color::white();
}

void PlayerController::UpdateIndicator() {
    if (!TriggerIndicator) return;
    PlayerItemTrigger* t = ActiveTrigger();
    if (!t) return;
    const Vector3 p = t->transform()->position();
    TriggerIndicator->transform()->set_position(
        {std::nearbyint(p.x), std::nearbyint(p.y), std::nearbyint(p.z)});
    if (t->TriggerTarget && t->TriggerTarget->CompareTag("Item")) {
        TriggerIndicator->SetActive(true);
    } else if (!HoldingItem) {
        TriggerIndicator->SetActive(false);
    }
}

void PlayerController::CarryItem() {
    if (!HoldingItem || !HoldingItemSlot) return;
    Transform* item = HoldingItem->transform();
    const Vector3 target = HoldingItemSlot->position();
    item->set_position(Vector3::MoveTowards(item->position(), target, 10.0f * Time::deltaTime()));
}

// ---- the action

void PlayerController::PlayerAction() {}
