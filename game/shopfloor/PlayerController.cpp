/*
 * Moves a player's character, carries one item and turns the action press into picking up, putting
 * down or using that item. Physics steps read the keyboard, pad or touch joystick, move the body
 * and switch on the trigger that faces the way of the move. Update then works from that trigger:
 * it places the marker, pulls the carried item along and handles the press. HoldingItem is the
 * shared state, which stations may also change, so its layer is brought into line at both ends of
 * Update. The rest covers skins and their skills, the ghost's curse and the player markers.
 */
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
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "game/core/GameSettings.h"
#include "game/core/SaveFileManager.h"
#include "game/input/GamepadManager.h"
#include "game/menus/MenuManager.h"
#include "game/menus/PlayerManager.h"
#include "game/npc/CustomerManager.h"
#include "game/npc/NPCController.h"
#include "game/presentation/AudioManager.h"
#include "game/round/GamePlayManager.h"
#include "game/round/StoryManager.h"
#include "game/round/TutorialManager.h"
#include "game/shopfloor/FloorLayers.h"
#include "game/shopfloor/ItemInfo.h"
#include "game/shopfloor/ObjectController.h"
#include "game/shopfloor/PlayerItemTrigger.h"
#include "game/shopfloor/WateringCanController.h"

using namespace engine;

namespace {
// Two keys held together make two moves at right angles, so each is cut to 0.71: the sum is about
// 1.004 times a straight step instead of 1.41.
constexpr float kDiagonalFactor = 0.71f;
constexpr float kIdleFrameTime = 0.25f;
constexpr float kCurseSeconds = 10.0f;
constexpr float kActionCooldown = 0.05f;
const Color kCurseTint{50.0f / 255.0f, 200.0f / 255.0f, 1.0f, 1.0f};

bool InMainMenu() {
    return SceneManager::GetActiveScene().name() == "MainMenu";
}
}  // namespace

// An index outside 0 to 3 gives skin 0, which has no case in the skill switches below.
int PlayerController::Skin() const {
    if (PlayerIndex < 0 || PlayerIndex >= 4) return 0;
    return GameSettings::PlayerCharacterSkins[static_cast<size_t>(PlayerIndex)];
}

// Skin 7 is faster: with skills on, a saved value of 5 gives 1 + 0.06 * 5 = 1.3 times the speed;
// with skills off the factor is fixed at 1.33.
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

// One more active player can change whether the others show their markers, so all of them are
// recoloured, not just this one.
void PlayerController::OnEnable() {
    if (!PlayerCharacter) PlayerCharacter = gameObject();
    if (PlayerCharacter->activeInHierarchy()) StartCoroutine(IdleAnimation(kIdleFrameTime));
    RecolorAllIndicators();
    if (InMainMenu()) {
        if (auto* roster = FindObjectOfType<PlayerManager>()) roster->ShowSkinPreview();
    }
}

// Mirrors OnEnable: with one player fewer, the markers of those who remain may have to disappear.
void PlayerController::OnDisable() {
    RecolorAllIndicators();
    if (InMainMenu()) {
        if (auto* roster = FindObjectOfType<PlayerManager>()) roster->ShowSkinPreview();
    }
}

void PlayerController::Start() {
    ColorIndicator();
    SetSkillFromSkin();
}

// With skills off, a call for skin 1 or 9 changes the round's shared values by adding to them, so
// calling this again for the same player would count the bonus twice. Start makes the one call
// here.
void PlayerController::SetSkillFromSkin() {
    SkillType = CharacterSkillType::Unknown;
    switch (Skin()) {
        case 1:
            SkillType = CharacterSkillType::Mary;
            // With skills off the tips come from the day's counter instead of the items.
            if (!GameSettings::EnableUsingSkills) {
                if (auto* round = FindObjectOfType<GamePlayManager>()) round->MoneyTipsBonus += 1;
            }
            break;
        case 9:
            SkillType = CharacterSkillType::Loki;
            if (!GameSettings::EnableUsingSkills) {
                if (auto* customers = FindObjectOfType<CustomerManager>()) {
                    customers->WaitTimeFactor -= 0.1f;
                }
            }
            break;
        case 5:
            SkillType = CharacterSkillType::Surt;
            break;
        case 3:
            SkillType = CharacterSkillType::Cammy;
            break;
        default:
            break;
    }
}

