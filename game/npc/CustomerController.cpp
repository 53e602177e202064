/*
 * Runs a customer's visit as a state machine. Enabling the object starts the Visit coroutine,
 * which resets the customer and then lets Update step it from Spawn to the counter and, after the
 * wait, through Pay and Leave to Despawn, where the object switches itself off. Wait has two ways
 * out, both setting Pay: WaitingTimer runs out, or a trigger callback brings a matching potion to
 * ReceiveItem. Wishes are rolled one ahead: CreateWish takes over NextItemWishColorType and rolls
 * its successor, whose colour the crystal sphere shows.
 */
#include "game/npc/CustomerController.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/core/DumpWriter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/core/ColorManager.h"
#include "game/core/SaveFileManager.h"
#include "game/npc/CustomerManager.h"
#include "game/npc/CustomerStage.h"
#include "game/npc/SpriteAnimator.h"
#include "game/presentation/AudioManager.h"
#include "game/round/GamePlayManager.h"
#include "game/round/MoneyPopup.h"
#include "game/round/StoryManager.h"
#include "game/round/VersusManager.h"
#include "game/shopfloor/ColorGlyphSetting.h"
#include "game/shopfloor/ItemInfo.h"
#include "game/shopfloor/PlayerController.h"
#include "game/shopfloor/PlayerItemTrigger.h"
#include "game/shopfloor/ShopFloorTags.h"

using namespace engine;

namespace {
constexpr float kWalkSpeed = 1.0f;
// Compared with a squared distance, so this means within 0.00001 units.
constexpr float kArrived = 1e-10f;
// WaitedTime counts these ticks of a tenth of a second, while WaitTime is in seconds; hence the
// factor 10 wherever the two meet.
constexpr float kTick = 0.1f;
const Color kTimerRed{1.0f, 0.0f, 0.0f, 1.0f};
const Color kBubbleGold{1.0f, 0.8627451f, 0.0f, 1.0f};
// A red candy re-rolls the wish until its colour changes; a pool of one colour never changes.
constexpr int kMaxRedCandyRolls = 64;
// A look that some player wears is rolled again, but not for ever.
constexpr int kMaxLookRolls = 32;

void SetActive(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
}

// Waits until game time reaches `until`: a run of short waits keeps to the clock.
Routine WaitUntil(double until) {
    while (Time::timeAsDouble() + 1e-6 < until) co_await NextFrame{};
}
}  // namespace

// Apart from white and black, the price follows from the colour's position in the pool: positions
// 3 to 5 pay 12, positions 0 to 2 pay 10. The later positions are searched first, so a colour
// found in both ranges pays 12. A colour in neither gives 0.
int CustomerController::BasePrice(ColorType wish, const std::vector<ColorType>& pool) {
    if (wish == ColorType::White) return 25;
    if (wish == ColorType::Black) return 15;
    if (pool.size() > 3) {
        for (size_t i = 3; i < pool.size() && i < 6; ++i)
            if (pool[i] == wish) return 12;
    }
    for (size_t i = 0; i < pool.size() && i < 3; ++i)
        if (pool[i] == wish) return 10;
    return 0;
}

// With a bonus of 2, a first wish waits 90 + 24 = 114 seconds and a later one 60 + 24 = 84.
int CustomerController::PatienceSeconds(bool firstWish, int longerStayBonus) {
    return (firstWish ? 90 : 60) + 12 * longerStayBonus;
}

// The colour has to be exactly the wished one, so the score only tells how well the size fits. A
// huge wish takes a Default potion at score 0.5 and single price, and a larger one at score 1 and
// double price. A match that is not taken keeps the default values of Match.
CustomerController::Match CustomerController::MatchPotion(ColorType wish, bool hugeWish,
                                                          ITEMSIZE potionSize, ColorType potion) {
    Match m;
    // A small wish takes only a small potion; a huge wish anything but a small one.
    if (hugeWish == (potionSize == ITEMSIZE::Small)) return m;
    if (potion != wish) return m;
    m.taken = true;
    m.score = 1.0f;
    m.sizeFactor = 1;
    if (hugeWish) {
        if (potionSize == ITEMSIZE::Default) {
            m.score = 0.5f;
        } else {
            m.sizeFactor = 2;
        }
    }
    return m;
}

