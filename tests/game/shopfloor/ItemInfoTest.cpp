/*
 * Runs shop items through their life: mixing colours, filling buckets and watering cans, popping
 * when used, breaking on the street, showing a colour glyph and switching on a tutorial. Items are
 * made at a floor position, given a short run to start, then used or dropped, and the run after
 * that lets their effects play out. Global state such as the save file, game settings and player
 * preferences is read while items start, so a test sets it before making the item it concerns.
 */
#include <string>

#include "engine/render/SpriteRenderer.h"
#include "game/round/TutorialCaller.h"
#include "game/shopfloor/ColorGlyphSetting.h"
#include "game/shopfloor/ItemFadeOut.h"
#include "game/shopfloor/ShopFloorTags.h"
#include "game/shopfloor/WateringCanController.h"
#include "tests/game/shopfloor/ShopFloorTestKit.h"
#include "tests/support/LogCapture.h"

using namespace shopfloor_test;

namespace {

using Items = ShopFloorTest;

TEST_F(Items, MixingGivesBothItemsTheMixedColourAndKeepsTheirSizes) {
    struct Case {
        FloorItem kind;
        ColorType a, b, mixed;
    };
    // Red and yellow give orange, but orange and yellow give gray, so a mix that leads nowhere
    // still changes both items. Equal colours, as blue with blue, stay as they are.
    for (Case c :
         {Case{FloorItem::Dust, ColorType::Red, ColorType::Yellow, ColorType::Orange},
          Case{FloorItem::PotionHuge, ColorType::Orange, ColorType::Yellow, ColorType::Gray},
          Case{FloorItem::PotionSmall, ColorType::Red, ColorType::Blue, ColorType::Purple},
          Case{FloorItem::Dust, ColorType::Blue, ColorType::Blue, ColorType::Blue}}) {
        ItemInfo* held = Item(c.kind, c.a, {0, 0, 0});
        ItemInfo* lying = Item(c.kind, c.b, {1, 0, 0});
        Run(0.06);
        ITEMSIZE size = held->ItemSize;
        // Both items get the two colours in the same order, held first, so neither call depends on
        // what the other item has already become.
        held->UseItem(c.a, c.b);
        lying->UseItem(c.a, c.b);
        for (ItemInfo* item : {held, lying}) {
            EXPECT_EQ(item->ItemColorType, c.mixed);
            EXPECT_EQ(item->ItemColor, ColorManager::ColorTypeToColor(c.mixed));
            EXPECT_EQ(item->ItemSpriteView->color, item->ItemColor);
            EXPECT_EQ(item->ItemSize, size);
        }
    }
    // The realistic mix changes the colour only.
    ItemInfo* potion = Item(FloorItem::PotionSmall, ColorType::Red, {2, 0, 0});
    Run(0.06);
    potion->UseItem(ColorManager::ColorTypeToColor(ColorType::Red),
                    ColorManager::ColorTypeToColor(ColorType::Blue));
    // The overload taking plain colours leaves the type at red while the shown colour moves away
    // from red, so type and colour no longer match after it.
    EXPECT_EQ(potion->ItemColorType, ColorType::Red);
    EXPECT_NE(potion->ItemColor, ColorManager::ColorTypeToColor(ColorType::Red));
    EXPECT_EQ(potion->ItemSpriteView->color, potion->ItemColor);
}

TEST_F(Items, BucketsAndCansFillAndEmpty) {
    ItemInfo* bucket = Item(FloorItem::Bucket, ColorType::None, {0, 0, 0});
    Run(0.06);
    bucket->UseItem();
    EXPECT_EQ(bucket->ItemType, ITEMTYPE::BucketFull);
    EXPECT_EQ(bucket->ItemSpriteView->sprite, bucket->ItemSprites[1]);
    bucket->UseItem();
    EXPECT_EQ(bucket->ItemType, ITEMTYPE::BucketEmpty);
    EXPECT_EQ(bucket->ItemSpriteView->sprite, bucket->ItemSprites[0]);

    // A level-2 can waters four times a filling; a level-0 can once.
    struct Case {
        int level, fullUses;
    };
    // Level 2 gives 4 uses: the first call fills the can, three more leave it full and the fourth
    // empties it. Level 0 gives 0 uses, yet the filled can still takes one call, and that call
    // empties it.
    for (Case c : {Case{2, 3}, Case{0, 0}}) {
        // The level must be in the save file before the can is made, because the controller takes
        // its level from there when it starts.
        SaveFileManager::SetIntAtIndex(c.level, SAVECONSTS::SHOP_OBJECT_8);
        ItemInfo* can = Item(FloorItem::WateringCan, ColorType::None, {2, 0, 0});
        Run(0.06);
        auto* controller = can->GetComponent<WateringCanController>();
        EXPECT_EQ(controller->Level, c.level);
        EXPECT_EQ(controller->UsesMax, 2 * c.level);
        EXPECT_EQ(can->ItemSprites[0], controller->SpritesEmpty[c.level]);
        can->UseItem();  // at the well
        EXPECT_EQ(controller->UsesLeft, 2 * c.level);
        for (int i = 0; i < c.fullUses; ++i) {
            can->UseItem();
            EXPECT_EQ(can->ItemType, ITEMTYPE::BucketFull) << "use " << i + 1;
        }
        can->UseItem();
        EXPECT_EQ(can->ItemType, ITEMTYPE::BucketEmpty);
    }
}

TEST_F(Items, ACanLevelOutsideItsLooksIsClampedOnce) {
    struct Case {
        int stored, level;
    };
    // Levels run from 0 to 3, one for each look, so 7 becomes 3 and -2 becomes 0. The uses follow
    // the clamped level: 6 and 0.
    for (Case c : {Case{7, 3}, Case{-2, 0}}) {
        SaveFileManager::SetIntAtIndex(c.stored, SAVECONSTS::SHOP_OBJECT_8);
        // A new capture for each case, so the count below covers this can alone.
        LogCapture log;
        ItemInfo* can = Item(FloorItem::WateringCan, ColorType::None, {2, 0, 0});
        Run(0.06);
        auto* controller = can->GetComponent<WateringCanController>();
        EXPECT_EQ(controller->Level, c.level);
        EXPECT_EQ(controller->UsesMax, 2 * c.level);
        EXPECT_EQ(controller->CanSpriteView->sprite, controller->SpritesEmpty[c.level]);
        // The message names the stored value, 7 or -2, and not the level it was clamped to.
        EXPECT_EQ(log.Count("Watering can level " + std::to_string(c.stored)), 1);
    }
}

TEST_F(Items, UsingOtherItemsOnlyPopsThemUp) {
    for (FloorItem kind : {FloorItem::PotionSmall, FloorItem::Herb, FloorItem::Dust,
                           FloorItem::Coal, FloorItem::Candy, FloorItem::FlaskSmall}) {
        ItemInfo* item = Item(kind, ColorType::Red, {0, 0, 0});
        Run(0.6);
        // Half size is set by hand to make the pop visible. The scale must grow within the call
        // itself, as no time runs before the check, and must settle at exactly one and not at the
        // 0.5 it started from.
        item->transform()->set_localScale(Vector3(0.5f, 0.5f, 0.5f));
        ITEMTYPE type = item->ItemType;
        ColorType colour = item->ItemColorType;
        item->UseItem();
        EXPECT_GT(item->transform()->localScale().x, 0.5f);
        Run(0.6);
        EXPECT_EQ(item->transform()->localScale(), Vector3::one());
        EXPECT_EQ(item->ItemType, type);
        EXPECT_EQ(item->ItemColorType, colour);
    }
}

// Adds a street at (5, 0, 5) to the shop floor. Items are made at the origin, well away from it,
// so nothing can break before a test calls Drop.
class GroundDestroyer : public ShopFloorTest {
protected:
    void SetUp() override {
        ShopFloorTest::SetUp();
        street = Place(StreetPrefab(), {5, 0, 5});
        Run(0.06);
    }
    // Puts an item down on the street, as a player would.
    void Drop(ItemInfo* item) {
        item->transform()->set_position(Vector3(5, 0, 5.32f));
        // The boxes are switched on only after the move, so the item first touches the street at
        // its final place.
        for (auto* box : item->GetComponents<engine::BoxCollider>()) box->set_enabled(true);
    }
    // Waste is recognised by its fade-out component and searched for in the whole scene, so
    // remains of an earlier case would be counted too.
    std::vector<GameObject*> Waste() {
        std::vector<GameObject*> out;
        for (auto* fade : FindObjectsOfType<ItemFadeOut>()) out.push_back(fade->gameObject());
        return out;
    }
    GameObject* street = nullptr;
};

TEST_F(GroundDestroyer, BreakingItemsLeaveTheirWaste) {
    struct Case {
        FloorItem kind;
        ColorType colour;
        const char* sound;
        const char* waste;  // the sprite left
        bool tinted;
    };
    const Case cases[] = {
        {FloorItem::PotionSmall, ColorType::Green, "DestroyGlass", "waste_fluid_fill", true},
        {FloorItem::FlaskSmall, ColorType::None, "DestroyGlass", "waste_glass", false},
        {FloorItem::Herb, ColorType::Red, "DestroyFruit", "waste_fruit_fill", true},
        {FloorItem::Dust, ColorType::Blue, "DestroyDust", "waste_dust_fill", true},
        {FloorItem::Coal, ColorType::Black, "DestroyDust", "waste_dust_fill", false},
    };
    for (const Case& c : cases) {
        ItemInfo* item = Item(c.kind, c.colour, {0, 0, 0});
        Run(0.06);
        Ref<GameObject> itemRef = item->gameObject();
        // Copied now because the item is destroyed before its waste is compared with this colour.
        Color colour = item->ItemColor;
        mixer->ClearRecord();
        Drop(item);
        Run(0.1);
        // Breaking takes time: after 0.1 seconds the sound has played but the item still exists.
        // It is gone only after the next second.
        EXPECT_TRUE(item->IsBreaking());
        EXPECT_EQ(mixer->PlaysOf(c.sound).size(), 1u);
        Run(1.0);
        EXPECT_FALSE(itemRef) << c.waste;
        std::vector<GameObject*> waste = Waste();
        ASSERT_EQ(waste.size(), 1u) << c.waste;  // a broken potion leaves no glass behind
        auto* sr = waste[0]->GetComponent<SpriteRenderer>();
        EXPECT_EQ(sr->sprite->name, c.waste);
        if (c.kind == FloorItem::Coal) {
            // Coal leaves the same dust sprite as coloured dust, but in a fixed dark grey and not
            // in the item's own colour.
            EXPECT_EQ(sr->color, Color(0.2f, 0.2f, 0.2f, 1.0f));
        } else if (c.tinted) {
            EXPECT_EQ(sr->color, colour);
        }
        // The waste has no parent, so it does not vanish with the item it came from.
        EXPECT_EQ(waste[0]->transform()->parent(), nullptr);
        // The waste fades and goes about four seconds later.
        Ref<GameObject> wasteRef = waste[0];
        // The wait also clears the street for the next case, which expects exactly one piece of
        // waste in the scene.
        Run(4.2);
        EXPECT_FALSE(wasteRef);
    }
}

TEST_F(GroundDestroyer, SomeItemsAndSomeDaysBreakNothing) {
    struct Case {
        const char* what;
        FloorItem kind;
        bool breakable;
        bool groundDestroyer;
    };
    for (Case c : {Case{"bucket", FloorItem::Bucket, true, true},
                   Case{"watering can", FloorItem::WateringCan, true, true},
                   Case{"candy", FloorItem::Candy, true, true},
                   Case{"protected potion", FloorItem::PotionSmall, false, true},
                   Case{"setting off", FloorItem::PotionSmall, true, false}}) {
        GameSettings::EnableGroundDestroyer = c.groundDestroyer;
        ItemInfo* item = Item(c.kind, ColorType::Red, {0, 0, 0});
        Run(0.06);
        item->canBeDestroyed = c.breakable;
        Drop(item);
        // Longer than the 1.1 seconds in which the items of the test above break and disappear, so
        // a break that started late would still be seen.
        Run(1.2);
        EXPECT_FALSE(item->IsBreaking()) << c.what;
        EXPECT_TRUE(item->gameObject()->activeSelf()) << c.what;
        EXPECT_TRUE(Waste().empty()) << c.what;
        PickUp(item);
        // Removed so that the next case starts with an empty street.
        Destroy(item->gameObject());
        Run(0.06);
    }
}

// The streets are centred at z = 5 and 5.4 and the potion lands at 5.32, so both areas report it
// in the same step. The second report must find it already breaking, or the sound and the waste
// would come twice.
TEST_F(GroundDestroyer, TwoAreasInOneStepBreakAnItemOnce) {
    Place(StreetPrefab(), {5, 0, 5.4f});  // overlapping the first
    Run(0.06);
    ItemInfo* potion = Item(FloorItem::PotionSmall, ColorType::Red, {0, 0, 0});
    Run(0.06);
    mixer->ClearRecord();
    Drop(potion);
    Run(1.2);
    EXPECT_EQ(mixer->PlaysOf("DestroyGlass").size(), 1u);
    EXPECT_EQ(Waste().size(), 1u);
}

TEST_F(Items, TheColourGlyphShowsOnlyWhenTheSettingIsOn) {
    EXPECT_FALSE(ColorGlyphSetting::Enabled());
    ItemInfo* potion = Item(FloorItem::PotionSmall, ColorType::Red, {0, 0, 0});
    Run(0.06);
    EXPECT_FALSE(potion->ColorGlyphView->enabled());

    ColorGlyphSetting::SetEnabled(true);
    EXPECT_EQ(PlayerPrefs::GetInt(ColorGlyphSetting::PrefsKey), 1);
    // Made after the setting went on, since the potion above started with it off. The bucket has
    // no colour, so it shows no glyph even now.
    ItemInfo* dust = Item(FloorItem::Dust, ColorType::Blue, {1, 0, 0});
    ItemInfo* bucket = Item(FloorItem::Bucket, ColorType::None, {2, 0, 0});
    Run(0.06);
    EXPECT_TRUE(dust->ColorGlyphView->enabled());
    EXPECT_EQ(dust->ColorGlyphView->sprite->name, "glyph_blue");
    EXPECT_FALSE(bucket->ColorGlyphView->enabled());
    // A mix changes the glyph with the colour.
    dust->UseItem(ColorType::Blue, ColorType::Yellow);
    EXPECT_EQ(dust->ColorGlyphView->sprite->name, "glyph_green");
    ColorGlyphSetting::SetEnabled(false);
    EXPECT_FALSE(ColorGlyphSetting::Enabled());

    // A value written by hand as text still reads.
    for (auto [text, on] :
         {std::pair{"on", true}, {"1", true}, {"true", true}, {"no", false}, {"", false}}) {
        // The key held a number until now, so it is deleted before text is stored under it.
        PlayerPrefs::DeleteKey(ColorGlyphSetting::PrefsKey);
        PlayerPrefs::SetString(ColorGlyphSetting::PrefsKey, text);
        EXPECT_EQ(ColorGlyphSetting::Enabled(), on) << text;
    }
    // Later tests expect the setting to be off when they start.
    PlayerPrefs::DeleteKey(ColorGlyphSetting::PrefsKey);
}

TEST_F(Items, InTheShopSceneAnItemSwitchesItsTutorialOnAndABucketWhenFirstFilled) {
    // Wraps an ordinary item prefab and adds the tutorial caller switched off, so a caller found
    // enabled later was enabled by its item.
    auto withTutorial = [](FloorItem kind) {
        return Prefab("Tutored", [kind](GameObject& root) {
            ItemPrefab(kind, ColorType::Red).Build(root);
            root.AddComponent<TutorialCaller>()->set_enabled(false);
        });
    };
    e.RegisterScene("1", [&](Scene&) {
        ColorManager::UsedColors = ColorCollection::LoadAsset("colors/ShopColors.colors");
        Instantiate(withTutorial(FloorItem::Herb), Vector3(0, 0, 0), Quaternion::identity());
        Instantiate(withTutorial(FloorItem::Bucket), Vector3(2, 0, 0), Quaternion::identity());
    });
    ASSERT_TRUE(e.LoadSceneNow("1"));
    Run(0.06);
    TutorialCaller* herb = nullptr;
    TutorialCaller* bucket = nullptr;
    // The conditional picks which of the two pointers is assigned. If either item were absent its
    // pointer would stay null, and the assertion below would stop the test.
    for (ItemInfo* item : FindObjectsOfType<ItemInfo>()) {
        (item->ItemType == ITEMTYPE::Herb ? herb : bucket) = item->GetComponent<TutorialCaller>();
    }
    ASSERT_TRUE(herb && bucket);
    EXPECT_TRUE(herb->enabled());
    EXPECT_FALSE(bucket->enabled());
    // The first use fills the bucket, and that is what switches its tutorial on. The herb's was on
    // as soon as the scene ran.
    bucket->GetComponent<ItemInfo>()->UseItem();
    EXPECT_TRUE(bucket->enabled());
}

}  // namespace
