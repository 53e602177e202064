#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Rigidbody.h"
#include "game/core/ColorCollection.h"
#include "game/core/ColorManager.h"
#include "game/round/GamePlayManager.h"
#include "game/shopfloor/ItemInfo.h"
#include "game/shopfloor/ObjectController.h"
#include "scenes/AudioSetup.h"
#include "scenes/FloorPrefabs.h"
#include "scenes/FloorScene.h"
#include "tests/scenes/FloorPlayerFixture.h"

using namespace engine;

namespace {

// Player 1 on the one-player map with the whole shop bought, pressing its keys at the bought
// copies that stand packed beside the map's own stations.
class BoughtFloorWithPlayer : public ShopFloorWithPlayer {
protected:
    void PrepareRecord() override {
        const std::pair<SAVECONSTS, int> all[] = {
            {SAVECONSTS::SHOP_OBJECT_1, 2}, {SAVECONSTS::SHOP_OBJECT_2, 2},
            {SAVECONSTS::SHOP_OBJECT_3, 3}, {SAVECONSTS::SHOP_OBJECT_4, 2},
            {SAVECONSTS::SHOP_OBJECT_5, 1}, {SAVECONSTS::SHOP_OBJECT_6, 2},
            {SAVECONSTS::SHOP_OBJECT_7, 2}, {SAVECONSTS::SHOP_OBJECT_9, 3},
            {SAVECONSTS::GIFTCODE_2, 1}};
        for (const auto& [slot, count] : all) SaveFileManager::SetIntAtIndex(count, slot);
    }
    // The working station of a type on a cell.
    ObjectController* At(OBJECTTYPE type, int x, int z) {
        for (ObjectController* s : FindObjectsOfType<ObjectController>()) {
            Vector3 p = s->transform()->position();
            if (s->ObjectType == type && std::lround(p.x) == x && std::lround(p.z) == z) return s;
        }
        return nullptr;
    }
    // An item put on the floor at a cell and picked up from the cell above it.
    ItemInfo* PickUpAt(FloorItem kind, ColorType colour, int x, int z) {
        GameObject* go = Instantiate(ItemPrefab(kind, colour), Vector3(float(x), 0, float(z)),
                                     Quaternion::identity());
        Step(2);
        StandAt(Vector3(float(x), 0, float(z + 1)), KeyCode::S);
        Press();
        return go->GetComponent<ItemInfo>();
    }
};

TEST_F(BoughtFloorWithPlayer, TheBoughtCopiesInPackedRowsWorkFromTheWalkways) {
    // The bought well beside the map's own, from the counter aisle above it.
    ItemInfo* bucket = PickUpAt(FloorItem::Bucket, ColorType::None, 6, 5);
    ASSERT_EQ(Held(), bucket);
    ObjectController* well = At(OBJECTTYPE::Well, 2, 6);
    ASSERT_NE(well, nullptr);
    ASSERT_TRUE(well->Unlockable) << "the bought copy";
    StandAt(Vector3(2, 0, 7), KeyCode::S);
    Press();
    EXPECT_EQ(bucket->ItemType, ITEMTYPE::BucketFull);

    // Poured into the second brewing stand's water tank from the walkway above the stand.
    ObjectController* tank = At(OBJECTTYPE::BrewingStandWaterTank, 8, 4);
    ASSERT_NE(tank, nullptr);
    StandAt(Vector3(8, 0, 5), KeyCode::S);
    Press();
    EXPECT_TRUE(tank->ObjectBools[0]);
    StandAt(Vector3(13, 0, 5), KeyCode::S);
    Press();  // the bucket goes down in the row's gap
    EXPECT_EQ(Held(), nullptr);

    // A herb onto the third mortar, at the end of three in a row; the dust into the second
    // stand's dust tank.
    PickUpAt(FloorItem::Herb, ColorType::Yellow, 4, 3);
    ObjectController* mortar = At(OBJECTTYPE::MortarAndPestle, 3, 4);
    ASSERT_NE(mortar, nullptr);
    StandAt(Vector3(3, 0, 5), KeyCode::S);
    Press();
    EXPECT_EQ(Held(), nullptr);
    Step(3);
    EXPECT_TRUE(mortar->IsProcessing);
    Step(static_cast<int>(10.3 / kStep));
    Press();
    ASSERT_NE(Held(), nullptr);
    EXPECT_EQ(Held()->ItemType, ITEMTYPE::Dust);
    EXPECT_EQ(Held()->ItemColorType, ColorType::Yellow);
    ObjectController* dustTank = At(OBJECTTYPE::BrewingStandDustTank, 9, 4);
    ASSERT_NE(dustTank, nullptr);
    StandAt(Vector3(9, 0, 5), KeyCode::S);
    Press();
    EXPECT_TRUE(dustTank->ObjectBools[1]);
    EXPECT_EQ(Held(), nullptr);

    // A flask from the bought box of huge flasks beside the small ones, into that stand's
    // holder from below: the stand brews a huge yellow potion.
    ObjectController* hugeBox = At(OBJECTTYPE::FlaskBox, 12, 4);
    ASSERT_NE(hugeBox, nullptr);
    StandAt(Vector3(12, 0, 5), KeyCode::S);
    Press();
    ASSERT_NE(Held(), nullptr);
    EXPECT_EQ(Held()->ItemType, ITEMTYPE::FlaskEmpty);
    EXPECT_EQ(Held()->ItemSize, ITEMSIZE::Large);
    ObjectController* holder = At(OBJECTTYPE::BrewingStandFlaskHolder, 10, 4);
    ASSERT_NE(holder, nullptr);
    StandAt(Vector3(10, 0, 3), KeyCode::W);
    Press();
    EXPECT_EQ(Held(), nullptr);
    Step(3);
    EXPECT_TRUE(holder->IsProcessing);
}

}  // namespace
