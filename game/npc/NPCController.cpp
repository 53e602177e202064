/*
 * Moves, animates and ends one enemy, and settles what happens when it touches a player or an
 * item. Start launches coroutines for idling, wandering, appearing and lifetime; FixedUpdate then
 * steps along MoveState, which wandering and collisions rewrite. Theft, a ghost's touch, a
 * player's hit and an expired lifetime lead to Despawn, whose LeaveSequence destroys the object.
 * The coroutines share flags: isDespawning blocks new touches and stops the appearing animation
 * from restoring speed, _walking keeps walk cycles from overlapping, and _defeated stops a second
 * hit. HoldingItem links theft, carrying, dropping and leaving, so it must be cleared before
 * leaving if the loot is to survive.
 */
#include "game/npc/NPCController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/DumpWriter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ColorManager.h"
#include "game/core/SaveFileManager.h"
#include "game/npc/NPCSpawnManager.h"
#include "game/presentation/AudioManager.h"
#include "game/shopfloor/FloorLayers.h"
#include "game/shopfloor/ItemInfo.h"
#include "game/shopfloor/PlayerController.h"
#include "game/shopfloor/PlayerItemTrigger.h"
#include "game/shopfloor/ShopFloorTags.h"

using namespace engine;

namespace {
constexpr float kIdleFrameTime = 0.25f;
constexpr float kWalkFrameTime = 0.07f;
constexpr float kCarrySpeed = 10.0f;
// Seconds between a theft and the start of the thief's exit, which is the time players have to hit
// it and get the item back.
constexpr float kStealLeaveDelay = 5.0f;
constexpr float kSlowed = 0.1f;

bool Stealable(ITEMTYPE t) {
    return t == ITEMTYPE::Potion || t == ITEMTYPE::Dust || t == ITEMTYPE::Candy;
}

// The tag is tested on the touched object itself, while the controller is looked up through its
// parents. An untagged object gives null even if it hangs below a player, so callers test the
// result.
PlayerController* PlayerOf(GameObject* go) {
    if (go == nullptr || !go->CompareTag(ShopFloorTags::Player)) return nullptr;
    return go->GetComponentInParent<PlayerController>();
}

Vector3 Direction(int dir) {
    switch (dir) {
        case 1:
            return Vector3::left();
        case 2:
            return Vector3::forward();
        case 3:
            return Vector3::right();
        case 4:
            return Vector3::back();
        default:
            return Vector3::zero();
    }
}

void SetAlpha(SpriteRenderer* view, float a) {
    if (view) view->color.a = a;
}

// Whole units on each axis, halves to the even neighbour.
Vector3 RoundToCell(const Vector3& p) {
    // In the default rounding mode 2.4 gives 2, 2.5 gives 2 and 3.5 gives 4.
    return {std::nearbyint(p.x), std::nearbyint(p.y), std::nearbyint(p.z)};
}

// Lets go of an item that a player still holds or a trigger still targets.
void ReleaseFromHolders(GameObject& item) {
    for (PlayerController* player : FindObjectsOfType<PlayerController>(true)) {
        if (player->HoldingItem.get() == &item) player->HoldingItem = nullptr;
    }
    for (PlayerItemTrigger* trigger : FindObjectsOfType<PlayerItemTrigger>(true)) {
        if (trigger->TriggerTarget.get() == &item) trigger->TriggerTarget = nullptr;
    }
}

// Off: nothing feels the item (a thief carries it). On: it lies on the floor again, with its box
// on and the hands' sense off.
void SwitchItemCollision(GameObject& item, bool on) {
    for (BoxCollider* box : item.GetComponents<BoxCollider>()) {
        // Both the trigger flag and the name must match. The sense box ends up disabled whichever
        // way the switch goes, so switching on wakes just the other boxes.
        const bool sense = box->isTrigger && box->name == "CarrySense";
        box->set_enabled(on && !sense);
    }
    if (on) FloorLayers::SetLayerRecursively(&item, FloorLayers::Item);
}
}  // namespace

