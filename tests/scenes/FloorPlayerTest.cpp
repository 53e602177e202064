#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "game/core/ColorCollection.h"
#include "game/core/ColorManager.h"
#include "game/round/GamePlayManager.h"
#include "game/shopfloor/FloorLayers.h"
#include "game/shopfloor/ItemInfo.h"
#include "game/shopfloor/ObjectController.h"
#include "game/shopfloor/WateringCanController.h"
#include "scenes/AudioSetup.h"
#include "scenes/FloorPrefabs.h"
#include "scenes/FloorScene.h"
#include "tests/scenes/FloorPlayerFixture.h"

using namespace engine;

namespace {

// Player 1 on the one-player map, pressing its keys: from the bucket on the floor to a red
// potion in the hands.
class FloorWithPlayer : public ShopFloorWithPlayer {
protected:
    void Wait(double seconds) { Step(static_cast<int>(seconds / kStep)); }
    ObjectController* One(OBJECTTYPE type, ColorType colour = ColorType::None) {
        for (ObjectController* s : floor.StationsOfType(type)) {
            if (colour == ColorType::None || s->ObjectColorType == colour) return s;
        }
        return nullptr;
    }
    Vector3 At(ObjectController* s) { return s->transform()->position(); }
};

TEST_F(FloorWithPlayer, OnePlayerCarriesABucketToARedPotion) {
    // The start marker has placed the player.
    ASSERT_TRUE(floor.playerSpawns[0].has_value());
    EXPECT_LT(Vector3::Distance(Pos(0), *floor.playerSpawns[0]), 0.05f);

    ItemInfo* bucket = nullptr;
    for (const auto& go : floor.placed) {
        if (auto* item = go ? go->GetComponent<ItemInfo>() : nullptr) {
            if (item->ItemType == ITEMTYPE::BucketEmpty &&
                !item->GetComponent<WateringCanController>()) {
                bucket = item;
            }
        }
    }
    ASSERT_NE(bucket, nullptr);
    const Vector3 right(1, 0, 0), below(0, 0, -1);

    // The bucket, filled at the well.
    StandAt(bucket->transform()->position() + right, KeyCode::A);
    Press();
    ASSERT_EQ(Held(), bucket);
    ObjectController* well = One(OBJECTTYPE::Well);
    StandAt(At(well) + right, KeyCode::A);
    Press();
    EXPECT_EQ(bucket->ItemType, ITEMTYPE::BucketFull);

    // Watering the red plant, then the bucket goes on the floor below it.
    ObjectController* plant = One(OBJECTTYPE::Plant, ColorType::Red);
    StandAt(At(plant) + right, KeyCode::A);
    Press();
    EXPECT_TRUE(plant->IsProcessing);
    EXPECT_EQ(bucket->ItemType, ITEMTYPE::BucketEmpty);
    StandAt(At(plant) + right, KeyCode::S);
    Press();
    EXPECT_EQ(Held(), nullptr);
    Wait(10.3);

    // The herb, ground at the mortar.
    StandAt(At(plant) + right, KeyCode::A);
    Press();
    ASSERT_NE(Held(), nullptr);
    EXPECT_EQ(Held()->ItemType, ITEMTYPE::Herb);
    ObjectController* mortar = One(OBJECTTYPE::MortarAndPestle);
    StandAt(At(mortar) + right, KeyCode::A);
    Press();
    EXPECT_EQ(Held(), nullptr);
    Step(3);
    EXPECT_TRUE(mortar->IsProcessing);
    Wait(10.3);
    Press();
    ASSERT_NE(Held(), nullptr);
    EXPECT_EQ(Held()->ItemType, ITEMTYPE::Dust);
    EXPECT_EQ(Held()->ItemColorType, ColorType::Red);

    // Dust into the dust tank from below.
    ObjectController* dustTank = One(OBJECTTYPE::BrewingStandDustTank);
    StandAt(At(dustTank) + below, KeyCode::W);
    Press();
    EXPECT_TRUE(dustTank->ObjectBools[1]);
    EXPECT_EQ(Held(), nullptr);

    // The bucket again: filled, poured into the water tank, put down.
    StandAt(At(plant) + right, KeyCode::S);
    Press();
    ASSERT_EQ(Held(), bucket);
    StandAt(At(well) + right, KeyCode::A);
    Press();
    ObjectController* tank = One(OBJECTTYPE::BrewingStandWaterTank);
    StandAt(At(tank) + below, KeyCode::W);
    Press();
    EXPECT_TRUE(tank->ObjectBools[0]);
    StandAt(At(tank) + below, KeyCode::S);
    Press();
    EXPECT_EQ(Held(), nullptr);

    // A flask from the box, set into the holder: the stand brews.
    ObjectController* box = nullptr;
    for (ObjectController* b : floor.StationsOfType(OBJECTTYPE::FlaskBox)) {
        if (b->ObjectItems.size() == 1 && b->gameObject()->name.rfind("FlaskBox(", 0) == 0) box = b;
    }
    ASSERT_NE(box, nullptr);
    StandAt(At(box) + below, KeyCode::W);
    Press();
    ASSERT_NE(Held(), nullptr);
    EXPECT_EQ(Held()->ItemType, ITEMTYPE::FlaskEmpty);
    EXPECT_EQ(Held()->gameObject()->layer, FloorLayers::CarriedItem);
    ObjectController* holder = One(OBJECTTYPE::BrewingStandFlaskHolder);
    StandAt(At(holder) + below, KeyCode::W);
    Press();
    EXPECT_EQ(Held(), nullptr);
    EXPECT_TRUE(holder->IsProcessing);
    Wait(10.3);

    // The red potion, taken off the holder.
    Press();
    ASSERT_NE(Held(), nullptr);
    EXPECT_EQ(Held()->ItemType, ITEMTYPE::Potion);
    EXPECT_EQ(Held()->ItemColorType, ColorType::Red);
    EXPECT_EQ(Held()->ItemSize, ITEMSIZE::Small);
    Step(3);
    EXPECT_EQ(holder->tag(), "Solid");
}

}  // namespace