// ---- movement (physics steps)

void PlayerController::FixedUpdate() {
    // Blocks movement alone; the action press is read in Update and does not look at CanMove.
    if (!CanMove) return;
    if (GameSettings::CurrentPlatform == GameSettings::Platform::Mobile) {
        const Vector2 dir = mobileJoystick ? mobileJoystick->Direction() : Vector2{0, 0};
        GamepadControl(dir, dir);
    } else if (GamepadIndex == -1) {
        KeyboardControl();
    } else if (const Gamepad pad = GamepadManager::PlayerPad(PlayerIndex, GamepadIndex);
               pad.valid()) {
        // An unplugged pad reads neutral until it comes back to this player.
        if (!(GamepadIndex == 0 && InMainMenu())) GamepadControl(pad.leftStick(), pad.dpad());
    }
    // A _MoveState of 1 to 4 adds a move in that direction on top of the input; 0 does nothing.
    MoveInDirection(_MoveState);
}

void PlayerController::KeyboardControl() {
    const bool left = Input::GetKey(KeyLeft);
    const bool right = Input::GetKey(KeyRight);
    const bool up = Input::GetKey(KeyUp);
    const bool down = Input::GetKey(KeyDown);
    // Has to be set before the moves below, because MoveInDirection reads it to shorten each of
    // them.
    DiagonalMoving = (left && (up || down)) || (right && (up || down));
    // Opposite keys cancel out, since MoveBy adds the moves up. Among the triggers the last call
    // wins, so walking left and up selects the upper one.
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
    // The pad's own move does not use this flag, as its vector already holds both axes; it scales
    // the _MoveState move that FixedUpdate makes afterwards.
    DiagonalMoving = horizontal && vertical;
    // The stronger of the two inputs is used alone, never their sum; on a tie the d-pad wins.
    MoveInDirectionGamepad(stick.magnitude() > dpad.magnitude() ? stick : dpad);
}