// The cast cuts off the fraction: 12 for the colour, times 2 for the size, times 1.2 for the candy
// is 28.8 and pays 28.
int CustomerController::Price(int basePrice, int sizeFactor, float candyFactor) {
    return static_cast<int>(static_cast<float>(basePrice) * static_cast<float>(sizeFactor) *
                            candyFactor);
}

// Position and scale go through this object, which is the component's own one when no separate
// Character is set.
GameObject* CustomerController::CharacterObject() const {
    if (GameObject* c = Character.get()) return c;
    return gameObject();
}

void CustomerController::Awake() {
    StartPoint = CharacterObject()->transform()->position();
    // Needed before ColorCrystalSphere below, which does nothing without the gameplay manager.
    FindManagers();
    const int stage = CurrentStage();
    if (PossibleColorTypeWishes.empty()) {
        Debug::LogWarning(name + ": customer has no wish colours");
    } else {
        const int n = static_cast<int>(PossibleColorTypeWishes.size());
        // The first wish comes from pool positions 0 to 2, on stage 2 from 3 to 5. The minimum
        // below keeps a short pool in range: with three colours a roll of 5 takes index 2.
        int r = Random::Range(0, 3);
        if (stage == 2) r = Random::Range(3, 6);
        NextItemWishColorType = PossibleColorTypeWishes[static_cast<size_t>(std::min(r, n - 1))];
    }
    // Stages 4 and 8 open with a fixed colour, whatever was rolled above.
    if (stage == 4) NextItemWishColorType = ColorType::Black;
    if (stage == 8) NextItemWishColorType = ColorType::White;
    ColorCrystalSphere();
}

void CustomerController::OnEnable() {
    StartCoroutine(Visit());
}

Routine CustomerController::Visit() {
    // The state still reads Despawn from the last visit. Without this flag Update would run
    // StepDespawn during the waits below and switch the object off again.
    _visitReady = false;
    if (SpriteAnimator* anim = spriteanimator.get()) anim->ObjectSprites.clear();
    if (SpriteRenderer* view = CharacterSprite.get()) view->sprite = nullptr;
    DestroyHeldItem();
    SetActive(WishBuble, false);
    SetActive(Shadow, false);
    co_await WaitForSeconds{0.01f};
    if (FirstSpawnTime > 0.0f) {
        co_await WaitForSeconds{FirstSpawnTime};
        // The delay holds for one visit; later ones start right after the short wait.
        FirstSpawnTime = 0.0f;
    }
    Init();
}

void CustomerController::Init() {
    PickLook();
    SetActive(WishBuble, false);
    DestroyHeldItem();
    ActualBehaviorState = BEHAVIORSTATES::Spawn;
    const CustomerStage::Options options = CustomerStage::ForStage(CurrentStage());
    DarkPotionsAllowed = options.darkPotions;
    HugeFlasksAllowed = options.hugeFlasks;
    WhitePotionsAllowed = options.whitePotions;
    // This replaces the pool itself, so later rolls and BasePrice work on these three colours,
    // each worth 10.
    if (options.primariesOnly)
        PossibleColorTypeWishes = {ColorType::Red, ColorType::Yellow, ColorType::Blue};
    // Set last, so that Update takes its first step with the look, the Spawn state and the stage's
    // rules in place.
    _visitReady = true;
}

