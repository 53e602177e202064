/*
 * Gives an item its colour, its bucket states and its end. Colour changes made here finish in
 * ApplyTint, which tints the sprite and then brings the glyph into line with the item's type and
 * colour type. Using a bucket swaps its sprite and its ItemType together, so the type itself
 * records whether it is full. Entering a ground-destroying trigger sets _breaking and starts a
 * coroutine that leaves remains behind, blinks the item and destroys it. Nothing clears _breaking
 * again, so an item breaks at most once.
 */
#include "game/shopfloor/ItemInfo.h"

#include "engine/core/DumpWriter.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/ColorCalculator.h"
#include "game/core/ColorManager.h"
#include "game/core/GameSettings.h"
#include "game/presentation/AudioManager.h"
#include "game/round/TutorialCaller.h"
#include "game/shopfloor/ColorGlyphSetting.h"
#include "game/shopfloor/PopUpAnimation.h"
#include "game/shopfloor/ShopFloorTags.h"
#include "game/shopfloor/ShopWaste.h"
#include "game/shopfloor/WateringCanController.h"

using namespace engine;

namespace {

// A missing view, a list that is too short or an empty slot leaves the present picture in place;
// the caller's change of ItemType goes ahead regardless.
void ShowSprite(ItemInfo& item, std::size_t index) {
    if (!item.ItemSpriteView || index >= item.ItemSprites.size()) return;
    if (item.ItemSprites[index]) item.ItemSpriteView->sprite = item.ItemSprites[index];
}

// Types not listed, buckets among them, survive the ground-destroying area even when
// canBeDestroyed is true.
bool Breakable(ITEMTYPE type) {
    switch (type) {
        case ITEMTYPE::FlaskEmpty:
        case ITEMTYPE::Potion:
        case ITEMTYPE::Herb:
        case ITEMTYPE::Dust:
        case ITEMTYPE::Coal:
            return true;
        default:
            return false;
    }
}

void Tint(GameObject* go, const Color& c) {
    if (!go) return;
    if (auto* sr = go->GetComponent<SpriteRenderer>()) sr->color = c;
}

}  // namespace

void ItemInfo::Start() {
    // The display colour is derived afresh from the colour type, so a different ItemColor assigned
    // before Start runs is lost.
    ItemColor = ColorManager::ColorTypeToColor(ItemColorType);
    ApplyTint(ItemColor);
    // An empty bucket is left out here because UseItem enables its tutorial caller when the bucket
    // is filled.
    if (SceneManager::GetActiveScene().name() == "1" && ItemType != ITEMTYPE::BucketEmpty) {
        if (auto* tutorial = GetComponent<TutorialCaller>()) tutorial->set_enabled(true);
    }
}

void ItemInfo::OnEnable() {
    StartCoroutine(PopUpAnimation(transform()));
}

void ItemInfo::ApplyTint(const Color& color) {
    if (ItemSpriteView) ItemSpriteView->color = color;
    // The glyph is chosen from ItemColorType, not from the colour passed in, so the type has to be
    // set before this call.
    RefreshGlyph();
}

void ItemInfo::SetColorType(ColorType type) {
    ItemColorType = type;
    ItemColor = ColorManager::ColorTypeToColor(type);
    ApplyTint(ItemColor);
}

void ItemInfo::RefreshGlyph() {
    if (!ColorGlyphView) return;
    bool coloured =
        ItemType == ITEMTYPE::Potion || ItemType == ITEMTYPE::Herb || ItemType == ITEMTYPE::Dust;
    std::shared_ptr<Sprite> glyph = coloured ? ColorGlyphSetting::GlyphFor(ItemColorType) : nullptr;
    bool show = glyph && ColorGlyphSetting::Enabled();
    if (show) ColorGlyphView->sprite = glyph;
    // Disabling the view when there is no glyph keeps a former one from staying on show after the
    // type or the setting changes.
    ColorGlyphView->set_enabled(show);
}

// Flips a bucket between empty and full. With a watering can controller, filling sets UsesLeft to
// UsesMax, and the can turns empty only when the count runs out: with UsesMax 3, two uses leave 2
// and 1 and return early, and the third leaves 0 and empties it. Without the controller, a single
// use empties the bucket.
void ItemInfo::UseItem() {
    StartCoroutine(PopUpAnimation(transform()));
    auto* can = GetComponent<WateringCanController>();
    if (ItemType == ITEMTYPE::BucketEmpty) {
        if (auto* tutorial = GetComponent<TutorialCaller>()) tutorial->set_enabled(true);
        if (can) can->UsesLeft = can->UsesMax;
        ShowSprite(*this, 1);
        ItemType = ITEMTYPE::BucketFull;
    } else if (ItemType == ITEMTYPE::BucketFull) {
        if (can) {
            can->UsesLeft -= 1;
            if (can->UsesLeft > 0) return;
        }
        ShowSprite(*this, 0);
        ItemType = ITEMTYPE::BucketEmpty;
    }
}

void ItemInfo::UseItem(ColorType color1, ColorType color2) {
    StartCoroutine(PopUpAnimation(transform()));
    ColorType mixed = ColorManager::MixColorTypes(color1, color2);
    if (ItemSpriteView) ItemSpriteView->color = ColorManager::ColorTypeToColor(mixed);
    ItemColorType = mixed;
    ItemColor = ColorManager::ColorTypeToColor(mixed);
    ApplyTint(ItemColor);
}