// Directions are 1 left, 2 right, 3 up (+z) and 4 down (-z). The curse swaps them in pairs before
// anything else uses the value, so facing and trigger follow the real move: a cursed 1 becomes 2
// and goes right.
void PlayerController::MoveInDirection(int dir) {
    if (dir >= 1) _isMoving = true;
    if (CursedByGhost) {
        static constexpr int kSwapped[5] = {0, 2, 1, 4, 3};
        if (dir >= 1 && dir <= 4) dir = kSwapped[dir];
    }
    // The StepLength formula with the diagonal factor inside the clamp; a change to one belongs in
    // the other too.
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
    // The test uses the uncursed vector, which gives the same answer because the curse only flips
    // signs.
    if (std::fabs(v.x) > GamepadDeadZone || std::fabs(v.y) > GamepadDeadZone) {
        const float t = StepLength();
        // The vector is not normalised, so a light tilt walks slowly: a tilt of 0.5 with a step of
        // 0.12 moves 0.06 units.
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
    // The first move of a step starts again from the body's real position, so distance it could
    // not cover in an earlier step is not carried over. _stepMoved covers the very first move,
    // when _stepTime holds no real step yet.
    if (!_stepMoved || step != _stepTime) {
        _stepTarget = body->position();
        _stepTime = step;
        _stepMoved = true;
    }
    _stepTarget = _stepTarget + delta;
    // Passes the summed target; passing the single delta would lose the other axis on a diagonal.
    body->MovePosition(_stepTarget);
}

// Mirrors the character through a negative x scale. The whole scale is replaced, so any other size
// set on the character is lost here.
void PlayerController::Face(bool right) {
    GameObject* character = PlayerCharacter ? PlayerCharacter.get() : gameObject();
    character->transform()->set_localScale(right ? Vector3{1, 1, 1} : Vector3{-1, 1, 1});
}

// Exactly one of side, up and down comes out true. Equal amounts go to the vertical pair, so (0.5,
// 0.5) selects up, and (0, 0) ends at down.
void PlayerController::SelectTriggers(float x, float y) {
    const bool side = std::fabs(x) > std::fabs(y);
    const bool up = !side && y > 0;
    const bool down = !side && !up;
    if (PlayerItemTriggerSide) PlayerItemTriggerSide->gameObject()->SetActive(side);
    if (PlayerItemTriggerUp) PlayerItemTriggerUp->gameObject()->SetActive(up);
    if (PlayerItemTriggerDown) PlayerItemTriggerDown->gameObject()->SetActive(down);
}

// Looks at what is active in the scene rather than at the last direction, so it gives null when
// none of the three is, and callers have to check for that.
PlayerItemTrigger* PlayerController::ActiveTrigger() const {
    for (PlayerItemTrigger* t :
         {PlayerItemTriggerSide.get(), PlayerItemTriggerDown.get(), PlayerItemTriggerUp.get()}) {
        if (t && t->gameObject()->activeInHierarchy()) return t;
    }
    return nullptr;
}

// ---- frames

void PlayerController::SyncCarriedLayer() {
    // Comparing with the item last put on the carried layer catches changes made by anyone, so
    // code that sets HoldingItem need not call this itself.
    if (_carriedOnLayer == HoldingItem) return;
    // Whoever took the item out of the hands (a put-down, a customer, a thief, a ghost), it is
    // an item on the floor again; what came into the hands (also from a station) is carried.
    if (_carriedOnLayer) FloorLayers::SetLayerRecursively(_carriedOnLayer, FloorLayers::Item);
    _carriedOnLayer = HoldingItem;
    if (_carriedOnLayer) {
        FloorLayers::SetLayerRecursively(_carriedOnLayer, FloorLayers::CarriedItem);
    }
}

// The order matters: the first sync picks up what others changed since the last frame, the marker
// is placed before the action because SpotIsFree tests at its position, and the action flag is
// cleared before a new press can set it.
void PlayerController::Update() {
    _hasDoneActionThisFrame = false;
    SyncCarriedLayer();
    UpdateWalkFrames();
    UpdateIndicator();
    CarryItem();
    HandleActionInput();
    DpadSkinSelection();
    // An item switched off while held leaves the hands here; the sync after it then clears the
    // remembered item as well.
    if (HoldingItem && !HoldingItem->activeInHierarchy()) HoldingItem = nullptr;
    SyncCarriedLayer();
}

// Frames 2 and 3 alternate while walking, 0 and 1 belong to IdleAnimation. After a stop the reset
// runs once, as it sets the frame back to 0 and so fails its own condition.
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

// Body and clothing are checked apart, so a set with fewer frames keeps its last sprite while the
// other moves on.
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
    const Gamepad pad = GamepadManager::PlayerPad(PlayerIndex, GamepadIndex);
    if (!pad.valid()) return;
    // Any reading other than a full 1.0 counts as released and arms the next press.
    if (pad.southButton() != 1.0f) {
        ActionButtonDown = false;
        ActionButtonUp = true;
        return;
    }
    ActionButtonDown = true;
    // Acts once per press: ActionButtonUp is true only on the first frame the button is down, and
    // ActionExecuted blocks a new press during the short cooldown. A press made while time stands
    // still is used up without acting, so holding the button through the end of a pause does
    // nothing.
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
    const Gamepad pad = GamepadManager::PlayerPad(PlayerIndex, GamepadIndex);
    if (!pad.valid()) return;
    const float left = pad.dpadLeft();
    const float right = pad.dpadRight();
    // Both sides must fall below 0.5 before the next change counts, so holding the d-pad moves on
    // by one skin.
    if (left < 0.5f && right < 0.5f) {
        DPadEnabled = true;
        return;
    }
    if (!DPadEnabled) return;
    DPadEnabled = false;
    // The lobby's own skin arrows of this player (not of the pad's number), so the labels follow.
    if (MenuManager* menu = FindObjectOfType<MenuManager>()) {
        // The first four buttons are the left arrows and the next four the right ones: player 1
        // uses index 1 for left and 5 for right.
        const size_t at = static_cast<size_t>(PlayerIndex + (right >= 0.5f ? 4 : 0));
        if (PlayerIndex >= 0 && PlayerIndex < 4 && at < menu->SkinSelectionButtons.size() &&
            menu->SkinSelectionButtons[at]) {
            menu->SkinSelectionButtons[at]->onClick.Invoke();
        }
        // With a menu in the scene the direct change below is skipped, even if this player has no
        // button there; otherwise one press could change the skin twice.
        return;
    }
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
        // Stands outside the condition so that the loop also yields while _MoveState is not 0;
        // without it the loop would spin and never give control back.
        co_await NextFrame{};
    }
}