GameObject* NPCController::CharacterObject() const {
    if (GameObject* c = Character.get()) return c;
    return gameObject();
}

// The result indexes RandomSpriteColors, so these cases must stay in the same order as that list.
// PlayerAttack compares the tint found there with the slime's present colour.
int NPCController::SlimeColorIndex(ColorType dust) {
    switch (dust) {
        case ColorType::Yellow:
            return 0;
        case ColorType::Blue:
            return 1;
        case ColorType::Red:
            return 2;
        case ColorType::Orange:
            return 3;
        case ColorType::Green:
            return 4;
        case ColorType::Purple:
            return 5;
        default:
            return -1;
    }
}

bool NPCController::IsImmune(const PlayerController& player) {
    static constexpr SAVECONSTS kSkinSlots[] = {
        SAVECONSTS::PRESET_SKIN_PLAYER_1, SAVECONSTS::PRESET_SKIN_PLAYER_2,
        SAVECONSTS::PRESET_SKIN_PLAYER_3, SAVECONSTS::PRESET_SKIN_PLAYER_4};
    // The index picks a slot from the four-entry table above, so a player outside 0 to 3 is turned
    // away before the lookup and counts as not immune.
    if (player.PlayerIndex < 0 || player.PlayerIndex > 3) return false;
    return SaveFileManager::GetIntAtIndex(kSkinSlots[player.PlayerIndex]) == 8;
}

bool NPCController::BrannockSkillCheck(const PlayerController& player) const {
    return IsImmune(player);
}

void NPCController::Awake() {
    // A sprite that is already assigned is kept; the search just fills a gap. Start and the
    // animations read this reference later.
    if (!CharacterSprite)
        CharacterSprite = CharacterObject()->GetComponentInChildren<SpriteRenderer>();
}

void NPCController::Start() {
    StartCoroutine(IdleAnimation(kIdleFrameTime));
    if (!RandomSpriteColors.empty()) {
        if (SpriteRenderer* view = CharacterSprite.get()) {
            // Only a pure white sprite gets a random tint. A colour set beforehand, such as the
            // one ForceSpawning passes on from a beaten elite slime, is kept.
            if (view->color == Color::white()) {
                view->color = RandomSpriteColors[static_cast<size_t>(
                    Random::Range(0, static_cast<int>(RandomSpriteColors.size())))];
            }
            if (ParticleSystem* p = WalkParticles.get()) p->startColor = view->color;
            if (ParticleSystem* p = SpawnParticles.get()) p->startColor = view->color;
        }
    }
    if (Type == NPCType::Thief || Type == NPCType::Default)
        StartCoroutine(RandomDirection(MoveRandomTimeIntervall));
    // This has to follow the tinting, because AppearAnimation stores the sprite's colour and puts
    // that stored colour back once the enemy becomes visible.
    Spawn();
    StartCoroutine(LifeTimeRoutine());
}

void NPCController::Spawn() {
    StartCoroutine(AppearAnimation());
}

void NPCController::Despawn(float delay) {
    StartCoroutine(LeaveSequence(delay));
}

void NPCController::MoveCharacter(int state) {
    MoveInDirection(state);
}

void NPCController::MoveInDirection(int dir) {
    const Vector3 d = Direction(dir);
    // Standing still, or a direction outside 1 to 4, ends here, so no walk cycle starts and the
    // facing stays as it was.
    if (d == Vector3::zero()) return;
    GameObject* character = CharacterObject();
    Transform* t = character->transform();
    if (dir == 1 || dir == 3) {
        Vector3 s = t->localScale();
        // Facing is the sign of the x scale, which is set to exactly 1 or -1 whatever it was
        // before. Steps forward and back keep the last facing.
        s.x = dir == 1 ? -1.0f : 1.0f;
        t->set_localScale(s);
    }
    const Vector3 from = t->position();
    // The step length is a tenth of the speed, held between 0 and 1 unit per call. Speed 1 moves
    // 0.1 and speed 3 moves 0.3, while anything from 10 upwards moves 1.
    const Vector3 to = from + d * Mathf::Clamp01(MovementSpeed * 0.1f);
    if (Rigidbody* body = character->GetComponent<Rigidbody>()) {
        body->MovePosition(to);
    } else {
        t->set_position(to);
    }
    // This runs on every fixed step, so the flag is what keeps a new cycle from starting on top of
    // one still playing.
    if (!_walking) StartCoroutine(WalkAnimation());
}

