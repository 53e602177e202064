/*
 * Takes the stations of the shop through whole potions by calling ActivateObject on them directly,
 * with no player walking. Water grows a herb, the mortar turns it to dust, and the stand brews
 * once it has water, dust and a flask. The helpers chain these steps, and the waits allow 12 s for
 * work that takes 10. Progress is read from the controllers: IsProcessing, the tags, and the slots
 * ObjectBools[0] on the water tank, [1] on the dust tank and [2] on the flask holder. Picking up a
 * product frees its station for the next round.
 */
#include "engine/render/SpriteRenderer.h"
#include "game/shopfloor/ShopFloorTags.h"
#include "tests/game/shopfloor/ShopFloorTestKit.h"

using namespace shopfloor_test;

namespace {

// The stations of one potion, in a row: well, red plant, mortar, brewing stand, flask boxes.
class ProductionChain : public ShopFloorTest {
protected:
    void SetUp() override {
        ShopFloorTest::SetUp();
        well = Station(WellPrefab(), {0, 0, 0});
        plant = Station(PlantPrefab(ColorType::Red), {2, 0, 0});
        mortar = Station(MortarPrefab(), {4, 0, 0});
        GameObject* stand = Place(BrewingStandPrefab(), {6, 0, 0});
        tank =
            stand->transform()->Find("WaterTank")->gameObject()->GetComponent<ObjectController>();
        dustTank =
            stand->transform()->Find("DustTank")->gameObject()->GetComponent<ObjectController>();
        holder =
            stand->transform()->Find("FlaskHolder")->gameObject()->GetComponent<ObjectController>();
        flaskReturn =
            stand->transform()->Find("FlaskReturn")->gameObject()->GetComponent<ObjectController>();
        flasks = Station(FlaskBoxPrefab(false), {10, 0, 0});
        hugeFlasks = Station(FlaskBoxPrefab(true), {12, 0, 0});
        Run(0.1);
    }

    // A full bucket, as a player fills one at the well.
    ItemInfo* FullBucket() {
        ItemInfo* bucket = Item(FloorItem::Bucket, ColorType::None, {0, 0, -2});
        Run(0.04);
        // UseItem turns the empty bucket full, and a second call empties it again. The callers
        // therefore use the bucket once more before handing it to a plant or the tank: UseItem
        // changes the item, and ActivateObject does the station's half.
        bucket->UseItem();
        well->ActivateObject(nullptr, bucket->gameObject());
        return bucket;
    }
    // Grows a herb on the plant and grinds it to dust: the dust on the mortar.
    ItemInfo* GrowAndGrind(ObjectController* onPlant) {
        // Takes about 20 s of game time, ten for each station. Null means that the herb or the
        // dust did not appear in time. The herb is picked up here, which frees the plant for
        // another round, but the dust stays on the mortar: the caller has to pick it up before the
        // next grinding.
        ItemInfo* bucket = FullBucket();
        bucket->UseItem();
        onPlant->ActivateObject(nullptr, bucket->gameObject());
        RunUntil([&] { return ProductOn(onPlant) != nullptr; }, 12.0);
        ItemInfo* herb = ProductOn(onPlant);
        if (!herb) return nullptr;
        PickUp(herb);
        PutDownOn(herb, mortar);
        RunUntil([&] { return ProductOn(mortar) != nullptr; }, 12.0);
        return ProductOn(mortar);
    }
    ItemInfo* TakeFlask(ObjectController* box) {
        box->ActivateObject(nullptr);
        GameObject* flask = box->LastOutput();
        return flask ? flask->GetComponent<ItemInfo>() : nullptr;
    }
    // Fills the stand with water, one dust and (when given) a flask.
    void Fill(ItemInfo* dust, ItemInfo* flask) {
        // The order decides which part starts the brewing: the flask when one is given, otherwise
        // the dust. Without a flask the holder must still have one from an earlier run.
        ItemInfo* bucket = FullBucket();
        bucket->UseItem();
        tank->ActivateObject(nullptr, bucket->gameObject());
        dustTank->ActivateObject(nullptr, dust->gameObject());
        if (flask) holder->ActivateObject(nullptr, flask->gameObject());
    }