// ---- the curse

void PlayerController::CursePlayer() {
    StartCoroutine(Curse());
}

// The flag alone turns the controls around, in both the key and the pad move. The sprites return
// to plain white, not to a colour remembered from before.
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
    // Only active players count. With one, the marker is made fully transparent, since there is
    // nobody to tell apart; with more, an index without an entry in PlayerColors keeps the colour
    // it had.
    for (PlayerController* p : FindObjectsOfType<PlayerController>()) {
        if (p->isActiveAndEnabled()) ++players;
    }
    const bool shown = players > 1;
    if (!shown) {
        PlayerIndicator->color = Color::clear();
    } else if (PlayerIndex >= 0 && PlayerIndex < static_cast<int>(PlayerColors.size())) {
        PlayerIndicator->color = PlayerColors[static_cast<size_t>(PlayerIndex)];
    }
    // The marker's untinted parts (its outline and number) show and hide with it.
    for (SpriteRenderer* part : PlayerIndicator->GetComponentsInChildren<SpriteRenderer>(true)) {
        // The search also returns the marker itself, which has to keep the player colour set
        // above.
        if (part != PlayerIndicator.get()) part->color = shown ? Color::white() : Color::clear();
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

// Moves the marker to the whole-number cell nearest the active trigger, the same rounding PutDown
// uses, so an item lands where the marker shows. With full hands and no item in reach, its
// visibility is left as it was.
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
    // The item glides to the hands at up to 10 units a second, without overshooting, instead of
    // jumping there.
    item->set_position(Vector3::MoveTowards(item->position(), target, 10.0f * Time::deltaTime()));
}

// ---- the action

namespace {

// An entry missing from the list reads as false, so a station set up with fewer flags counts as
// not filled.
bool Flag(const std::vector<bool>& bools, size_t i) {
    return i < bools.size() && bools[i];
}

// PickUp switches the box off, so an item already picked up by another player fails this test and
// cannot be taken from their hands.
bool BoxOn(GameObject* item) {
    auto* box = item->GetComponent<BoxCollider>();
    return box && box->enabled();
}

bool IsBottle(const ItemInfo* info) {
    return info && (info->ItemType == ITEMTYPE::FlaskEmpty || info->ItemType == ITEMTYPE::Potion);
}

}  // namespace