void CustomerController::PickLook() {
    if (AnimationSprites.size() < 2) return;
    // Look r uses the sprites 2r and 2r + 1, so seven sprites give three looks, and SkinCount can
    // lower that further.
    const int looks = std::min(SkinCount, static_cast<int>(AnimationSprites.size() / 2));
    std::vector<std::shared_ptr<Sprite>> worn;
    for (PlayerController* player : FindObjectsOfType<PlayerController>(true)) {
        if (!player->CharacterSprites.empty()) worn.push_back(player->CharacterSprites[0]);
    }
    // Two looks are the same when their first sprites are the same object; the picture's content
    // is not compared.
    auto shared = [&](int r) {
        const auto& first = AnimationSprites[static_cast<size_t>(2 * r)];
        return std::find(worn.begin(), worn.end(), first) != worn.end();
    };
    int r = Random::Range(0, looks);
    // Up to 32 further rolls look for a free look. If the ordered search below finds none either,
    // the last roll stands and the customer looks like a player.
    for (int tries = 0; shared(r) && tries < kMaxLookRolls; ++tries) r = Random::Range(0, looks);
    if (shared(r)) {
        // Rolled too often: take the first free look, if any.
        for (int i = 0; i < looks; ++i) {
            if (!shared(i)) {
                r = i;
                break;
            }
        }
    }
    _look = r;
    if (SpriteAnimator* anim = spriteanimator.get()) {
        anim->ObjectSprites = {AnimationSprites[static_cast<size_t>(2 * r)],
                               AnimationSprites[static_cast<size_t>(2 * r + 1)]};
    }
    if (SpriteRenderer* view = CharacterSprite.get())
        view->sprite = AnimationSprites[static_cast<size_t>(2 * r)];
}

// Wait has no step here, because WaitingTimer and the trigger callbacks end it. The state is read
// once a frame, so each visit step takes at least one frame.
void CustomerController::Update() {
    if (_visitReady) {
        switch (ActualBehaviorState) {
            case BEHAVIORSTATES::Spawn:
                StepSpawn();
                break;
            case BEHAVIORSTATES::GoToDestination:
                StepGoToDestination();
                break;
            case BEHAVIORSTATES::Pay:
                StepPay();
                break;
            case BEHAVIORSTATES::Leave:
                StepLeave();
                break;
            case BEHAVIORSTATES::Despawn:
                StepDespawn();
                break;
            default:
                break;
        }
    }
    // Repeated every frame so that switching the colour glyphs on or off shows on a wish already
    // standing.
    TintWish();
}

// Undoes what the last visit left behind: the zero scale from StepDespawn, and the gold bubble and
// raised price of a yellow candy.
void CustomerController::StepSpawn() {
    LeaveWithoutItem = false;
    CharacterObject()->transform()->set_localScale(Vector3::one());
    AudioManager::PlaySound(SOUNDTYPE::BellRing);
    SetActive(Shadow, true);
    if (Image* bubble = WishBubleSprite.get()) bubble->color = Color::white();
    CandyMoneyModificator = 1.0f;
    ActualBehaviorState = BEHAVIORSTATES::GoToDestination;
}

// Moves one frame's share of the way and tells whether the target is reached. MoveTowards does not
// overshoot, so a long frame ends exactly on the target.
bool CustomerController::MoveCharacterTowards(const Vector3& target) {
    Transform* t = CharacterObject()->transform();
    const Vector3 next =
        Vector3::MoveTowards(t->position(), target, kWalkSpeed * Time::deltaTime());
    t->set_position(next);
    return (next - target).sqrMagnitude() < kArrived;
}

void CustomerController::StepGoToDestination() {
    if (TargetDestinationIndex < 0 ||
        TargetDestinationIndex >= static_cast<int>(DestinationPoints.size()) ||
        !DestinationPoints[static_cast<size_t>(TargetDestinationIndex)]) {
        // Without a usable counter point the customer waits where it stands, so the visit can
        // still be served or time out.
        Debug::LogWarning(name + ": customer has no counter point");
        ActualBehaviorState = BEHAVIORSTATES::Wait;
        StartCoroutine(WaitingTimer());
        CreateWish();
        return;
    }
    const Vector3 target =
        DestinationPoints[static_cast<size_t>(TargetDestinationIndex)]->position();
    if (MoveCharacterTowards(target)) {
        // The timer is started before CreateWish, because that clears firstCustomer, from which
        // the timer works out its patience.
        StartCoroutine(WaitingTimer());
        ActualBehaviorState = BEHAVIORSTATES::Wait;
        CreateWish();
    }
}