void NPCController::FixedUpdate() {
    MoveInDirection(MoveState);
}

void NPCController::Update() {
    GameObject* item = HoldingItem.get();
    Transform* slot = HoldingItemSlot.get();
    if (item == nullptr || slot == nullptr) return;
    Transform* t = item->transform();
    // The stolen item is not parented to the thief but glides towards the slot at 10 units a
    // second, so a frame of 0.02 s brings it at most 0.2 closer. It stops following as soon as
    // HoldingItem is cleared.
    t->set_position(
        Vector3::MoveTowards(t->position(), slot->position(), kCarrySpeed * Time::deltaTime()));
}

Routine NPCController::WalkAnimation() {
    _walking = true;
    if (ParticleSystem* p = WalkParticles.get()) p->Play();
    // One cycle takes 4 x 0.07 = 0.28 s. An enemy still moving at its end gets the next cycle from
    // MoveInDirection; one that has stopped returns to frame 0 and its particles stop.
    static constexpr int kFrames[] = {1, 2, 3, 2};
    for (int frame : kFrames) {
        ShowFrame(frame);
        co_await WaitForSeconds{kWalkFrameTime};
    }
    if (MoveState == 0) {
        ShowFrame(0);
        if (ParticleSystem* p = WalkParticles.get()) p->Stop();
    }
    _walking = false;
}

Routine NPCController::IdleAnimation(float frameTime) {
    while (Idle) {
        if (MoveState == 0 && !_walking) {
            ShowFrame(0);
            co_await WaitForSeconds{frameTime};
            // The enemy may have started to walk during the wait, so the test is repeated;
            // otherwise an idle frame would overwrite a walking one.
            if (MoveState == 0 && !_walking) ShowFrame(1);
            co_await WaitForSeconds{frameTime};
        }
        // This wait stands outside the condition on purpose. While the enemy walks it is the only
        // pause in the loop, and without it the loop would spin without giving control back.
        co_await NextFrame{};
    }
}

void NPCController::ShowFrame(int frame) {
    // An index beyond the end of a list leaves that sprite unchanged, and a negative one becomes a
    // huge unsigned value and is ignored the same way. The two lists are checked separately, so
    // the outline may have fewer frames.
    const auto index = static_cast<size_t>(frame);
    if (SpriteRenderer* view = CharacterSprite.get()) {
        if (index < CharacterSprites.size()) view->sprite = CharacterSprites[index];
    }
    if (SpriteRenderer* outline = OutlineSprite.get()) {
        if (index < OutlineSprites.size()) outline->sprite = OutlineSprites[index];
    }
}

Routine NPCController::RandomDirection(float interval) {
    while (MoveRandom) {
        MoveState = Random::Range(0, 4);
        co_await WaitForSeconds{interval};
    }
}

Routine NPCController::LifeTimeRoutine() {
    co_await WaitForSeconds{LifeTime};
    // LifeTime is read again after the wait, so setting it to 0 in the meantime keeps the enemy on
    // the floor.
    if (LifeTime != 0.0f) Despawn(0.0f);
}