void PlayerController::PlayerAction() {
    PlayerItemTrigger* T = ActiveTrigger();
    GameObject* target = T ? T->TriggerTarget.get() : nullptr;

    // Picking up and putting down exclude each other, so a press cannot lay down the item it has
    // just taken.
    if (!HoldingItem && target && BoxOn(target) && target->CompareTag("Item")) {
        PickUp(*T, target);
    } else if (HoldingItem && T && SpotIsFree()) {
        PutDown(*T);
    }
    // Reads the trigger's target again instead of the local copy: PickUp clears it, which keeps
    // the new item from being used on itself. After a put-down the target may still be there, and
    // the interaction runs with empty hands.
    if (T && T->gameObject()->activeInHierarchy() && T->TriggerTarget) ObjectInteraction(*T);
}

void PlayerController::PickUp(PlayerItemTrigger& T, GameObject* item) {
    ItemInfo* info = item->GetComponent<ItemInfo>();
    AudioManager::PlaySound(IsBottle(info) ? SOUNDTYPE::HoldBottle : SOUNDTYPE::HoldItem);
    HoldingItem = item;
    // Off while carried; PutDown switches it on again.
    if (auto* box = item->GetComponent<BoxCollider>()) box->set_enabled(false);
    T.TriggerTarget = nullptr;
    SyncCarriedLayer();
    // An item without ItemInfo is still held, but gets no hints and no skill marks.
    if (!info) return;
    info->canBeDestroyed = true;

    if (GameSettings::EnableSoftTutorials) {
        if (info->ItemType == ITEMTYPE::Dust) {
            TutorialManager::ShowSoftTutorial(4);
            if (TutorialManager::tutman &&
                TutorialManager::tutman->SoftTutorialObjects.size() > 4) {
                if (GameObject* hint = TutorialManager::tutman->SoftTutorialObjects[4].get();
                    hint && hint->ChildCount() > 0) {
                    if (auto* sr = hint->ChildAt(0)->GetComponent<SpriteRenderer>()) {
                        sr->color = info->ItemColor;
                    }
                }
            }
            for (int i : {5, 6, 7}) TutorialManager::ShowSoftTutorial(i);
        } else if (info->ItemType == ITEMTYPE::Herb) {
            TutorialManager::ShowSoftTutorial(3);
            if (StoryManager::CurrentStage == 4) TutorialManager::ShowSoftTutorial(8);
        } else if (info->ItemType == ITEMTYPE::BucketEmpty) {
            TutorialManager::HideSoftTutorial(0);
            TutorialManager::ShowSoftTutorial(1);
        }
    }

    // The carrier's skill, overwriting earlier marks. With skills off the Mary and Loki skins
    // pay their bonus through the day's counters instead, so their items carry no marks.
    const bool skills = GameSettings::EnableUsingSkills;
    info->giveTips = skills && SkillType == CharacterSkillType::Mary;
    info->reduceWaitTime = skills && SkillType == CharacterSkillType::Loki;
    // These two marks do not depend on the skills setting, as SetSkillFromSkin gives these skins
    // no bonus in its place.
    info->reduceFurnaceTime = SkillType == CharacterSkillType::Surt;
    info->reduceMortarTime = SkillType == CharacterSkillType::Cammy;
}

bool PlayerController::SpotIsFree() const {
    PlayerItemTrigger* T = ActiveTrigger();
    if (!T) return false;
    const Vector3 spot = TriggerIndicator ? TriggerIndicator->transform()->position()
                                          : GridSpot(T->transform()->position());
    const auto shapes = Physics::OverlapSphere(spot, 0.2f, FloorLayers::kFloorQueryMask);
    // Finding nothing means there is no floor to stand on, so the spot is refused. Otherwise all
    // shapes found must be plain ones: floor alone is free, floor plus a lying item is not.
    if (shapes.empty()) return false;
    for (Collider* c : shapes) {
        GameObject* o = c->gameObject();
        const bool free = o->CompareTag("Untagged") ||
                          (GameSettings::EnableItemsOnGround && o->CompareTag("GroundDestroyer"));
        if (!free) return false;
    }
    return true;
}

