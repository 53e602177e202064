#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "game/core/ColorType.h"
#include "game/npc/BEHAVIORSTATES.h"
#include "game/shopfloor/ITEMSIZE.h"

namespace engine {
class DumpWriter;
class Collider;
class GameObject;
class Image;
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace engine
class GamePlayManager;
class ItemInfo;
class CustomerManager;
class MoneyPopup;
class SpriteAnimator;

// One customer of the shop. The shop keeps a fixed set of customer objects that come again and
// again: a customer walks in from its start point to its counter, shows a wish (a colour, and
// whether it has to be a huge flask), waits with a patience ring, takes a matching potion that a
// player carries into its trigger volume, pays, shows its mood, walks back and vanishes until the
// customer manager sends it in again. Candies handed to a waiting customer change the visit.
class CustomerController : public engine::Behaviour {
public:
    // The object that moves; the customer's own object when unset.
    engine::Ref<engine::GameObject> Character;
    engine::Ref<engine::SpriteRenderer> CharacterSprite;
    std::vector<std::shared_ptr<engine::Sprite>> CharacterSprites;
    // The patience ring and its radial fill.
    engine::Ref<engine::GameObject> TimerObject;
    engine::Ref<engine::Image> TimerImage;
    // Tinted with the wished colour.
    std::vector<engine::Ref<engine::Image>> WishSprites;
    engine::Ref<engine::GameObject> WishBuble;
    // The bubble's own picture: white, or gold after a yellow candy.
    engine::Ref<engine::Image> WishBubleSprite;
    // Shows the wished colour's glyph when the colour-glyph setting is on.
    engine::Ref<engine::Image> WishGlyph;
    // Where a taken potion is held.
    engine::Ref<engine::Transform> HoldingItemSlot;
    // [0] the small-flask picture, [1] the huge-flask picture.
    std::vector<engine::Ref<engine::GameObject>> WishFlasks;
    // The wish pool: three primaries at 0 to 2, three mixed colours at 3 to 5.
    std::vector<ColorType> PossibleColorTypeWishes;
    // The customer walks to DestinationPoints[TargetDestinationIndex].
    std::vector<engine::Ref<engine::Transform>> DestinationPoints;
    engine::Ref<SpriteAnimator> spriteanimator;
    // The walk cycle of each look (step, pass, other step, pass), look after look.
    static constexpr int FramesPerLook = 4;
    std::vector<std::shared_ptr<engine::Sprite>> AnimationSprites;
    engine::Ref<engine::Image> MoodSprite;
    // Unhappy, neutral, happy.
    std::vector<std::shared_ptr<engine::Sprite>> MoodSprites;
    engine::Ref<engine::GameObject> Shadow;
    engine::Ref<MoneyPopup> moneyPopup;

    BEHAVIORSTATES ActualBehaviorState = BEHAVIORSTATES::None;
    ColorType ItemWishColorType = ColorType::None;
    ColorType NextItemWishColorType = ColorType::None;
    bool WishHugeFlask = false;
    int TargetDestinationIndex = 1;
    engine::Vector3 StartPoint;

    // Base price of a potion that matches a wish of this colour, given the wish pool.
    static int BasePrice(ColorType wish, const std::vector<ColorType>& pool);
    // Patience in seconds: 90 for the first wish of a customer object, else 60, plus 12 per
    // longer-stay decoration.
    static int PatienceSeconds(bool firstWish, int longerStayBonus);
    // Whether a potion of this size and colour is taken for the wish; sets the size factor and
    // the colour score of the sale.
    struct Match {
        bool taken = false;
        int sizeFactor = 1;
        float score = 0.0f;
    };
    static Match MatchPotion(ColorType wish, bool hugeWish, ITEMSIZE potionSize, ColorType potion);
    // The price of a sale: base price x size factor x candy factor, truncated.
    static int Price(int basePrice, int sizeFactor, float candyFactor);

    // The object that moves (Character, or the customer's own object).
    engine::GameObject* CharacterObject() const;
    // Read-outs of the private visit state.
    float CompareColorResult() const { return CampareColorResult; }
    bool LeftWithoutItem() const { return LeaveWithoutItem; }
    int PatienceTime() const { return WaitTime; }
    int PatienceUsed() const { return WaitedTime; }
    float CandyFactor() const { return CandyMoneyModificator; }
    bool IsFirstCustomer() const { return firstCustomer; }
    bool HugeFlasks() const { return HugeFlasksAllowed; }
    bool DarkPotions() const { return DarkPotionsAllowed; }
    bool WhitePotions() const { return WhitePotionsAllowed; }
    // The look of the current visit (0 to SkinCount - 1), -1 before the first.
    int Look() const { return _look; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerStay(engine::Collider* other) override;
    void DumpFields(engine::DumpWriter& out) const override;

private:
    float CampareColorResult = 0.0f;
    bool HugeFlasksAllowed = false;
    bool DarkPotionsAllowed = false;
    bool WhitePotionsAllowed = false;
    int SkinCount = 11;
    float FirstSpawnTime = 10.0f;
    bool LeaveWithoutItem = false;
    int WaitTime = 60;
    int WaitedTime = 0;
    bool firstCustomer = true;
    float CandyMoneyModificator = 1.0f;
    engine::Ref<GamePlayManager> gameplayman;
    // The potion taken on this visit.
    engine::Ref<engine::GameObject> _heldItem;
    bool _timerRed = false;
    int _look = -1;
    // The look and the stage options of this visit are set; the state steps may run.
    bool _visitReady = false;
    engine::Ref<CustomerManager> customerman;

    engine::Routine Visit();
    void Init();
    void PickLook();
    void StepSpawn();
    void StepGoToDestination();
    void StepPay();
    void StepLeave();
    void StepDespawn();
    void CreateWish();
    void RollNextWish();
    void ColorCrystalSphere();
    void TintWish();
    void ShowMood(float score);
    void DestroyHeldItem();
    engine::Routine WaitingTimer();
    void ReceiveItem(ItemInfo& item);
    void EatCandy(ItemInfo& candy);
    bool MoveCharacterTowards(const engine::Vector3& target);
    void FindManagers();
    static int CurrentStage();
    int LongerStayBonus() const;
    void CountServedCustomer();
    void RefreshGlyph();
    // A collider in the trigger volume: an item, or a player carrying one.
    void Offer(engine::Collider* other);
    void TakeFromCarriers(engine::GameObject& item);
};