Routine NPCController::AppearAnimation() {
    // Speed and colour are saved before they are cleared, and the enemy stands still and invisible
    // until they come back. A slime regains its speed after about 0.1 + 0.45 + 0.5 + 1.0 = 2.05 s,
    // the other types after 1.5 s.
    _speedBeforeSpawn = MovementSpeed;
    SpriteRenderer* view = CharacterSprite.get();
    _colorBeforeSpawn = view ? view->color : Color::white();
    SetAlpha(view, 0.0f);
    SetAlpha(OutlineSprite.get(), 0.0f);
    MovementSpeed = 0.0f;
    if (ParticleSystem* p = SpawnParticles.get()) p->Play();
    auto restoreColor = [this] {
        if (SpriteRenderer* v = CharacterSprite.get()) v->color = _colorBeforeSpawn;
        SetAlpha(OutlineSprite.get(), 1.0f);
    };
    if (Type == NPCType::Slime) {
        co_await WaitForSeconds{0.1f};
        AudioManager::PlaySound(SOUNDTYPE::SlimeSpawn);
        if (Random::value() < 0.5f) {
            Transform* t = CharacterObject()->transform();
            Vector3 s = t->localScale();
            s.x = -s.x;
            t->set_localScale(s);
        }
        Transform* sprite = SpriteTransform();
        auto setWidth = [sprite](float w) {
            if (sprite == nullptr) return;
            sprite->set_localScale({w, sprite->localScale().y, 1.0f});
        };
        float width = 0.1f;
        setWidth(width);
        bool first = true;
        // The width grows from 0.1 to 1.0 in nine steps of 0.05 s. The small margin absorbs float
        // rounding, so a sum just below 1 does not cost a tenth step.
        while (width < 1.0f - 1e-4f) {
            co_await WaitForSeconds{0.05f};
            width = std::min(1.0f, width + 0.1f);
            setWidth(width);
            if (first) {
                first = false;
                restoreColor();
                // Set at the first widening step, about 0.15 s after the start. Until then
                // SlimeEnter may still remove the slime for overlapping an item or another slime.
                isSpawnedSuccessfully = true;
            }
        }
        setWidth(1.0f);
        co_await WaitForSeconds{0.5f};
        restoreColor();
        co_await WaitForSeconds{1.0f};
        // An enemy that began to leave while still appearing must stay at speed 0, so the saved
        // speed is not put back.
        if (!isDespawning) MovementSpeed = _speedBeforeSpawn;
        co_return;
    }
    if (Type == NPCType::Thief) AudioManager::PlaySound(SOUNDTYPE::SpawnThief);
    if (Type == NPCType::Ghost) AudioManager::PlaySound(SOUNDTYPE::Ghost);
    co_await WaitForSeconds{0.5f};
    restoreColor();
    isSpawnedSuccessfully = true;
    co_await WaitForSeconds{1.0f};
    if (!isDespawning) MovementSpeed = _speedBeforeSpawn;
}

Transform* NPCController::SpriteTransform() const {
    if (SpriteRenderer* view = CharacterSprite.get()) return view->transform();
    return nullptr;
}

Routine NPCController::LeaveSequence(float delay) {
    // Set before the delay, so a thief waiting to leave with its loot still walks but takes
    // nothing more.
    isDespawning = true;
    co_await WaitForSeconds{delay};
    SwitchCollision(false);
    if (GameObject* item = HoldingItem.get()) {
        // Players and triggers drop their references before the item is destroyed along with the
        // thief. An item already let go by ReleaseItem is no longer in HoldingItem and survives.
        ReleaseFromHolders(*item);
        Destroy(item);
    }
    HoldingItem = nullptr;
    MovementSpeed = 0.0f;
    if (ParticleSystem* p = SpawnParticles.get()) p->Play();
    if (Type == NPCType::Slime) {
        // Players still inside the slime get their speed back here instead of through
        // OnTriggerExit, since the colliders are already off.
        ReleaseSlowedPlayers();
        AudioManager::PlaySound(SOUNDTYPE::SlimeDespawn);
        if (Transform* sprite = SpriteTransform()) {
            float width = sprite->localScale().x;
            // The sprite shrinks by 0.1 every 0.05 s, so from full width it takes nine steps to
            // reach 0.1 and is then set to 0. The margin keeps rounding from adding another step.
            while (width > 0.1f + 1e-4f) {
                width -= 0.1f;
                sprite->set_localScale({width, sprite->localScale().y, 1.0f});
                co_await WaitForSeconds{0.05f};
            }
            sprite->set_localScale({0.0f, sprite->localScale().y, 1.0f});
        }
    } else if (Type == NPCType::Thief) {
        AudioManager::PlaySound(SOUNDTYPE::DespawnThief);
    }
    co_await WaitForSeconds{0.5f};
    SetAlpha(CharacterSprite.get(), 0.0f);
    SetAlpha(OutlineSprite.get(), 0.0f);
    co_await WaitForSeconds{1.0f};
    Destroy(gameObject());
}

