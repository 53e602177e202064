/*
 * Runs one card of the shop: it keeps the card's look in step with the save record and carries out
 * a purchase. Init is the full refresh, reached from OnEnable, Start, Refresh and a neighbour's
 * purchase; it loads the bought count and then rebuilds price, pictures, labels and lock. BuyItem
 * checks, takes the money, raises the count and saves before it redraws, because the redraw and
 * the neighbours read the record again. Between refreshes, Update follows only the lock panel and
 * the price colour. The record is shared by all entries, so it must be in memory before any value
 * is read.
 */
#include "game/menus/ShopItemInfo.h"

#include <climits>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/SaveFileManager.h"
#include "game/menus/MenuManager.h"
#include "game/menus/ShopMessageLine.h"
#include "game/menus/ShopText.h"
#include "game/menus/TooltipManager.h"
#include "game/presentation/AudioManager.h"

namespace {

// The card turns this far every step of the buy animation; a step waits one frame (the
// shortest wait there is), so the count of steps is kept rather than the clock.
constexpr float kTurnStep = 7.0f;
constexpr float kStepWait = 0.01f;
const engine::Color kMaxButtonTint{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};

// The record in memory. Only a run that has none yet reads it from storage: reading it again
// would drop every change not saved yet (a setting chosen a moment ago).
void EnsureRecord() {
    if (!SaveFileManager::SaveStringArr) SaveFileManager::LoadGame();
}

}  // namespace

// With base 100 and factor 0.5, a count of 2 gives 0.5 x 100 x 3 = 150. A negative base comes back
// unchanged, so the coming-soon mark -1 survives.
int ShopItemInfo::PriceAfter(int basePrice, float factor, int count) {
    if (factor == 0.0f || count <= 0 || basePrice < 0) return basePrice;
    // In single precision, in this order: factor times base, then times count + 1.
    const float price = factor * static_cast<float>(basePrice) * (static_cast<float>(count) + 1.0f);
    // Negative infinity becomes 0; positive infinity and NaN become INT_MAX, since NaN < 0 is
    // false. These limits must come before the cast, which is undefined for a float outside the
    // int range.
    if (!std::isfinite(price)) return price < 0 ? 0 : INT_MAX;
    // 2^31 is the first float past the int range.
    if (price >= 2147483648.0f) return INT_MAX;
    if (price <= 0.0f) return 0;
    return static_cast<int>(price);
}

// A negative count gives more than the maximum: with a maximum of 3 and a count of -1 the result
// is 4. Code that uses this as an index has to limit it.
int ShopItemInfo::Remaining() const {
    return ActualBoughtCount >= MaximumStackCount ? 0 : MaximumStackCount - ActualBoughtCount;
}

bool ShopItemInfo::IsFull() const {
    return ActualBoughtCount >= MaximumStackCount;
}

// ---------------------------------------------------------------- lifecycle

void ShopItemInfo::OnEnable() {
    // The count on the object means nothing until a first Init has loaded it, so the sold-out look
    // waits for initialised_.
    if (IsFull() && !isSkill && initialised_) UpdateSoldOut();
    Init();
}

void ShopItemInfo::Start() {
    LoadSaveValues();
    if (IsFull() && !isSkill) UpdateSoldOut();
    Init();
    // Init and UpdateStackCount leave UpdatePriceTexts out for a skin, so this is the one call
    // that runs it for skins.
    if (isSkin) UpdatePriceTexts();
}

void ShopItemInfo::Update() {
    if (!firstUpdate) {
        firstUpdate = true;
        // Puts a skill card back to full size once, on its first frame; later frames leave the
        // scale to ClickAnimation.
        if (isSkill && !turning_) transform()->set_localScale({1, 1, 1});
    }
    if (needsOtherSaveIndex && needLockPanel) {
        EnsureRecord();
        const int c = SaveFileManager::GetIntAtIndex(ItemSaveIndex);
        const int d = SaveFileManager::GetIntAtIndex(needSaveIndex);
        // The other entry must stay ahead by one: with own count 1 and the other at 1 this entry
        // is held, with the other at 2 it is free. A full entry is not held, as it has nothing
        // left to buy.
        const bool held = c < MaximumStackCount && c >= d;
        if (needLockPanel->activeSelf() != held) needLockPanel->SetActive(held);
    }
    // Without force this returns early while money and price are unchanged, which keeps the
    // per-frame cost low.
    UpdateAffordability(false);
}