void ItemInfo::UseItem(const Color& color1, const Color& color2) {
    StartCoroutine(PopUpAnimation(transform()));
    Color32 mixed = ColorCalculator::MixColorsRealistic(ColorCalculator::ToColor32(color1),
                                                        ColorCalculator::ToColor32(color2));
    // Only the display colour changes, so the glyph refreshed by ApplyTint still stands for the
    // former colour type.
    ItemColor = ColorCalculator::ToColor(mixed);
    ApplyTint(ItemColor);
}

void ItemInfo::OnTriggerEnter(Collider* other) {
    if (_breaking || !other || !GameSettings::EnableGroundDestroyer) return;
    if (!Breakable(ItemType) || !canBeDestroyed) return;
    if (!other->gameObject()->CompareTag(ShopFloorTags::GroundDestroyer)) return;
    // Set before the coroutine starts, so another trigger entry during the break is turned away by
    // the first check.
    _breaking = true;
    StartCoroutine(GroundDestroyAnimation(ItemType));
}

Routine ItemInfo::GroundDestroyAnimation(ITEMTYPE type) {
    // Nothing may pick the item up or set it off again.
    for (auto* box : GetComponents<BoxCollider>()) {
        box->set_enabled(false);
        Destroy(box);
    }
    transform()->Rotate(Vector3(0, -45.0f, 0));
    transform()->set_position(transform()->position() + Vector3(0, -0.25f, 0));

    // Gathered before the remains are made as children of the item, so the blinking leaves them
    // alone. A child without a renderer gives an empty Ref, which the loops skip.
    std::vector<Ref<SpriteRenderer>> blink;
    for (Transform* child : transform()->children()) {
        blink.emplace_back(child->gameObject()->GetComponent<SpriteRenderer>());
    }

    ShopWaste waste = ShopWaste::Find();
    Ref<GameObject> remains;
    // Returns null for an invalid prefab; Tint and the later tests of remains accept that, so the
    // item still blinks and goes.
    auto make = [&](const Prefab& prefab) -> GameObject* {
        if (!prefab.valid()) return nullptr;
        return Instantiate(prefab, transform()->position(), Quaternion::identity(), transform());
    };
    switch (type) {
        case ITEMTYPE::FlaskEmpty:
            AudioManager::PlaySound(SOUNDTYPE::DestroyGlass, false, {}, 1.0f);
            remains = make(waste.GlassWaste);
            break;
        case ITEMTYPE::Potion:
            AudioManager::PlaySound(SOUNDTYPE::DestroyGlass, false, {}, 1.0f);
            make(waste.GlassWaste);  // goes with the item
            remains = make(waste.FluidWaste);
            Tint(remains, ItemColor);
            break;
        case ITEMTYPE::Herb:
            AudioManager::PlaySound(SOUNDTYPE::DestroyFruit, false, {}, 1.0f);
            remains = make(waste.FruitWaste);
            Tint(remains, ItemColor);
            break;
        case ITEMTYPE::Dust:
            AudioManager::PlaySound(SOUNDTYPE::DestroyDust, false, {}, 1.0f);
            remains = make(waste.DustWaste);
            Tint(remains, ItemColor);
            break;
        case ITEMTYPE::Coal:
            AudioManager::PlaySound(SOUNDTYPE::DestroyDust, false, {}, 1.0f);
            remains = make(waste.DustWaste);
            Tint(remains, Color(0.2f, 0.2f, 0.2f, 1.0f));
            break;
        default:
            break;
    }
    if (remains) {
        remains->transform()->Rotate(Vector3(0, static_cast<float>(Random::Range(0, 360)), 0));
    }

    // Three rounds of 0.1 s off and 0.1 s on, plus the closing 0.2 s, keep the item for about 0.8
    // s. Each Ref is tested again because a child may disappear during a wait.
    for (int i = 0; i < 3; ++i) {
        for (auto& sr : blink) {
            if (sr) sr->set_enabled(false);
        }
        co_await WaitForSeconds{0.1f};
        for (auto& sr : blink) {
            if (sr) sr->set_enabled(true);
        }
        co_await WaitForSeconds{0.1f};
    }
    co_await WaitForSeconds{0.2f};

    // Detached first, because a child would be destroyed together with the item.
    if (remains) remains->transform()->SetParent(nullptr, true);
    Destroy(gameObject());
    co_await NextFrame{};
}

void ItemInfo::DumpFields(DumpWriter& out) const {
    out.Field("ItemType", ItemTypeName(ItemType));
    out.Field("ItemSize", static_cast<int>(ItemSize));
    out.Field("ItemColorType", static_cast<int>(ItemColorType));
    out.Field("canBeDestroyed", canBeDestroyed);
    out.Field("giveTips", giveTips);
    out.Field("reduceWaitTime", reduceWaitTime);
    out.Field("reduceFurnaceTime", reduceFurnaceTime);
    out.Field("reduceMortarTime", reduceMortarTime);
    out.Field("breaking", _breaking);
}
