#include <gtest/gtest.h>

#include "engine/core/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/ColorCollection.h"
#include "game/core/ColorManager.h"
#include "game/shopfloor/FloorLayers.h"
#include "game/shopfloor/ItemInfo.h"
#include "game/shopfloor/ObjectController.h"
#include "scenes/FloorPrefabs.h"
#include "tests/game/shopfloor/PlayerTestFixture.h"

using namespace engine;

namespace {

// Player 1 on the floor's own stations and items, standing at the origin facing right: its
// side trigger and target marker are on cell (1, 0).
class PlayerStations : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        ColorManager::UsedColors = ColorCollection::LoadAsset("colors/ShopColors.colors");
        MakeFreeGround();
        MakePlayers({true, false, false, false});
        Stand({0, 0, 0});
        in.TapKey(Time::frameCount() + 1, KeyCode::D);
        Step(2);
        Stand({0, 0, 0});
    }
    void Stand(Vector3 at) {
        P(0).GetComponent<Rigidbody>()->set_position(at);
        Step(2);
    }
    GameObject* Place(const Prefab& prefab, Vector3 at) {
        return Instantiate(prefab, at, Quaternion::identity());
    }
    ItemInfo* Hold(FloorItem kind, ColorType colour = ColorType::None) {
        ItemInfo* item = Place(ItemPrefab(kind, colour), {-1, 0, -3})->GetComponent<ItemInfo>();
        Step();
        Stand({-1, 0, -3.9f});  // below the item: face up to it and pick it up
        in.TapKey(Time::frameCount() + 1, KeyCode::W);
        Step(2);
        Press();
        EXPECT_EQ(P(0).HoldingItem.get(), item->gameObject());
        in.TapKey(Time::frameCount() + 1, KeyCode::D);
        Step(2);
        return item;
    }
    void Press() {
        in.TapKey(Time::frameCount() + 1, KeyCode::E);
        Step(2);
    }
};

TEST_F(PlayerStations, ABucketFillsAtTheWellAndWatersAPlant) {
    ObjectController* well = Place(WellPrefab(), {1, 0, 0})->GetComponent<ObjectController>();
    ItemInfo* bucket = Hold(FloorItem::Bucket);
    ASSERT_EQ(bucket->ItemType, ITEMTYPE::BucketEmpty);
    Stand({0, 0, 0});
    Press();
    EXPECT_EQ(bucket->ItemType, ITEMTYPE::BucketFull);
    EXPECT_EQ(P(0).HoldingItem.get(), bucket->gameObject()) << "the well does not keep it";

    Destroy(well->gameObject());
    ObjectController* plant =
        Place(PlantPrefab(ColorType::Red), {1, 0, 0})->GetComponent<ObjectController>();
    Step(2);
    Press();
    EXPECT_TRUE(plant->IsProcessing) << "the watered plant grows";
    EXPECT_EQ(bucket->ItemType, ITEMTYPE::BucketEmpty) << "the water is used up";
}

TEST_F(PlayerStations, TheWaterCarrierWatersThreePlantsWithOneBucket) {
    GameSettings::PlayerCharacterSkins[0] = 6;
    ItemInfo* bucket = Hold(FloorItem::Bucket);
    bucket->UseItem();  // full
    for (float z : {0.0f, 3.0f, 6.0f}) {
        ObjectController* plant =
            Place(PlantPrefab(ColorType::Blue), {1, 0, z})->GetComponent<ObjectController>();
        Stand({0, 0, z});
        Press();
        EXPECT_TRUE(plant->IsProcessing) << z;
        EXPECT_EQ(bucket->ItemType, ITEMTYPE::BucketFull) << z;
    }
}

TEST_F(PlayerStations, EmptyHandsTakeAFlaskButNotInThePressThatPutSomethingDown) {
    // The flask box reaches into the trigger but not onto the spot in front, which stays free.
    Place(FlaskBoxPrefab(false), {1, 0, 0.72f});
    Step(2);
    Press();
    ASSERT_TRUE(P(0).HoldingItem);
    ItemInfo* flask = P(0).HoldingItem->GetComponent<ItemInfo>();
    ASSERT_NE(flask, nullptr);
    EXPECT_EQ(flask->ItemType, ITEMTYPE::FlaskEmpty);
    Step(30);  // the box's pop-up is over
    EXPECT_EQ(flask->gameObject()->layer, FloorLayers::CarriedItem) << "handed over: carried";

    Press();  // down on the free spot; the flask box is targeted too but gives nothing now
    EXPECT_EQ(P(0).HoldingItem.get(), nullptr);
    EXPECT_EQ(flask->transform()->position(), Vector3(1, 0, 0.32f));
    EXPECT_EQ(flask->gameObject()->layer, FloorLayers::Item);
}

TEST_F(PlayerStations, OnlyWhatMustFeelACarriedItemFeelsIt) {
    // Even with its box on in the hands, a carried herb feeds no mortar it passes, does not break
    // over the street and is no target of its own player's triggers.
    ObjectController* mortar = Place(MortarPrefab(), {1, 0, 0})->GetComponent<ObjectController>();
    Place(StreetPrefab(), {0, 0, 2});
    ItemInfo* herb = Hold(FloorItem::Herb, ColorType::Red);
    herb->GetComponent<BoxCollider>()->set_enabled(true);
    Stand({0.3f, 0, 0});
    Step(20);  // the hand passes over the mortar's cell
    EXPECT_FALSE(mortar->IsProcessing);
    EXPECT_NE(P(0).PlayerItemTriggerSide->TriggerTarget.get(), herb->gameObject());
    Stand({-0.2f, 0, 1.6f});  // the hand over the street
    Step(20);
    EXPECT_FALSE(herb->IsBreaking());
    EXPECT_EQ(P(0).HoldingItem.get(), herb->gameObject());

    // Knocked out of the hands (as a ghost does), it is an item on the floor again.
    P(0).HoldingItem = nullptr;
    herb->transform()->set_position({-3, 0, -3});
    Step();
    EXPECT_EQ(herb->gameObject()->layer, FloorLayers::Item);
}

}  // namespace