void CustomerController::StepPay() {
    if (LeaveWithoutItem) {
        AudioManager::PlaySound(SOUNDTYPE::Fail);
    } else {
        static constexpr SOUNDTYPE kCoins[] = {SOUNDTYPE::Coin1, SOUNDTYPE::Coin2,
                                               SOUNDTYPE::Coin3};
        static constexpr SOUNDTYPE kHappy[] = {SOUNDTYPE::CustomerHappy1,
                                               SOUNDTYPE::CustomerHappy2};
        AudioManager::PlaySound(kCoins[Random::Range(0, 3)]);
        AudioManager::PlaySound(kHappy[Random::Range(0, 2)]);
    }
    // CampareColorResult may still hold an earlier sale's score, so a customer who leaves
    // empty-handed passes 0 instead.
    ShowMood(LeaveWithoutItem ? 0.0f : CampareColorResult);
    ActualBehaviorState = BEHAVIORSTATES::Leave;
    if (!LeaveWithoutItem) CountServedCustomer();
}

void CustomerController::ShowMood(float score) {
    Image* mood = MoodSprite.get();
    if (mood == nullptr) return;
    // The scores in use fall one into each range: 0 gives picture 0, the half match 0.5 picture 1,
    // and 1 picture 2.
    const size_t index = score < 0.33f ? 0 : (score < 0.67f ? 1 : 2);
    if (index < MoodSprites.size()) mood->sprite = MoodSprites[index];
    mood->gameObject()->SetActive(true);
}

void CustomerController::StepLeave() {
    if (MoveCharacterTowards(StartPoint)) ActualBehaviorState = BEHAVIORSTATES::Despawn;
}

void CustomerController::StepDespawn() {
    AudioManager::PlaySound(SOUNDTYPE::BellRing);
    if (Image* mood = MoodSprite.get()) mood->gameObject()->SetActive(false);
    CharacterObject()->transform()->set_localScale(Vector3::zero());
    // Once off, the object does nothing until it is enabled again, which starts a new Visit.
    gameObject()->SetActive(false);
}

// Called on arrival and again for each roll of a red candy, so the flask size is rolled anew along
// with the colour.
void CustomerController::CreateWish() {
    SetActive(WishBuble, true);
    AudioManager::PlaySound(SOUNDTYPE::Wish);
    WishHugeFlask = false;
    const int stage = CurrentStage();
    bool huge;
    // On stage 6 the first wish is huge and later ones are in about 70 % of cases; on other stages
    // the first is small and later ones are huge about half the time. HugeFlasksAllowed can still
    // turn any of them small.
    if (stage == 6) {
        huge = firstCustomer || Random::value() > 0.3f;
    } else {
        huge = !firstCustomer && Random::value() > 0.5f;
    }
    WishHugeFlask = huge && HugeFlasksAllowed;
    if (WishFlasks.size() > 0) SetActive(WishFlasks[0], !WishHugeFlask);
    if (WishFlasks.size() > 1) SetActive(WishFlasks[1], WishHugeFlask);
    // The colour announced so far becomes the wish, and only then is the next one rolled; the
    // other order would skip the announced colour.
    ItemWishColorType = NextItemWishColorType;
    RollNextWish();
    TintWish();
    ColorCrystalSphere();
    firstCustomer = false;
}

void CustomerController::RollNextWish() {
    const int stage = CurrentStage();
    const int n = static_cast<int>(PossibleColorTypeWishes.size());
    if (n > 0) {
        int r = Random::Range(0, n);
        // On stage 2 a roll among the first three colours is repeated once. With six colours their
        // share falls from a half to a quarter.
        if (stage == 2 && r <= 2) r = Random::Range(0, n);
        NextItemWishColorType = PossibleColorTypeWishes[static_cast<size_t>(r)];
    }
    // The first threshold decides whether the pool colour may be replaced, the second between
    // black and white. Normally that is about 25 % each; on stage 4 it is 49 % black and 21 %
    // white, on stage 8 the reverse. A colour that is not allowed leaves the pool colour standing.
    const float t1 = (stage == 4 || stage == 8) ? 0.3f : 0.5f;
    const float t2 = stage == 8 ? 0.7f : (stage == 4 ? 0.3f : 0.5f);
    if (Random::value() > t1) {
        if (Random::value() > t2) {
            if (DarkPotionsAllowed) NextItemWishColorType = ColorType::Black;
        } else if (WhitePotionsAllowed) {
            NextItemWishColorType = ColorType::White;
        }
    }
}