// Needs an item in the hands, which PlayerAction checks before calling.
void PlayerController::PutDown(PlayerItemTrigger& T) {
    GameObject* item = HoldingItem;
    ItemInfo* info = item->GetComponent<ItemInfo>();
    AudioManager::PlaySound(IsBottle(info) ? SOUNDTYPE::LayDownBottle : SOUNDTYPE::LayDownItem);
    item->transform()->set_position(GridSpot(T.transform()->position()) + Vector3{0, 0, 0.32f});
    if (auto* box = item->GetComponent<BoxCollider>()) box->set_enabled(true);
    HoldingItem = nullptr;
    SyncCarriedLayer();
    // Keeps ObjectInteraction, which may follow in the same press, from handing out a flask or
    // chest item to the hands just emptied.
    _hasDoneActionThisFrame = true;
}

Vector3 PlayerController::GridSpot(const Vector3& p) {
    // Halves go to the even neighbour.
    return {std::nearbyint(p.x), std::nearbyint(p.y), std::nearbyint(p.z)};
}

void PlayerController::MarkStationBySkin(ObjectController& S) const {
    // Both marks are cleared first, so a station does not keep the skill of the player who used it
    // before. This has to happen before the station is activated, so that it finds the marks of
    // the player now using it.
    S.IsInfluencedBySkill = false;
    S.IsInfluencedBySkill2 = false;
    const OBJECTTYPE type = S.ObjectType;
    const bool standPart = type == OBJECTTYPE::BrewingStandWaterTank ||
                           type == OBJECTTYPE::BrewingStandDustTank ||
                           type == OBJECTTYPE::BrewingStandFlaskHolder;
    switch (Skin()) {
        case 2:
            if (standPart) S.IsInfluencedBySkill = true;
            break;
        case 3:
            if (type == OBJECTTYPE::MortarAndPestle) S.IsInfluencedBySkill = true;
            break;
        case 4:
            if (type == OBJECTTYPE::Plant) S.IsInfluencedBySkill = true;
            break;
        case 5:
            if (type == OBJECTTYPE::Furnace || type == OBJECTTYPE::ColorInverter) {
                S.IsInfluencedBySkill = true;
            }
            break;
        case 10:
            if (standPart) S.IsInfluencedBySkill2 = true;
            break;
        default:
            break;
    }
}

void PlayerController::UseOnStation(ObjectController& S) {
    ItemInfo* H = HoldingItem ? HoldingItem->GetComponent<ItemInfo>() : nullptr;
    if (!H) return;
    const OBJECTTYPE type = S.ObjectType;
    const bool keepsWater = Skin() == 6;
    auto is = [&](ITEMTYPE t) { return H->ItemType == t; };
    // Reads HoldingItem when called, not when defined, so the station is given whatever UseItem
    // has left in the hands.
    auto activate = [&] { S.ActivateObject(this, HoldingItem.get()); };
    // The rules are checked one after another against the item as it is by then.
    if (is(ITEMTYPE::BucketFull) && type == OBJECTTYPE::Plant && !S.IsProcessing) {
        // Skin 6 skips UseItem here and at the water tank, so the bucket stays full and can be
        // poured again.
        if (!keepsWater) H->UseItem();
        activate();
        TutorialManager::HideSoftTutorial(2);
    }
    if (is(ITEMTYPE::BucketEmpty) && type == OBJECTTYPE::Well) {
        H->UseItem();
        activate();
        TutorialManager::HideSoftTutorial(1);
        TutorialManager::ShowSoftTutorial(2);
    }
    if (auto* can = HoldingItem->GetComponent<WateringCanController>();
        can && type == OBJECTTYPE::Well) {
        activate();
        can->UsesLeft = can->UsesMax;
    }
    // Both buckets are refused here and at the chest, so they cannot be thrown or stored away.
    if (!is(ITEMTYPE::BucketFull) && !is(ITEMTYPE::BucketEmpty) && type == OBJECTTYPE::Trash) {
        H->UseItem();
        activate();
    }
    // Using the item can empty the hands, so this is asked again before the later rules go on.
    if (!HoldingItem) return;
    if (is(ITEMTYPE::BucketFull) && type == OBJECTTYPE::BrewingStandWaterTank &&
        !Flag(S.ObjectBools, 0)) {
        if (!keepsWater) H->UseItem();
        activate();
    }
    if (is(ITEMTYPE::Dust) && type == OBJECTTYPE::BrewingStandDustTank && !Flag(S.ObjectBools, 1)) {
        H->UseItem();
        activate();
    }
    if (!HoldingItem) return;
    if (is(ITEMTYPE::FlaskEmpty) && type == OBJECTTYPE::BrewingStandFlaskHolder &&
        !Flag(S.ObjectBools, 2)) {
        H->UseItem();
        activate();
    }
    if (!HoldingItem) return;
    if (!is(ITEMTYPE::BucketFull) && !is(ITEMTYPE::BucketEmpty) && type == OBJECTTYPE::Chest &&
        !Flag(S.ObjectBools, 0)) {
        H->UseItem();
        activate();
    }
}