    ObjectController* well = nullptr;
    ObjectController* plant = nullptr;
    ObjectController* mortar = nullptr;
    ObjectController* tank = nullptr;
    ObjectController* dustTank = nullptr;
    ObjectController* holder = nullptr;
    ObjectController* flaskReturn = nullptr;
    ObjectController* flasks = nullptr;
    ObjectController* hugeFlasks = nullptr;
};

TEST_F(ProductionChain, FromABucketToARedPotionOnTheHolder) {
    ItemInfo* bucket = Item(FloorItem::Bucket, ColorType::None, {0, 0, -2});
    Run(0.04);
    bucket->UseItem();
    EXPECT_EQ(bucket->ItemType, ITEMTYPE::BucketFull);

    // Watering: the plant grows a red herb in 10 s and waits with it on top.
    bucket->UseItem();
    EXPECT_EQ(bucket->ItemType, ITEMTYPE::BucketEmpty);
    plant->ActivateObject(nullptr, bucket->gameObject());
    EXPECT_TRUE(plant->IsProcessing);
    EXPECT_EQ(plant->tag(), ShopFloorTags::Solid);
    double grew = RunUntil([&] { return ProductOn(plant) != nullptr; }, 12.0);
    // The lower bound sits a hair under 10 s to allow for rounding; the upper one leaves room for
    // the herb to appear on top.
    EXPECT_GE(grew, 9.99);
    EXPECT_LE(grew, 10.3);
    ItemInfo* herb = ProductOn(plant);
    ASSERT_NE(herb, nullptr);
    EXPECT_EQ(herb->ItemType, ITEMTYPE::Herb);
    EXPECT_EQ(herb->ItemColorType, ColorType::Red);
    EXPECT_EQ(plant->tag(), ShopFloorTags::IgnorePlayerTrigger);
    EXPECT_EQ(plant->FlowerPotChild(), herb->gameObject());

    // Taking the herb frees the plant; on the mortar it becomes red dust 10 s later.
    PickUp(herb);
    Run(0.06);
    EXPECT_EQ(plant->tag(), ShopFloorTags::Solid);
    PutDownOn(herb, mortar);
    Run(0.1);
    EXPECT_TRUE(mortar->IsProcessing);
    EXPECT_FALSE(herb->gameObject()->activeSelf());
    double ground = RunUntil([&] { return ProductOn(mortar) != nullptr; }, 12.0);
    EXPECT_NEAR(ground, 10.0, 0.3);
    ItemInfo* dust = ProductOn(mortar);
    ASSERT_NE(dust, nullptr);
    EXPECT_EQ(dust->ItemType, ITEMTYPE::Dust);
    EXPECT_EQ(dust->ItemColorType, ColorType::Red);
    EXPECT_EQ(mortar->tag(), ShopFloorTags::Untagged);

    // The brewing stand: dust, water and a flask in any order; the last part starts it.
    PickUp(dust);
    dustTank->ActivateObject(nullptr, dust->gameObject());
    EXPECT_TRUE(dustTank->ObjectBools[1]);
    ItemInfo* flask = TakeFlask(flasks);
    ASSERT_NE(flask, nullptr);
    EXPECT_EQ(flask->ItemType, ITEMTYPE::FlaskEmpty);
    holder->ActivateObject(nullptr, flask->gameObject());
    EXPECT_TRUE(holder->ObjectBools[2]);
    // Two of the three parts are in, so nothing starts yet; the water brought next is the last
    // one.
    EXPECT_FALSE(holder->IsProcessing);
    EXPECT_TRUE(flaskReturn->gameObject()->activeSelf());  // the flask can still be taken back
    ItemInfo* water = FullBucket();
    water->UseItem();
    tank->ActivateObject(nullptr, water->gameObject());
    EXPECT_TRUE(holder->IsProcessing);
    EXPECT_FALSE(flaskReturn->gameObject()->activeSelf());
    EXPECT_EQ(holder->ProgressSlider->fillColor(), ColorManager::ColorTypeToColor(ColorType::Red));

    double brewed = RunUntil([&] { return ProductOn(holder) != nullptr; }, 12.0);
    EXPECT_NEAR(brewed, 10.0, 0.3);
    ItemInfo* potion = ProductOn(holder);
    ASSERT_NE(potion, nullptr);
    EXPECT_EQ(potion->ItemType, ITEMTYPE::Potion);
    EXPECT_EQ(potion->ItemColorType, ColorType::Red);
    EXPECT_EQ(potion->ItemSize, ITEMSIZE::Small);
    EXPECT_EQ(holder->tag(), ShopFloorTags::IgnorePlayerTrigger);
    // The stand is empty again.
    EXPECT_FALSE(tank->ObjectBools[0]);
    EXPECT_FALSE(dustTank->ObjectBools[1]);
    EXPECT_FALSE(holder->ObjectBools[2]);
    EXPECT_EQ(mixer->PlaysOf("Bottle").size(), 1u);

    PickUp(potion);
    Run(0.06);
    EXPECT_EQ(holder->tag(), ShopFloorTags::Solid);
}

TEST_F(ProductionChain, AHugeFlaskTakesTwoRunsAndMixesBothDusts) {
    struct Case {
        ColorType first, second, potion;
    };
    ObjectController* yellowPlant = Station(PlantPrefab(ColorType::Yellow), {2, 0, 3});
    ObjectController* bluePlant = Station(PlantPrefab(ColorType::Blue), {4, 0, 3});
    Run(0.1);
    auto plantOf = [&](ColorType c) {
        return c == ColorType::Red ? plant : c == ColorType::Yellow ? yellowPlant : bluePlant;
    };
    // Two different dusts mix, red and yellow to orange; the same one twice keeps its colour.
    for (Case c : {Case{ColorType::Red, ColorType::Yellow, ColorType::Orange},
                   Case{ColorType::Blue, ColorType::Blue, ColorType::Blue}}) {
        ItemInfo* dust = GrowAndGrind(plantOf(c.first));
        ASSERT_NE(dust, nullptr);
        PickUp(dust);
        ItemInfo* flask = TakeFlask(hugeFlasks);
        ASSERT_NE(flask, nullptr);
        EXPECT_EQ(flask->ItemSize, ITEMSIZE::Large);
        Fill(dust, flask);
        // The count of runs is already 1 when the first brewing starts, and is back at 0 once the
        // potion is out.
        EXPECT_EQ(holder->ObjectInts[0], 1);
        // This flask needs two brewings. The first ends without a product, so the wait is for
        // processing to stop rather than for a potion.
        RunUntil([&] { return !holder->IsProcessing; }, 12.0);
        // Half done: the tanks are empty again, the flask stays with the first run on the bar.
        EXPECT_EQ(ProductOn(holder), nullptr);
        EXPECT_FALSE(tank->ObjectBools[0]);
        EXPECT_FALSE(dustTank->ObjectBools[1]);
        EXPECT_TRUE(holder->ObjectBools[2]);
        EXPECT_FLOAT_EQ(holder->ProgressSlider->value(), 1.0f);
        EXPECT_FALSE(flaskReturn->gameObject()->activeSelf());

        ItemInfo* second = GrowAndGrind(plantOf(c.second));
        ASSERT_NE(second, nullptr);
        PickUp(second);
        // No new flask: the one from the first run still sits in the holder, and the dust, added
        // last, starts the second run.
        Fill(second, nullptr);
        EXPECT_TRUE(holder->IsProcessing);
        RunUntil([&] { return ProductOn(holder) != nullptr; }, 12.0);
        ItemInfo* potion = ProductOn(holder);
        ASSERT_NE(potion, nullptr);
        EXPECT_EQ(potion->ItemColorType, c.potion);
        EXPECT_EQ(potion->ItemSize, ITEMSIZE::Large);
        EXPECT_FALSE(holder->ObjectBools[2]);
        EXPECT_EQ(holder->ObjectInts[0], 0);
        // The next case uses the same holder, so the potion is taken off and removed, and 0.1 s
        // lets the station free up.
        PickUp(potion);
        Destroy(potion->gameObject());
        Run(0.1);
    }
}

TEST_F(ProductionChain, TheOneRunSkillBrewsAHugeFlaskAtOnce) {
    ItemInfo* dust = GrowAndGrind(plant);
    ASSERT_NE(dust, nullptr);
    PickUp(dust);
    ItemInfo* flask = TakeFlask(hugeFlasks);
    ItemInfo* bucket = FullBucket();
    bucket->UseItem();
    tank->ActivateObject(nullptr, bucket->gameObject());
    holder->ActivateObject(nullptr, flask->gameObject());
    // The player whose skin brews huge flasks in one run adds the last part.
    dustTank->IsInfluencedBySkill2 = true;
    // The flag is set on the dust tank because dust is the last part here; water and flask are in
    // already. It holds for one brewing and is off again afterwards.
    dustTank->ActivateObject(nullptr, dust->gameObject());
    // With a maximum of 1 the bar is full after a single run; in the two-run test the same value
    // marks the half-way point.
    EXPECT_FLOAT_EQ(holder->ProgressSlider->maxValue, 1.0f);
    RunUntil([&] { return ProductOn(holder) != nullptr; }, 12.0);
    ItemInfo* potion = ProductOn(holder);
    ASSERT_NE(potion, nullptr);
    EXPECT_EQ(potion->ItemSize, ITEMSIZE::Large);
    EXPECT_EQ(potion->ItemColorType, ColorType::Red);
    EXPECT_FALSE(dustTank->IsInfluencedBySkill2);
}

TEST_F(ProductionChain, APlacedFlaskCanBeTakenBackAndFilledTanksStayFilled) {
    ItemInfo* bucket = FullBucket();
    bucket->UseItem();
    tank->ActivateObject(nullptr, bucket->gameObject());
    ItemInfo* flask = TakeFlask(hugeFlasks);
    holder->ActivateObject(nullptr, flask->gameObject());
    Run(0.1);
    // Holder and flask return take turns: while a placed flask waits for the other parts, the
    // return is active and the holder is not. Taking the flask back swaps them again.
    EXPECT_FALSE(holder->gameObject()->activeSelf());
    EXPECT_TRUE(flaskReturn->gameObject()->activeSelf());

    flaskReturn->ActivateObject(nullptr);
    GameObject* back = flaskReturn->LastOutput();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetComponent<ItemInfo>()->ItemSize, ITEMSIZE::Large);
    EXPECT_TRUE(holder->gameObject()->activeSelf());
    EXPECT_FALSE(holder->ObjectBools[2]);
    EXPECT_FALSE(flaskReturn->gameObject()->activeSelf());
    EXPECT_TRUE(tank->ObjectBools[0]);
}