void CustomerController::TintWish() {
    const Color c = ColorManager::ColorTypeToColor(ItemWishColorType);
    for (const auto& s : WishSprites)
        if (Image* r = s.get()) r->color = c;
    RefreshGlyph();
}

// A sold potion stays in the customer's hand on the way out and is removed when the next visit
// begins.
void CustomerController::DestroyHeldItem() {
    if (GameObject* held = _heldItem.get()) Destroy(held);
    _heldItem = nullptr;
}

Routine CustomerController::WaitingTimer() {
    WaitTime = PatienceSeconds(firstCustomer, LongerStayBonus());
    SetActive(TimerObject, true);
    _timerRed = false;
    if (Image* ring = TimerImage.get()) {
        ring->fillAmount = 1.0f;
        ring->color = Color::white();
    }
    co_await WaitForSeconds{0.01f};
    WaitedTime = 0;
    // Each tick is due a tenth after the last due time, not after the last wake-up, so frame
    // delays do not add up. After a long frame the overdue ticks run one after another without
    // waiting.
    double tick = Time::timeAsDouble();
    while (true) {
        tick += kTick;
        co_await WaitUntil(tick);
        // A potion was taken since the last tick; ReceiveItem leaves hiding the clock to this
        // check.
        if (ActualBehaviorState != BEHAVIORSTATES::Wait) {
            SetActive(TimerObject, false);
            co_return;
        }
        WaitedTime += 1;
        // The comparison is strict: a patience of 60 seconds ends on tick 601, after about 60.1
        // seconds.
        if (WaitedTime > 10 * WaitTime) {
            SetActive(TimerObject, false);
            SetActive(WishBuble, false);
            LeaveWithoutItem = true;
            ActualBehaviorState = BEHAVIORSTATES::Pay;
            co_return;
        }
        const float fill =
            1.0f - static_cast<float>(WaitedTime) / static_cast<float>(10 * WaitTime);
        if (Image* ring = TimerImage.get()) ring->fillAmount = fill;
        // With 60 seconds of patience, tick 450 leaves exactly 0.25 and tick 451 turns the ring
        // red. The flag keeps the beep to one until a blue candy resets it.
        if (fill < 0.25f && !_timerRed) {
            _timerRed = true;
            if (Image* ring = TimerImage.get()) ring->color = kTimerRed;
            AudioManager::PlaySound(SOUNDTYPE::TimerBeep);
        }
    }
}

void CustomerController::OnTriggerEnter(Collider* other) {
    Offer(other);
}

// Offered again for as long as the contact lasts, because an item can be there before the customer
// starts to wait, or begin to match when a candy changes the wish.
void CustomerController::OnTriggerStay(Collider* other) {
    Offer(other);
}

void CustomerController::Offer(Collider* other) {
    // This check also keeps a second potion from being sold once the first has set the state to
    // Pay.
    if (other == nullptr || ActualBehaviorState != BEHAVIORSTATES::Wait) return;
    GameObject* go = other->gameObject();
    if (go->CompareTag(ShopFloorTags::Item)) {
        if (ItemInfo* info = go->GetComponent<ItemInfo>()) ReceiveItem(*info);
        return;
    }
    // A carried item has its collision switched off, so the carrier brings it in.
    if (go->CompareTag(ShopFloorTags::Player)) {
        PlayerController* player = go->GetComponentInParent<PlayerController>();
        if (player == nullptr) return;
        if (GameObject* held = player->HoldingItem.get()) {
            if (ItemInfo* info = held->GetComponent<ItemInfo>()) ReceiveItem(*info);
        }
    }
}