// ---------------------------------------------------------------- record

void ShopItemInfo::LoadSaveValues() {
    EnsureRecord();
    CurrentLevel = SaveFileManager::GetIntAtIndex(SAVECONSTS::PLAYER_SHOP_LEVEL);
    ActualBoughtCount = SaveFileManager::GetIntAtIndex(ItemSaveIndex);
}

// SaveGame stores the record as it stands in memory, so other changes that belong with this count,
// such as the money paid, must be set before this call.
void ShopItemInfo::SaveValues() {
    SaveFileManager::SetIntAtIndex(ActualBoughtCount, ItemSaveIndex);
    SaveFileManager::SaveGame();
}

// ---------------------------------------------------------------- looks

void ShopItemInfo::SetButtonLook(const std::shared_ptr<engine::Sprite>& sprite,
                                 engine::Color tint) {
    if (!BuyButton) return;
    auto* image = dynamic_cast<engine::Image*>(BuyButton->targetGraphic.get());
    // The target graphic may be missing or no Image; then the Image on the button's own object is
    // used.
    if (!image) image = BuyButton->gameObject()->GetComponent<engine::Image>();
    if (!image) return;
    if (sprite) {
        // A swapped sprite would come back with the next state change: the face stays.
        BuyButton->transition = engine::Selectable::Transition::ColorTint;
        image->sprite = sprite;
    }
    // The tint is applied even without a sprite, which lets ApplyFullSkillLook recolour the button
    // and keep its face.
    image->color = tint;
}

void ShopItemInfo::UpdatePriceTexts() {
    if (IsFull()) {
        for (auto& t : PriceTexts) {
            if (t) t->text = ShopText::Of("@SoldOut");
        }
        SetButtonLook(ItemSoldOutButtonBackground, ItemSoldOutButtonColor);
        // -2 lies below the coming-soon mark -1, so it differs from any regular price and the next
        // UpdateAffordability doesn't skip its work.
        shownPrice_ = -2;
        return;
    }
    if (IncreasePerBuyFactor != 0.0f) {
        const int n = SaveFileManager::GetIntAtIndex(ItemSaveIndex);
        // Always starts from DefaultPrice, so repeated refreshes don't compound. With base 100 and
        // factor 1.5 a count of 2 gives 450 each time; starting from an earlier result of 300
        // would give 1350.
        Price = n == 0 ? DefaultPrice : PriceAfter(DefaultPrice, IncreasePerBuyFactor, n);
    }
    for (auto& t : PriceTexts) {
        if (t) t->text = std::to_string(Price);
    }
    if (Price == -1) {
        for (auto& t : PriceTexts) {
            if (!t) continue;
            t->text = ShopText::Of("@ShopComingSoon");
            // The size limit is only ever lowered: 40 becomes 30, while 24 stays.
            t->resizeTextMaxSize = std::min(t->resizeTextMaxSize, 30);
        }
    }
    UpdateAffordability(true);
}

void ShopItemInfo::UpdateAffordability(bool force) {
    // The first price text stands for the whole list: if it is missing, none of the others is
    // coloured either.
    if (PriceTexts.empty() || !PriceTexts[0]) return;
    EnsureRecord();
    const int money = SaveFileManager::GetIntAtIndex(SAVECONSTS::PLAYER_MONEY);
    if (!force && money == shownMoney_ && Price == shownPrice_) return;
    shownMoney_ = money;
    shownPrice_ = Price;
    // A full entry keeps the colours of its sold-out or highest-level look.
    if (IsFull() || Price < 0) return;
    const engine::Color c = money < Price ? UnaffordableColor : AffordableColor;
    for (auto& t : PriceTexts) {
        if (t) t->color = c;
    }
}