TEST_F(ProductionChain, FillingAFilledPartIsRefusedWithAShakeAndASoftSound) {
    ItemInfo* first = GrowAndGrind(plant);
    ASSERT_NE(first, nullptr);
    PickUp(first);
    Color firstColour = first->ItemColor;
    dustTank->ActivateObject(nullptr, first->gameObject());
    Run(0.1);
    // Blue against the red already inside, so a refill that went through would show as a changed
    // colour in the last check.
    ItemInfo* second = Item(FloorItem::Dust, ColorType::Blue, {3, 0, -3});
    Run(0.1);
    Quaternion home = dustTank->transform()->rotation();
    // Earlier steps may have played sounds of their own; only those of the refusal should count.
    mixer->ClearRecord();
    dustTank->ActivateObject(nullptr, second->gameObject());
    EXPECT_TRUE(second->gameObject()->activeSelf());  // still the player's
    ASSERT_EQ(mixer->PlaysOf("Fail").size(), 1u);
    EXPECT_LT(mixer->PlaysOf("Fail")[0].volume, 0.5f);
    // The shake has turned the part after 0.04 s, and by 0.54 s after the refusal it must be back
    // at its starting rotation.
    Run(0.04);
    EXPECT_FALSE(dustTank->transform()->rotation() == home);
    Run(0.5);
    EXPECT_TRUE(dustTank->transform()->rotation() == home);
    EXPECT_EQ(dustTank->ObjectItems[1].Object->GetComponent<SpriteRenderer>()->color, firstColour);
}

}  // namespace