void CustomerController::ReceiveItem(ItemInfo& item) {
    GameObject* go = item.gameObject();
    // A destroyed item can still report contacts before it is gone, and the potion in the
    // customer's own hand must not be sold twice.
    if (go->IsPendingDestroy() || !go->activeInHierarchy() || go == _heldItem.get()) return;
    if (item.ItemType == ITEMTYPE::Candy) {
        EatCandy(item);
        return;
    }
    if (item.ItemType != ITEMTYPE::Potion) return;
    const Match match =
        MatchPotion(ItemWishColorType, WishHugeFlask, item.ItemSize, item.ItemColorType);
    if (!match.taken) return;
    // Kept for StepPay, which picks the mood picture from it one step later.
    CampareColorResult = match.score;
    // Asked while the potion is still where it was brought, before it moves into the customer's
    // hand.
    const SIDE side = VersusManager::SideOfPotion(*transform(), *go);

    // Take it: out of every hand and trigger that still has it, into the customer's hand.
    TakeFromCarriers(*go);
    // With its colliders off, the sold potion sets off no more triggers while the customer carries
    // it away.
    for (BoxCollider* box : go->GetComponents<BoxCollider>()) box->set_enabled(false);
    if (Transform* slot = HoldingItemSlot.get()) {
        go->transform()->set_position(slot->position());
        go->transform()->SetParent(slot, true);
    }
    _heldItem = go;

    const int price = Price(BasePrice(ItemWishColorType, PossibleColorTypeWishes), match.sizeFactor,
                            CandyMoneyModificator);
    GamePlayManager* gpm = gameplayman.get();
    // The bonus is paid by its own AddMoney call further down, while the popup shows the whole
    // sum. With price 10, skill level 2 and bonus 3, the calls add 12 and then 3, and the popup
    // shows 15.
    const int tipsBonus = gpm ? gpm->MoneyTipsBonus : 0;
    int shown;
    if (item.giveTips) {
        const int tips = SaveFileManager::GetIntAtIndex(SAVECONSTS::SHOP_SKILL_1);
        if (gpm) gpm->AddMoney(price + tips);
        Debug::Log("Mary skill active");
        shown = price + tips + tipsBonus;
    } else {
        if (gpm) gpm->AddMoney(price);
        Debug::Log("Mary skill inactive");
        shown = price + tipsBonus;
    }
    if (MoneyPopup* popup = moneyPopup.get()) popup->StartMoneyPopupAnimation(shown);
    if (item.reduceWaitTime) {
        if (CustomerManager* cm = customerman.get()) cm->waitTimeReducedBySkill = true;
        Debug::Log("Loki skill active");
    } else {
        Debug::Log("Loki skill inactive");
    }
    if (gpm) {
        gpm->AddMoney(tipsBonus);
        gpm->Moods.push_back(CampareColorResult);
        if (gpm->GameMode == 2 && gpm->versusman)
            gpm->versusman->AddVersusScore(CampareColorResult, side);
    }
    SetActive(WishBuble, false);
    SaveFileManager::SetIntAtIndex(
        SaveFileManager::GetIntAtIndex(SAVECONSTS::PLAYER_SOLD_POTIONS_TOTAL) + 1,
        SAVECONSTS::PLAYER_SOLD_POTIONS_TOTAL);
    // This one assignment ends the wait everywhere: Offer refuses further items, WaitingTimer
    // stops at its next tick and Update goes on to StepPay.
    ActualBehaviorState = BEHAVIORSTATES::Pay;
}

void CustomerController::EatCandy(ItemInfo& candy) {
    switch (candy.ItemColorType) {
        case ColorType::Blue:
            // Gives back 300 ticks, which is 30 seconds, but never more than the full patience:
            // 200 used ticks become 0. The ring's fill follows at the next tick.
            WaitedTime = std::max(0, WaitedTime - 300);
            _timerRed = false;
            if (Image* ring = TimerImage.get()) ring->color = Color::white();
            break;
        case ColorType::Yellow: {
            // Set, not multiplied, so a second yellow candy adds nothing. It lasts until the next
            // StepSpawn.
            CandyMoneyModificator = 1.2f;
            if (Image* bubble = WishBubleSprite.get()) {
                bubble->color = kBubbleGold;
                std::ostringstream line;
                line << "col"
                     << "RGBA(" << bubble->color.r << ", " << bubble->color.g << ", "
                     << bubble->color.b << ", " << bubble->color.a << ")";
                Debug::Log(line.str());
            }
            break;
        }
        case ColorType::Red: {
            const ColorType before = ItemWishColorType;
            int rolls = 0;
            // The first call brings the colour already announced, which may equal the old one, so
            // the wish is made anew until it differs, at most 64 times.
            do {
                CreateWish();
            } while (ItemWishColorType == before && ++rolls < kMaxRedCandyRolls);
            if (ItemWishColorType == before)
                Debug::LogWarning(name + ": the wish pool has no other colour to change to");
            break;
        }
        // Other colours have no effect, but the candy is still eaten below.
        default:
            break;
    }
    AudioManager::PlaySound(SOUNDTYPE::MortarAndPestle);
    AudioManager::PlaySound(SOUNDTYPE::CandyEaten);
    // Players and triggers let go of the candy before it is destroyed, so none is left holding or
    // aiming at it.
    TakeFromCarriers(*candy.gameObject());
    Destroy(candy.gameObject());
}