void NPCController::SwitchCollision(bool on) {
    for (Collider* c : gameObject()->GetComponentsInChildren<Collider>(true)) c->set_enabled(on);
}

void NPCController::ReleaseSlowedPlayers() {
    for (const Ref<PlayerController>& p : InfluencedPlayerControllersList) {
        if (PlayerController* player = p.get()) player->MovementMultiply = 1.0f;
    }
    InfluencedPlayerControllersList.clear();
}

void NPCController::ReleaseItem(bool DestroyOnRelease) {
    GameObject* item = HoldingItem.get();
    if (item == nullptr) return;
    if (ItemInfo* info = item->GetComponent<ItemInfo>()) info->canBeDestroyed = DestroyOnRelease;
    if (item->transform()->parent()) item->transform()->SetParent(nullptr, true);
    SwitchItemCollision(*item, true);
    // The item lands on the thief's rounded position: a thief at (2.4, 0, -1.6) leaves it at (2,
    // 0, -2). Clearing HoldingItem afterwards stops Update from pulling it back to the slot and
    // LeaveSequence from destroying it.
    item->transform()->set_position(RoundToCell(CharacterObject()->transform()->position()));
    HoldingItem = nullptr;
}

// Calls the spawner directly, past its timer, using its first template and first place. Both lists
// are tested for being empty before element 0 is read.
void NPCController::SpawnAfterKill() {
    if (Type != NPCType::Slime || !elite) return;
    NPCSpawnManager* spawner = spawnerAfterKill.get();
    if (spawner == nullptr) return;
    if (spawner->Templates.empty() || spawner->SpawnPositions.empty() ||
        !spawner->SpawnPositions[0]) {
        Debug::LogWarning(name + ": the successor spawner has no template or place");
        return;
    }
    const SpriteRenderer* view = CharacterSprite.get();
    spawner->ForceSpawning(spawner->Templates[0], spawner->SpawnPositions[0]->position(),
                           view ? view->color : Color::white(), false);
}

// Collisions: a thief robs a player; any enemy turns aside when it bumps into something.
void NPCController::OnCollisionEnter(const Collision& collision) {
    if (Type == NPCType::Thief) {
        if (PlayerController* player = PlayerOf(collision.gameObject)) TouchPlayer(*player);
    }
    if (AvoidObstacles) TurnAside();
}

void NPCController::OnCollisionStay(const Collision&) {
    TurnAside();
}

// Turns a quarter to one side, picked at random: an enemy going forward or back goes left or
// right, and the other way round. OnCollisionStay calls this again while contact lasts, so a
// blocked enemy tries another way once the 0.1 s cooldown ends.
void NPCController::TurnAside() {
    if (isAvoiding) return;
    const bool pickFirst = Random::value() < 0.5f;
    switch (MoveState) {
        case 2:
        case 4:
            MoveState = pickFirst ? 1 : 3;
            break;
        case 1:
        case 3:
            MoveState = pickFirst ? 2 : 4;
            break;
        default:
            return;  // a standing enemy keeps standing
    }
    StartCoroutine(AvoidCooldown());
}

Routine NPCController::AvoidCooldown() {
    isAvoiding = true;
    co_await WaitForSeconds{0.1f};
    isAvoiding = false;
}

// A thief takes one item and no more, and none once it is leaving. All tests come before the first
// change, so a refused theft leaves both the player and the item as they were.
void NPCController::TouchPlayer(PlayerController& player) {
    if (HoldingItem || isDespawning) return;
    GameObject* held = player.HoldingItem.get();
    if (held == nullptr) return;
    ItemInfo* info = held->GetComponent<ItemInfo>();
    if (info == nullptr || !Stealable(info->ItemType) || BrannockSkillCheck(player)) return;
    ReleaseFromHolders(*held);
    SwitchItemCollision(*held, false);
    HoldingItem = held;
    AudioManager::PlaySound(SOUNDTYPE::HoldItem);
    AudioManager::PlaySound(SOUNDTYPE::StealThief);
    Despawn(kStealLeaveDelay);
}

