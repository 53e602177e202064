/*
 * Checks that storage chests take an item, write it to their save slot as text and give it back
 * later. The text is six digits, three for the item's template index and three for its colour
 * type, and "0" means empty. Handing ActivateObject an item stores it, and handing it none takes
 * the stored one out. The first test goes through whole shop loads, while the others place a
 * single chest whose slot text is written beforehand.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "game/shopfloor/ChestController.h"
#include "game/shopfloor/ItemInfo.h"
#include "game/shopfloor/ObjectController.h"
#include "game/shopfloor/PlayerController.h"
#include "scenes/DecorationPrefabs.h"
#include "scenes/FloorPrefabs.h"
#include "tests/game/shopfloor/ShopFloorTestKit.h"
#include "tests/scenes/ShopDayFixture.h"

using namespace engine;

namespace {

// A chest's number is the first entry of its station's ObjectInts. The pointer is good only until
// the next Load, so callers look the chest up again after each one.
ChestController* ChestNumber(int number) {
    for (ChestController* chest : FindObjectsOfType<ChestController>()) {
        ObjectController* station = chest->objectcontroller.get();
        if (station && !station->ObjectInts.empty() && station->ObjectInts[0] == number)
            return chest;
    }
    return nullptr;
}

// The item kinds a chest stores keep their kind, size and colour type through the save slot and
// a new shop day.
TEST_F(ShopDay, AChestKeepsItsItemAcrossAReloadOfTheShop) {
    struct Case {
        FloorItem kind;
        ColorType colour;
        const char* text;
        ITEMSIZE size;
    };
    // In "002005" the index 2 is the small potion and 5 is green. The huge potion has index 3, so
    // size is kept through the index and not as a field of its own.
    const Case cases[] = {
        {FloorItem::PotionSmall, ColorType::Green, "002005", ITEMSIZE::Small},
        {FloorItem::PotionHuge, ColorType::Purple, "003006", ITEMSIZE::Large},
        {FloorItem::Herb, ColorType::Red, "000001", ITEMSIZE::Small},
        {FloorItem::Candy, ColorType::Blue, "007003", ITEMSIZE::Small},
        {FloorItem::FlaskHuge, ColorType::White, "005008", ITEMSIZE::Large},
    };
    SaveFileManager::SetIntAtIndex(3, SAVECONSTS::SHOP_OBJECT_0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Choose(0, 3);
        Load();
        ChestController* chest = ChestNumber(2);
        ASSERT_NE(chest, nullptr);
        // Holds for each later case too, because every round ends by emptying the chest.
        ASSERT_FALSE(chest->IsFull());
        GameObject* item = Instantiate(ItemPrefab(c.kind, c.colour), {}, Quaternion::identity());
        Frames(1);
        // A display colour changed without its type comes back as the type's colour.
        item->GetComponent<ItemInfo>()->ItemColor = Color(0.3f, 0.3f, 0.3f, 1.0f);
        chest->objectcontroller->ActivateObject(nullptr, item);
        Frames(2);
        EXPECT_TRUE(chest->IsFull());
        EXPECT_EQ(SaveFileManager::GetStringAtIndex(SAVECONSTS::STORAGECHEST_2), c.text);

        // The record is saved (as the day's end does) and the game starts again.
        SaveFileManager::SaveGame();
        // Dropping the strings in memory forces LoadGame to bring them back. Otherwise the old
        // text could pass for a loaded one.
        SaveFileManager::SaveStringArr.reset();
        SaveFileManager::LoadGame();
        Load();
        chest = ChestNumber(2);
        ASSERT_NE(chest, nullptr);
        Frames(1);
        ASSERT_TRUE(chest->IsFull());
        auto* player = FindObjectOfType<PlayerController>();
        ASSERT_NE(player, nullptr);
        // Empties the hand first, so that whatever is held afterwards came out of the chest.
        player->HoldingItem = nullptr;
        chest->objectcontroller->ActivateObject(player, nullptr);
        Frames(2);
        ASSERT_TRUE(player->HoldingItem);
        const ItemInfo* out = player->HoldingItem->GetComponent<ItemInfo>();
        // Takes the first three characters of the text, so "002005" gives "002" and then 2.
        EXPECT_EQ(chest->TemplateIndexOf(*player->HoldingItem), std::stoi(std::string(c.text, 3)));
        EXPECT_EQ(out->ItemColorType, c.colour);
        // The grey set above is lost on purpose: the slot holds only the colour type.
        EXPECT_EQ(out->ItemColor, ColorManager::ColorTypeToColor(c.colour));
        EXPECT_EQ(out->ItemSize, c.size);
        EXPECT_FALSE(chest->IsFull());
        // Taking the item out clears the slot at once, and the reload that follows shows that the
        // item does not come back a second time.
        EXPECT_EQ(SaveFileManager::GetStringAtIndex(SAVECONSTS::STORAGECHEST_2), "0");
        Load();
        Frames(1);
        EXPECT_FALSE(ChestNumber(2)->IsFull());
    }
}

// Fixture for one chest at a time, without a whole shop around it.
class Chests : public shopfloor_test::ShopFloorTest {
protected:
    ChestController* PlaceChest(int number, const std::string& slotText) {
        SaveFileManager::SetIntAtIndex(3, SAVECONSTS::SHOP_OBJECT_0);
        // The slot is written before the chest is placed, so the chest finds the text when it
        // starts. Number 2 gives STORAGECHEST_1 + 1, while 0 falls back to the first slot instead
        // of the one before it.
        SaveFileManager::SetStringAtIndex(
            slotText, static_cast<SAVECONSTS>(static_cast<int>(SAVECONSTS::STORAGECHEST_1) +
                                              (number >= 1 ? number - 1 : 0)));
        GameObject* go = Place(DecorationTemplatesByName().at("Chest1")(), {});
        auto* chest = go->GetComponent<ChestController>();
        chest->objectcontroller->ObjectInts = {number};
        // Set before the first run, so the chest starts with its number in place. Number 0 gives
        // index -1, which belongs to no slot.
        chest->chestIndex = number - 1;
        Run(0.1);
        return chest;
    }
    // A member, so it already listens while PlaceChest runs and catches warnings from the chest's
    // start.
    LogCapture log;
};

TEST_F(Chests, ADamagedSlotReadsAsAnEmptyChest) {
    // The texts fail in different ways: letters, five or seven characters, a letter among digits,
    // and two of the right form whose index 8 or colour 999 stands for nothing.
    for (const char* text : {"abc", "12345", "0020055", "00a005", "008001", "002999", ""}) {
        SCOPED_TRACE(text);
        ChestController* chest = PlaceChest(1, text);
        EXPECT_FALSE(chest->IsFull());
        EXPECT_EQ(chest->storeditem, "0");
        EXPECT_FALSE(chest->GetStorageTemplate().valid());
        // A player's action on it takes nothing out and stores nothing.
        chest->objectcontroller->ActivateObject(nullptr, nullptr);
        Run(0.05);
        EXPECT_FALSE(chest->IsFull());
        // The chest goes before the next text is tried, so each round has just its own.
        Destroy(chest->gameObject());
        Run(0.05);
    }
    EXPECT_TRUE(log.Has(LogType::Warning, "names no item, the chest is empty"));
}

TEST_F(Chests, AnItemNoTemplateMatchesIsRefusedAndLeftInHand) {
    ChestController* chest = PlaceChest(1, "0");
    ItemInfo* bucket = Item(FloorItem::Bucket, ColorType::None, {3, 0, 0});
    Run(0.05);
    chest->objectcontroller->ActivateObject(nullptr, bucket->gameObject());
    Run(0.1);
    EXPECT_FALSE(chest->IsFull());
    EXPECT_EQ(chest->storeditem, "0");
    EXPECT_EQ(SaveFileManager::GetStringAtIndex(SAVECONSTS::STORAGECHEST_1), "0");
    // The bucket is still the item the search finds, so the refusal did not destroy it.
    EXPECT_TRUE(FindObjectOfType<ItemInfo>() == bucket);
    EXPECT_EQ(mixer->PlaysOf("Fail").size(), 1u);
}

TEST_F(Chests, NamesMatchTheirTemplateAsCopiesAndVariants) {
    ChestController* chest = PlaceChest(1, "0");
    // A name may carry "(Clone)" directly or " Variant" after a space. "Dust (Clone)", with a
    // space before the bracket, matches no template.
    for (const char* name : {"Dust", "Dust(Clone)", "Dust Variant"}) {
        GameObject* go = GameObject::Create(name);
        EXPECT_EQ(chest->TemplateIndexOf(*go), 1) << name;
    }
    GameObject* other = GameObject::Create("Dust (Clone)");
    EXPECT_FALSE(chest->TemplateIndexOf(*other).has_value());
    // Both numbers are padded to three digits: 12 and purple, which is 6, give "012006".
    EXPECT_EQ(ChestController::Format(12, ColorType::Purple), "012006");
    EXPECT_EQ(ChestController::Format(3, ColorType::Green), "003005");
    EXPECT_EQ(ChestController::GetStoredColorType("003005"), ColorType::Green);
}

TEST_F(Chests, AChestNumberedZeroKeepsItsItemForTheDayOnly) {
    // The item is held by the chest object alone, so all three slots must still read "0" after
    // storing.
    ChestController* chest = PlaceChest(0, "0");
    ItemInfo* dust = Item(FloorItem::Dust, ColorType::Yellow, {3, 0, 0});
    Run(0.05);
    chest->objectcontroller->ActivateObject(nullptr, dust->gameObject());
    Run(0.1);
    EXPECT_TRUE(chest->IsFull());
    for (auto slot :
         {SAVECONSTS::STORAGECHEST_1, SAVECONSTS::STORAGECHEST_2, SAVECONSTS::STORAGECHEST_3})
        EXPECT_EQ(SaveFileManager::GetStringAtIndex(slot), "0");
    chest->objectcontroller->ActivateObject(nullptr, nullptr);
    Run(0.1);
    EXPECT_FALSE(chest->IsFull());
    // With no player to hold it, the item taken out is reached through the station's last output.
    GameObject* out = chest->objectcontroller->LastOutput();
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->GetComponent<ItemInfo>()->ItemColorType, ColorType::Yellow);
}

}  // namespace