// Must run after UpdatePriceTexts, which writes the sold-out wording for any full entry, and after
// Init has reset the image colours.
void ShopItemInfo::ApplyFullSkillLook() {
    for (auto& t : PriceTexts) {
        if (t) t->text = ShopText::Of("@ShopMax");
    }
    for (auto& image : Images) {
        if (image) image->color = MaxColor;
    }
    if (!PriceTexts.empty() && PriceTexts[0]) PriceTexts[0]->color = engine::Color::white();
    if (!Images.empty() && Images[0] && Images[0]->transform()->childCount() > 0) {
        Images[0]->transform()->GetChild(0)->gameObject()->SetActive(true);
    }
    SetButtonLook(nullptr, kMaxButtonTint);
}

void ShopItemInfo::ApplyCountLabels() {
    if (isSkill) {
        const std::string level =
            ShopText::Of("@ShopLevelShort") + std::to_string(ActualBoughtCount);
        for (auto& t : CountTexts) {
            if (t) t->text = level;
        }
        return;
    }
    const int left = Remaining();
    // An entry that can be bought just once shows no count. One with a maximum of 3 still shows
    // its last 1.
    const bool none = left <= 1 && MaximumStackCount <= 1;
    for (auto& t : CountTexts) {
        if (!t) continue;
        t->text = none ? std::string() : ShopText::With("@ShopCount", left);
    }
}

void ShopItemInfo::ApplyRemainingPicture() {
    if (!useMultipleUnlockGraphics || Images.empty() || !Images[0]) return;
    // A count beyond the maximum (an edited record, a gift) reads as full; one below zero as
    // nothing bought.
    int index = Remaining();
    // The picture is chosen by purchases left: a maximum of 3 with 1 bought gives index 2, and
    // index 0 is the sold-out picture. An empty list makes the index -1, which the next check
    // turns away.
    if (index >= static_cast<int>(ImageSprites.size()))
        index = static_cast<int>(ImageSprites.size()) - 1;
    if (index < 0) return;
    Images[0]->sprite = ImageSprites[static_cast<size_t>(index)];
}

void ShopItemInfo::ApplyRemainingTooltip() {
    const int left = Remaining();
    // Slot 0 means that the entry has no tooltip to rewrite. With nothing left the slot keeps its
    // last text.
    if (MultipleHardToolTipIndex == 0 || left <= 0) return;
    TooltipManager* tips = tooltipmanager.get();
    if (!tips) tips = engine::FindObjectOfType<TooltipManager>(true);
    if (!tips) return;
    if (left > static_cast<int>(MultipleToolTopEntries.size())) return;
    auto& slots = tips->HardToolTips;
    if (static_cast<int>(slots.size()) <= MultipleHardToolTipIndex) {
        slots.resize(static_cast<size_t>(MultipleHardToolTipIndex) + 1);
    }
    // The list starts with the text for one purchase left, hence left - 1: with 3 left, the third
    // text is used.
    slots[static_cast<size_t>(MultipleHardToolTipIndex)] =
        MultipleToolTopEntries[static_cast<size_t>(left - 1)];
}

void ShopItemInfo::UpdateStackCount() {
    // Init also comes through here, so a full entry asks for the turn at each refresh;
    // BuyAnimation ends at once when the card is turning or has already turned.
    if (IsFull() && !isSkill && gameObject()->activeInHierarchy()) StartCoroutine(BuyAnimation());
    if (!isSkin) UpdatePriceTexts();
    if (isSkill && IsFull()) ApplyFullSkillLook();
    ApplyCountLabels();
    ApplyRemainingPicture();
    ApplyRemainingTooltip();
}

void ShopItemInfo::UpdateUnlockState() {
    if (UnlockLevelText) {
        // The text names the level before the one needed: an UnlockLevel of 4 shows 3, and the
        // entry opens once CurrentLevel reaches 4.
        UnlockLevelText->text = ShopText::Of("@ShopLevelShort") + std::to_string(UnlockLevel - 1);
    }
    if (UnlockReasonText) UnlockReasonText->text = ShopText::With("@ShopLocked", UnlockLevel - 1);
    const bool locked = CurrentLevel < UnlockLevel;
    if (LockedPanel) LockedPanel->SetActive(locked);
    Unlocked = !locked;
}