void NPCController::TouchItem(GameObject& item) {
    if (HoldingItem || isDespawning || item.IsPendingDestroy()) return;
    ItemInfo* info = item.GetComponent<ItemInfo>();
    if (info == nullptr || !Stealable(info->ItemType)) return;
    // What a skin-8 player carries cannot be taken, however it comes near.
    for (PlayerController* player : FindObjectsOfType<PlayerController>()) {
        if (player->HoldingItem.get() == &item && BrannockSkillCheck(*player)) return;
    }
    // The item may still be in a player's hands or targeted by a trigger: let go of it first.
    ReleaseFromHolders(item);
    AudioManager::PlaySound(SOUNDTYPE::StealThief);
    SwitchItemCollision(item, false);
    HoldingItem = &item;
    Despawn(kStealLeaveDelay);
}

// An immune player keeps the item and is not cursed, yet the ghost is used up all the same. A
// player who is already cursed still loses the item but is not cursed again.
void NPCController::GhostTouch(PlayerController& player) {
    const bool immune = BrannockSkillCheck(player);
    if (GameObject* held = player.HoldingItem.get(); held && !immune) {
        player.HoldingItem = nullptr;
        AudioManager::PlaySound(SOUNDTYPE::LayDownItem);
        SwitchItemCollision(*held, true);
    }
    if (!player.CursedByGhost && !immune) player.CursePlayer();
    AudioManager::PlaySound(SOUNDTYPE::DespawnThief);
    Despawn(0.0f);
}

void NPCController::OnTriggerEnter(Collider* other) {
    if (other == nullptr || isDespawning) return;
    GameObject* go = other->gameObject();
    switch (Type) {
        case NPCType::Thief:
            if (go->CompareTag(ShopFloorTags::Item)) TouchItem(*go);
            break;
        case NPCType::Ghost:
            if (PlayerController* player = PlayerOf(go)) GhostTouch(*player);
            break;
        case NPCType::Slime:
            SlimeEnter(*other);
            break;
        default:
            break;
    }
}

void NPCController::SlimeEnter(Collider& other) {
    GameObject* go = other.gameObject();
    if (!isSpawnedSuccessfully) {
        // A slime made on top of an item or another slime gives up before it is seen.
        const NPCController* otherEnemy = go->GetComponentInParent<NPCController>();
        const bool otherSlime =
            otherEnemy && otherEnemy != this && otherEnemy->Type == NPCType::Slime;
        if (go->CompareTag(ShopFloorTags::Item) || otherSlime) {
            SwitchCollision(false);
            ReleaseSlowedPlayers();
            // Stopping the coroutines ends AppearAnimation at once, and the object goes without
            // LeaveSequence, so there is no leaving sound or fade.
            StopAllCoroutines();
            Destroy(gameObject());
            return;
        }
    }
    if (PlayerController* player = PlayerOf(go)) {
        AudioManager::PlaySound(SOUNDTYPE::SlimeEnter, false, "SlimeEnter", 0.5f);
        if (!BrannockSkillCheck(*player)) {
            player->MovementMultiply = kSlowed;
            Ref<PlayerController> ref = player;
            // Each slowed player is listed once, however often it enters. ReleaseSlowedPlayers
            // walks this list to undo the slowing when the slime goes.
            if (std::find(InfluencedPlayerControllersList.begin(),
                          InfluencedPlayerControllersList.end(),
                          ref) == InfluencedPlayerControllersList.end())
                InfluencedPlayerControllersList.push_back(ref);
        }
    }
}