void PlayerController::UseOnItem(ItemInfo& I) {
    ItemInfo* H = HoldingItem ? HoldingItem->GetComponent<ItemInfo>() : nullptr;
    if (!H || H == &I) return;
    if ((H->ItemType == ITEMTYPE::Dust && I.ItemType == ITEMTYPE::Dust) ||
        (H->ItemType == ITEMTYPE::Potion && I.ItemType == ITEMTYPE::Potion)) {
        // Both colours are read before either item is used, so that both calls get the same pair
        // in the same order, held item first, even if the first call changes a colour.
        const ColorType a = H->ItemColorType;
        const ColorType b = I.ItemColorType;
        H->UseItem(a, b);
        I.UseItem(a, b);
        AudioManager::PlaySound(H->ItemType == ITEMTYPE::Dust ? SOUNDTYPE::SpawnItem
                                                              : SOUNDTYPE::Bubble1);
    } else if (H->ItemType == ITEMTYPE::Coal && I.ItemType == ITEMTYPE::Potion) {
        I.SetColorType(ColorType::Black);
        GameObject* coal = HoldingItem;
        // The hands let go before the coal is destroyed, so HoldingItem is not left pointing at
        // it.
        HoldingItem = nullptr;
        coal->SetActive(false);
        Destroy(coal);
        AudioManager::PlaySound(SOUNDTYPE::Bubble3);
    }
}

void PlayerController::ObjectInteraction(PlayerItemTrigger& T) {
    // The caller has checked that the trigger has a target; it is used here without another test.
    GameObject* target = T.TriggerTarget;
    ObjectController* S = target->GetComponent<ObjectController>();
    if (S) MarkStationBySkin(*S);
    // The checks go from station to item to NPC, and the first match wins: something that is both
    // a station and an item is treated as a station. An NPC reacts only to a player who holds
    // something.
    if (HoldingItem) {
        if (S) {
            UseOnStation(*S);
        } else if (ItemInfo* I = target->GetComponent<ItemInfo>()) {
            UseOnItem(*I);
        } else if (target->CompareTag("NPC")) {
            if (auto* enemy = target->GetComponentInParent<NPCController>()) {
                enemy->PlayerAttack(*this);
            }
        }
    }
    // Empty hands: a flask from the box, or the item out of a chest; not in the press that
    // just put an item down.
    if (!HoldingItem && S && !_hasDoneActionThisFrame) {
        if (S->ObjectType == OBJECTTYPE::FlaskBox ||
            (S->ObjectType == OBJECTTYPE::Chest && Flag(S->ObjectBools, 0))) {
            S->ActivateObject(this, nullptr);
        }
    }
}