void ShopItemInfo::Init() {
    if (!initialised_) {
        initialised_ = true;
        // Taken once, because UpdatePriceTexts later overwrites Price with the current price. The
        // authored price must therefore be set before the first Init.
        DefaultPrice = Price;
    }
    LoadSaveValues();
    for (size_t i = 0; i < Images.size(); ++i) {
        if (!Images[i]) continue;
        if (i < ImageSprites.size()) Images[i]->sprite = ImageSprites[i];
        if (i < ImageColors.size()) Images[i]->color = ImageColors[i];
    }
    for (auto& t : PriceTexts) {
        if (t) t->text = std::to_string(Price);
    }
    if (!isSkin) UpdatePriceTexts();
    UpdateStackCount();
    if (BuyButton) BuyButton->set_interactable(true);
    if (isSkill) {
        if (IsFull()) ApplyFullSkillLook();
        ApplyCountLabels();
    } else if (MaximumStackCount < 2) {
        for (auto& t : CountTexts) {
            if (t) t->text.clear();
        }
    } else {
        ApplyCountLabels();
    }
    // Has to follow the loop over Images above, which puts the first sprite of the list back on
    // the first image whatever the count.
    ApplyRemainingPicture();
    ApplyRemainingTooltip();
    UpdateUnlockState();
    UpdateAffordability(true);
}

void ShopItemInfo::Refresh() {
    Init();
}

void ShopItemInfo::UpdateSoldOut() {
    auto* group = gameObject()->GetComponent<engine::CanvasGroup>();
    // The group is added on the first call and reused afterwards, so repeated calls leave the same
    // half-transparent card.
    if (!group) group = gameObject()->AddComponent<engine::CanvasGroup>();
    group->alpha = 0.5f;
    for (auto& t : PriceTexts) {
        if (t) t->text = ShopText::Of("@SoldOut");
    }
    SetButtonLook(ItemSoldOutButtonBackground, ItemSoldOutButtonColor);
    if (isSkin) engine::Destroy(gameObject());
}

// ---------------------------------------------------------------- buying

ShopItemInfo::Refusal ShopItemInfo::CheckPurchase() const {
    const int money = SaveFileManager::GetIntAtIndex(SAVECONSTS::PLAYER_MONEY);
    // Tested before the money, since -1 would pass that test with any balance of 0 or more. The
    // order also decides which reason is told: a full entry reports Full even when the money is
    // short.
    if (Price == -1) return Refusal::ComingSoon;
    if (ActualBoughtCount >= MaximumStackCount) return Refusal::Full;
    if (!Unlocked) return Refusal::Locked;
    // Reads the panel as Update last set it and doesn't compare the counts again.
    if (needLockPanel && needLockPanel->activeSelf()) return Refusal::HeldBack;
    if (money < Price) return Refusal::NotEnoughMoney;
    return Refusal::None;
}

std::string ShopItemInfo::RefusalText(Refusal why) const {
    switch (why) {
        case Refusal::None:
            return {};
        case Refusal::ComingSoon:
            return ShopText::Of("@ShopComingSoon");
        case Refusal::Full:
            return ShopText::Of(isSkill ? "@ShopRefusedMax" : "@SoldOut");
        case Refusal::Locked:
            return ShopText::With("@ShopLocked", UnlockLevel - 1);
        case Refusal::HeldBack:
            return ShopText::Of("@ShopHeldBack");
        case Refusal::NotEnoughMoney:
            return ShopText::Of("@ShopNotEnoughGold");
    }
    return {};
}

void ShopItemInfo::BuyItem() {
    EnsureRecord();
    const Refusal why = CheckPurchase();
    if (why != Refusal::None) {
        AudioManager::PlaySound(SOUNDTYPE::Deny);
        if (messageLine) messageLine->Show(RefusalText(why), true);
        return;
    }
    const int money = SaveFileManager::GetIntAtIndex(SAVECONSTS::PLAYER_MONEY);
    // CheckPurchase has made sure that the money covers Price, so this can't go below 0. It
    // precedes SaveValues so that payment and count reach storage in one save.
    SaveFileManager::SetIntAtIndex(money - Price, SAVECONSTS::PLAYER_MONEY);
    engine::Debug::Log(
        "Shop: bought " + SaveFileConstants::SlotName(static_cast<int>(ItemSaveIndex)) + " for " +
        std::to_string(Price) + " (count " + std::to_string(ActualBoughtCount + 1) + ")");
    ActualBoughtCount += 1;
    SaveValues();
    if (messageLine) messageLine->Clear();
    UpdateStackCount();
    UpdateMoneyText();
    StartCoroutine(ClickAnimation());
    // Runs after the save, as each neighbour reloads its values from the record.
    RefreshNeighbours();
    for (auto& go : SetActiveAverBuy) {
        if (go) go->SetActive(true);
    }
    if (BuyButton) BuyButton->set_interactable(true);
}