void NPCController::OnTriggerExit(Collider* other) {
    // There is no test for leaving here, so a player who walks out of a departing slime still gets
    // normal speed back.
    if (other == nullptr || Type != NPCType::Slime) return;
    GameObject* go = other->gameObject();
    if (PlayerController* player = PlayerOf(go)) {
        AudioManager::PlaySound(SOUNDTYPE::SlimeExit, false, "SlimeExit", 0.5f);
        player->MovementMultiply = 1.0f;
        std::erase_if(InfluencedPlayerControllersList,
                      [player](const Ref<PlayerController>& p) { return p.get() == player || !p; });
    } else if (go->CompareTag(ShopFloorTags::Item) && !isDespawning) {
        // The isDespawning test above matters: without it, an item moving away could switch a
        // departing slime's colliders on again.
        SwitchCollision(true);
    }
}

// Returns false without changing anything when the item does not suit the enemy, so dust of the
// wrong colour stays in the player's hands.
bool NPCController::PlayerAttack(PlayerController& player) {
    GameObject* held = player.HoldingItem.get();
    // A thief on its way out with its loot can still be chased; a defeated enemy cannot.
    if (held == nullptr || _defeated) return false;
    ItemInfo* item = held->GetComponent<ItemInfo>();
    if (item == nullptr) return false;
    auto defeatEffect = [this]() -> ParticleSystem* {
        for (const auto& p : OtherParticles)
            if (ParticleSystem* ps = p.get()) return ps;
        return nullptr;
    };
    if (Type == NPCType::Slime && item->ItemType == ITEMTYPE::Dust) {
        const int index = SlimeColorIndex(item->ItemColorType);
        if (index < 0 || index >= static_cast<int>(RandomSpriteColors.size())) return false;
        const SpriteRenderer* view = CharacterSprite.get();
        if (view == nullptr) return false;
        const Color want = RandomSpriteColors[static_cast<size_t>(index)];
        const Color have = view->color;
        const float d =
            (want.r - have.r) * (want.r - have.r) + (want.g - have.g) * (want.g - have.g) +
            (want.b - have.b) * (want.b - have.b) + (want.a - have.a) * (want.a - have.a);
        // The squared distance covers alpha as well, so a slime still at alpha 0 does not match a
        // tint with alpha 1. The tolerance only forgives rounding: one channel off by 0.001
        // already gives 0.000001 and is refused.
        if (d >= 1e-10f) return false;
        _defeated = true;
        SwitchCollision(false);
        player.HoldingItem = nullptr;
        ReleaseFromHolders(*held);
        Destroy(held);
        if (ParticleSystem* fx = defeatEffect()) {
            fx->startColor = ColorManager::ColorTypeToColor(item->ItemColorType);
            fx->gameObject()->SetActive(true);
            fx->Play();
        }
        AudioManager::PlaySound(SOUNDTYPE::FleeThief);
        MovementSpeed = 0.0f;
        ReleaseItem(false);
        Despawn(0.1f);
        SpawnAfterKill();
        return true;
    }
    if (Type == NPCType::Thief && item->ItemType == ITEMTYPE::BucketFull) {
        // The bucket is not used up through UseItem when the player's skin is 6; the thief is
        // beaten either way.
        if (player.Skin() != 6) item->UseItem();
        _defeated = true;
        SwitchCollision(false);
        if (ParticleSystem* fx = defeatEffect()) {
            fx->gameObject()->SetActive(true);
            fx->Play();
        }
        AudioManager::PlaySound(SOUNDTYPE::Plant);
        MovementSpeed = 0.0f;
        // The loot must be dropped before the exit begins, because LeaveSequence destroys whatever
        // HoldingItem still refers to.
        ReleaseItem(false);
        Despawn(0.1f);
        return true;
    }
    return false;
}

void NPCController::DumpFields(DumpWriter& out) const {
    out.Field("type", static_cast<int>(Type));
    out.Field("elite", elite);
    out.Field("moveState", MoveState);
    out.Field("movementSpeed", MovementSpeed);
    const GameObject* item = HoldingItem.get();
    // An enemy that carries nothing reports an empty name.
    out.Field("holding", item ? std::string_view(item->name) : std::string_view());
    out.Field("despawning", isDespawning);
    out.Field("slowedPlayers", static_cast<int>(InfluencedPlayerControllersList.size()));
}
