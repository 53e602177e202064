#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/core/SaveFileConstants.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine
class MenuManager;
class ShopMessageLine;
class TooltipManager;

// One entry of the upgrade shop: a station, a decoration, a character skin or a skill level.
// Its only lasting effect is the bought count in its own save slot (a skill's level), and the
// money a purchase takes from PLAYER_MONEY. The entry shows its price, what is left to buy (or
// the level), whether it is locked by the shop level or held back by another entry, and turns
// like a card to its sold-out face when everything is bought.
class ShopItemInfo : public engine::Behaviour {
public:
    // Why a purchase did not happen; None when it did (or would).
    enum class Refusal { None, ComingSoon, Full, Locked, HeldBack, NotEnoughMoney };

    SAVECONSTS ItemSaveIndex = SAVECONSTS::SHOP_OBJECT_0;
    // The base price until the first initialisation, then the current price; -1: not yet
    // available.
    int Price = 0;
    float IncreasePerBuyFactor = 0.0f;
    int MaximumStackCount = 1;
    int ActualBoughtCount = 0;
    bool Unlocked = false;
    bool SoldOut = false;
    int UnlockLevel = 1;
    engine::Ref<engine::GameObject> LockedPanel;
    std::vector<engine::Ref<engine::Image>> Images;
    std::vector<std::shared_ptr<engine::Sprite>> ImageSprites;
    std::shared_ptr<engine::Sprite> ItemSoldOutButtonBackground;
    engine::Color ItemSoldOutButtonColor{0.6f, 0.6f, 0.6f, 1.0f};
    bool useMultipleUnlockGraphics = false;
    int MultipleHardToolTipIndex = 0;
    std::vector<std::string> MultipleToolTopEntries;
    std::vector<engine::Color> ImageColors;
    engine::Ref<engine::Button> BuyButton;
    std::vector<engine::Ref<engine::Text>> PriceTexts;
    std::vector<engine::Ref<engine::Text>> CountTexts;
    engine::Ref<engine::Text> UnlockLevelText;
    // Says in words what opens a locked entry ("Opens after stage 3").
    engine::Ref<engine::Text> UnlockReasonText;
    engine::Ref<MenuManager> menumanager;
    bool isSkill = false;
    bool isSkin = false;
    engine::Color MaxColor{1.0f, 0.92f, 0.4f, 1.0f};
    std::vector<engine::Ref<engine::GameObject>> SetActiveAverBuy;
    bool needsOtherSaveIndex = false;
    SAVECONSTS needSaveIndex = SAVECONSTS::SHOP_OBJECT_0;
    engine::Ref<engine::GameObject> needLockPanel;

    // Where a refused purchase says why (with the deny sound); none: refused quietly.
    engine::Ref<ShopMessageLine> messageLine;
    // The scene's tooltip manager, for entries that rewrite a fixed tooltip slot.
    engine::Ref<TooltipManager> tooltipmanager;
    // The colour of a price the players cannot pay yet, and of one they can.
    engine::Color UnaffordableColor{0.55f, 0.52f, 0.48f, 1.0f};
    engine::Color AffordableColor{0.24f, 0.15f, 0.09f, 1.0f};

    // The price after `count` purchases: the base price for the first, then factor x base x
    // (count + 1), truncated; a factor of 0 keeps the base price. Never beyond the int range.
    static int PriceAfter(int basePrice, float factor, int count);

    // The buy button's click. The only operation that changes the save record.
    void BuyItem();
    void UpdateMoneyText();
    // Why BuyItem would refuse now, with the money the record holds.
    Refusal CheckPurchase() const;
    // What the players are told for a refusal (translated).
    std::string RefusalText(Refusal why) const;
    // Purchases left: the maximum less the count, never below 0.
    int Remaining() const;
    // The count has reached the maximum (an edited record or a gift may push it beyond).
    bool IsFull() const;
    // The base price the entry was authored with.
    int BasePrice() const { return DefaultPrice; }
    // Runs the full refresh again (after the record changed behind the shop's back).
    void Refresh();

    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void LoadSaveValues();
    void SaveValues();
    void Init();
    void UpdatePriceTexts();
    void UpdateStackCount();
    void UpdateUnlockState();
    void UpdateSoldOut();
    void UpdateAffordability(bool force);
    void ApplyFullSkillLook();
    void ApplyCountLabels();
    void ApplyRemainingPicture();
    void ApplyRemainingTooltip();
    void RefreshNeighbours();
    void SetButtonLook(const std::shared_ptr<engine::Sprite>& sprite, engine::Color tint);
    engine::Routine BuyAnimation();
    engine::Routine ClickAnimation();

    int CurrentLevel = 1;
    int DefaultPrice = 0;
    bool firstUpdate = false;
    bool initialised_ = false;
    bool turning_ = false;
    int shownMoney_ = -1;
    int shownPrice_ = -2;
};