void ShopItemInfo::UpdateMoneyText() {
    if (menumanager) menumanager->LoadLobbyValues();
}

void ShopItemInfo::RefreshNeighbours() {
    engine::Transform* parent = transform()->parent();
    if (!parent) return;
    if (isSkill || isSkin) {
        engine::Transform* grid = parent->parent();
        if (!grid) return;
        for (engine::Transform* row : grid->children()) {
            // Skills and skins sit two levels below the grid, so the walk covers the first two
            // children of each row, this entry included.
            for (int i = 0; i < row->childCount() && i < 2; ++i) {
                auto* entry = row->GetChild(i)->gameObject()->GetComponent<ShopItemInfo>();
                if (entry && entry->initialised_) entry->Init();
            }
        }
        return;
    }
    for (engine::Transform* sibling : parent->children()) {
        auto* entry = sibling->gameObject()->GetComponent<ShopItemInfo>();
        // An entry not yet initialised is passed over, which leaves the capture of its base price
        // to its own first Init.
        if (entry && entry->initialised_ && !entry->IsFull()) entry->Init();
    }
}

// ---------------------------------------------------------------- animations

engine::Routine ShopItemInfo::BuyAnimation() {
    if (SoldOut || turning_) {
        co_await engine::NextFrame{};
        co_return;
    }
    turning_ = true;
    if (BuyButton) BuyButton->set_interactable(true);
    engine::Transform* t = transform();
    float angle = 0.0f;
    while (angle < 90.0f) {
        // Twelve steps reach 84 degrees and the thirteenth 91, which is cut to 90.
        angle += kTurnStep;
        t->set_localEulerAngles({0, std::min(angle, 90.0f), 0});
        co_await engine::WaitForSeconds{kStepWait};
    }
    t->set_localEulerAngles({0, 90, 0});
    SoldOut = true;
    // The look changes while the card stands edge-on, so the switch of faces isn't seen.
    UpdateSoldOut();
    // The back half of the turn: from 270 on round to a full turn.
    angle = 270.0f;
    t->set_localEulerAngles({0, angle, 0});
    while (angle > 90.0f && angle < 360.0f) {
        angle += kTurnStep;
        // The thirteenth step reaches 361, which wraps to 1; the line after the loop then sets
        // exactly 0.
        t->set_localEulerAngles({0, std::fmod(angle, 360.0f), 0});
        co_await engine::WaitForSeconds{kStepWait};
    }
    t->set_localEulerAngles({0, 0, 0});
    turning_ = false;
    co_await engine::NextFrame{};
}

engine::Routine ShopItemInfo::ClickAnimation() {
    AudioManager::PlaySound(SOUNDTYPE::Coin2, false, {}, 1.0f);
    engine::Transform* t = transform();
    for (int i = 0; i < 10; ++i) {
        // Ten steps of 0.02 take a scale of 1 to 1.2, and the second loop takes it back.
        t->set_localScale(t->localScale() + engine::Vector3(0.02f, 0.02f, 0.02f));
        co_await engine::WaitForSeconds{kStepWait};
    }
    for (int i = 0; i < 10; ++i) {
        t->set_localScale(t->localScale() - engine::Vector3(0.02f, 0.02f, 0.02f));
        co_await engine::WaitForSeconds{kStepWait};
    }
    // Removes the rounding left by the float steps, and any offset from a second click animation
    // running at the same time.
    t->set_localScale({1, 1, 1});
    co_await engine::NextFrame{};
}