// An item can be in a player's hand and be the target of a pick-up trigger at once, so both kinds
// of reference are searched and cleared.
void CustomerController::TakeFromCarriers(GameObject& item) {
    for (PlayerController* player : FindObjectsOfType<PlayerController>(true)) {
        if (player->HoldingItem.get() == &item) player->HoldingItem = nullptr;
    }
    for (PlayerItemTrigger* trigger : FindObjectsOfType<PlayerItemTrigger>(true)) {
        if (trigger->TriggerTarget.get() == &item) trigger->TriggerTarget = nullptr;
    }
}

void CustomerController::FindManagers() {
    gameplayman = FindObjectOfType<GamePlayManager>(true);
    customerman = FindObjectOfType<CustomerManager>(true);
}

int CustomerController::CurrentStage() {
    return StoryManager::CurrentStage;
}

// Without a gameplay manager the patience stays at its base of 90 or 60 seconds.
int CustomerController::LongerStayBonus() const {
    if (GamePlayManager* gpm = gameplayman.get()) return gpm->LongerStayCustomersBonus;
    return 0;
}

void CustomerController::CountServedCustomer() {
    if (GamePlayManager* gpm = gameplayman.get()) gpm->CustomersCount += 1;
}

// Shows the next wish, not the current one. It searches the sprite displays of the whole scene, so
// it is called when that wish changes and not every frame.
void CustomerController::ColorCrystalSphere() {
    GamePlayManager* gpm = gameplayman.get();
    if (gpm == nullptr || gpm->CrystalSphereDecorationSprites.empty()) return;
    const Color c = ColorManager::ColorTypeToColor(NextItemWishColorType);
    // The decoration's sprite displays are those that show one of its sprites.
    for (SpriteRenderer* view : FindObjectsOfType<SpriteRenderer>(true)) {
        if (!view->sprite) continue;
        for (const auto& s : gpm->CrystalSphereDecorationSprites) {
            if (s && s == view->sprite) {
                view->color = c;
                break;
            }
        }
    }
}

void CustomerController::RefreshGlyph() {
    Image* glyph = WishGlyph.get();
    if (glyph == nullptr) return;
    std::shared_ptr<Sprite> sprite;
    if (ColorGlyphSetting::Enabled()) sprite = ColorGlyphSetting::GlyphFor(ItemWishColorType);
    glyph->sprite = sprite;
    // This runs every frame through TintWish, so the image is switched only when its state
    // differs. A colour without a glyph hides the image just as the setting does.
    if (glyph->enabled() != static_cast<bool>(sprite))
        glyph->set_enabled(static_cast<bool>(sprite));
}

void CustomerController::DumpFields(DumpWriter& out) const {
    out.Field("state", static_cast<int>(ActualBehaviorState));
    out.Field("wish", static_cast<int>(ItemWishColorType));
    out.Field("wishHugeFlask", WishHugeFlask);
    out.Field("nextWish", static_cast<int>(NextItemWishColorType));
    out.Field("patience", WaitTime);
    // In tenths of a second, unlike the patience above, which is in seconds: 60 and 300 mean that
    // half is used.
    out.Field("patienceUsed", WaitedTime);
    out.Field("look", _look);
    out.Field("leftWithoutItem", LeaveWithoutItem);
}
