/*
 * Checks how long shop stations work and what they make, first through the StationRunLength
 * functions alone and then on placed stations run frame by frame. A station test sets skill levels
 * in the save record or bonuses on the round manager, creates an item away from the station, puts
 * it down on the cell and measures game time until something lies on the product spot. Items have
 * to be cleared from a station before it is used again, because an old product would end the next
 * measurement at once.
 */
#include "game/shopfloor/ShopFloorTags.h"
#include "game/shopfloor/StationRunLength.h"
#include "tests/game/shopfloor/ShopFloorTestKit.h"

using namespace shopfloor_test;

namespace {

// The wanted values follow from a base length less the reductions, never under one second. Plant
// growing bonus 3 takes two seconds a step, 10 - 2 * 3 = 4, and bonus 5 would reach 0, so 1 is
// wanted. A marked furnace herb saves two seconds a level, 20 - 2 * 3 = 14. With skills off the
// level is ignored: plant, brewing and mortar drop to a flat 5, while the furnace stays at its
// full 20.
TEST(StationRunLength, SkillsBonusesAndTheOneSecondFloor) {
    struct Case {
        const char* what;
        int got;
        int want;
    };
    using namespace StationRunLength;
    const Case cases[] = {
        {"plant", Plant(false, true, 1, 0), 10},
        {"plant, skill level 3", Plant(true, true, 3, 0), 7},
        {"plant, skill, skills off", Plant(true, false, 3, 0), 5},
        {"plant, growing bonus 3", Plant(false, true, 1, 3), 4},
        {"plant, growing bonus 5", Plant(false, true, 1, 5), 1},
        {"plant, skill level 10", Plant(true, true, 10, 0), 1},
        {"brewing", Brewing(false, true, 1, 0), 10},
        {"brewing, skill level 2, bonus 1", Brewing(true, true, 2, 1), 6},
        {"brewing, skill, skills off", Brewing(true, false, 9, 0), 5},
        {"brewing, level 12", Brewing(true, true, 12, 0), 1},
        {"mortar", Mortar(false, true, 4), 10},
        {"mortar, marked herb level 4", Mortar(true, true, 4), 6},
        {"mortar, marked herb, skills off", Mortar(true, false, 4), 5},
        {"mortar, level 10", Mortar(true, true, 10), 1},
        {"mortar, level 14", Mortar(true, true, 14), 1},
        {"furnace", Furnace(false, true, 3), 20},
        {"furnace, marked herb level 3", Furnace(true, true, 3), 14},
        {"furnace, marked herb, skills off", Furnace(true, false, 3), 20},
        {"furnace, level 10", Furnace(true, true, 10), 1},
        {"inverter, herb level 2", ColorInverterHerb(true, true, 2), 16},
        {"inverter, herb level 11", ColorInverterHerb(true, true, 11), 1},
        {"inverter, potion", ColorInverterPotion(), 20},
        {"candy", CandyMaker(0), 10},
        {"candy, bonus 1", CandyMaker(1), 7},
        {"candy, bonus 3", CandyMaker(3), 1},
        {"candy, bonus 4", CandyMaker(4), 1},
        {"candy, bonus 6", CandyMaker(6), 1},
    };
    // EXPECT rather than ASSERT, so one wrong length doesn't hide the rows after it; the label
    // tells which row failed.
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

// Stations take the run lengths above from the record, the round manager and the marks.
class StationTiming : public ShopFloorTest {
protected:
    // Returns the seconds from putting the input down to the product appearing. The product spot
    // must be empty beforehand. The input itself is not mistaken for the product: it lies at depth
    // 0.32 against 0.25, a squared distance of 0.0049, far above the 1e-6 ProductOn accepts.
    double Process(ObjectController* station, ItemInfo* input) {
        PutDownOn(input, station);
        Run(0.06);
        EXPECT_TRUE(station->IsProcessing);
        // The 0.06 adds the three frames already run above. A station that makes nothing gives
        // about 30 here, which fails the caller's length check instead of hanging the test.
        return RunUntil([&] { return ProductOn(station) != nullptr; }, 30.0) + 0.06;
    }
};

TEST_F(StationTiming, MortarAndFurnaceReadTheHerbsMarksAndTheSkillLevels) {
    // The first argument is the value and the second the slot: level 4 makes the mortar run 10 - 4
    // = 6 seconds, level 10 takes the furnace to 20 - 2 * 10 = 0, raised to 1.
    SaveFileManager::SetIntAtIndex(4, SAVECONSTS::SHOP_SKILL_3);
    SaveFileManager::SetIntAtIndex(10, SAVECONSTS::SHOP_SKILL_5);
    ObjectController* mortar = Station(MortarPrefab(), {0, 0, 0});
    ObjectController* furnace = Station(FurnacePrefab(), {3, 0, 0});
    Run(0.1);

    ItemInfo* herb = Item(FloorItem::Herb, ColorType::Blue, {0, 0, -3});
    // The mark sits on the herb, not on the mortar; without it the level in the record would
    // change nothing and the run would take 10 seconds.
    herb->reduceMortarTime = true;
    EXPECT_NEAR(Process(mortar, herb), 6.0, 0.2);
    EXPECT_EQ(ProductOn(mortar)->ItemColorType, ColorType::Blue);

    // Level 10 burning would be a run of no length; it takes a second and makes the coal.
    ItemInfo* burnt = Item(FloorItem::Herb, ColorType::Red, {3, 0, -3});
    burnt->reduceFurnaceTime = true;
    furnace->IsInfluencedBySkill = true;
    EXPECT_NEAR(Process(furnace, burnt), 1.0, 0.2);
    ItemInfo* coal = ProductOn(furnace);
    EXPECT_EQ(coal->ItemType, ITEMTYPE::Coal);
    EXPECT_EQ(coal->ItemColorType, ColorType::Black);
    // The flag set before the run must be gone after it, or the next run would start with it still
    // set.
    EXPECT_FALSE(furnace->IsInfluencedBySkill);
    EXPECT_EQ(furnace->tag(), ShopFloorTags::Untagged);
    // The busy look is gone again, the idle one back.
    EXPECT_FALSE(furnace->ObjectItems[2].Object->activeSelf());
    EXPECT_TRUE(furnace->ObjectItems[4].Object->activeSelf());
}

TEST_F(StationTiming, APlantGrowsFasterWithTheBonusAndTheSkill) {
    SaveFileManager::SetIntAtIndex(3, SAVECONSTS::SHOP_SKILL_4);
    struct Case {
        int bonus;
        bool skill;
        double seconds;
    };
    // Raised by 2 before each placement, so the plants stand at x = 2, 4, 6 and 8 and ProductOn
    // can't find the fruit of an earlier one.
    int column = 0;
    for (Case c :
         {Case{3, false, 4.0}, Case{5, false, 1.0}, Case{0, true, 7.0}, Case{1, true, 5.0}}) {
        // Skill and bonus add up: level 3 with bonus 1 gives 10 - 3 - 2 = 5 seconds.
        gameplay->PlantGrowingBonus = c.bonus;
        ObjectController* plant =
            Station(PlantPrefab(ColorType::Yellow), {float(column += 2), 0, 0});
        Run(0.06);
        plant->IsInfluencedBySkill = c.skill;
        // The plant is started directly, without an item. No frame passes between this and the
        // flag check, so the flag is used up at the start of the run, yet the shorter time still
        // has to apply.
        plant->ActivateObject(nullptr, nullptr);
        EXPECT_FALSE(plant->IsInfluencedBySkill);
        double took = RunUntil([&] { return ProductOn(plant) != nullptr; }, 15.0);
        EXPECT_NEAR(took, c.seconds, 0.2) << "bonus " << c.bonus << " skill " << c.skill;
    }
}

TEST_F(StationTiming, TheBarRisesAThirdASecondOnAThreeSecondRun) {
    ObjectController* mortar = Station(MortarPrefab(), {0, 0, 0});
    Run(0.1);
    ItemInfo* herb = Item(FloorItem::Herb, ColorType::Red, {0, 0, -3});
    // A Ref turns false once its object is destroyed, which a raw pointer could not show; the
    // check after the run relies on this.
    Ref<GameObject> input = herb->gameObject();
    // Called directly to get a three second length. The station carries the first tag during the
    // run and the second one afterwards.
    mortar->StartProgressBar(herb->gameObject(), MortarPrefab(), 3, ShopFloorTags::Solid,
                             ShopFloorTags::Untagged);
    FloorProgressBar* bar = mortar->ProgressSlider;
    EXPECT_TRUE(bar->shown());
    // The first third shows as soon as the run starts, before a frame has passed, so the bar is
    // full at two seconds and stays full through the last one.
    EXPECT_NEAR(bar->value(), 1.0f / 3.0f, 1e-5f);
    EXPECT_EQ(mortar->tag(), ShopFloorTags::Solid);
    // 51 frames, one more than a second, so this check and the later ones fall just after a step
    // of the bar and not on its edge.
    Run(1.02);
    EXPECT_NEAR(bar->value(), 2.0f / 3.0f, 1e-5f);
    Run(1.0);
    EXPECT_NEAR(bar->value(), 1.0f, 1e-5f);
    Run(1.0);
    EXPECT_FALSE(mortar->IsProcessing);
    EXPECT_FALSE(bar->shown());
    EXPECT_EQ(bar->value(), 0.0f);
    EXPECT_EQ(mortar->tag(), ShopFloorTags::Untagged);
    // A run with an input is made in the input's colour even though the station's own output
    // template is something else.
    ASSERT_NE(mortar->LastOutput(), nullptr);
    EXPECT_EQ(mortar->LastOutput()->GetComponent<ObjectController>()->ObjectType,
              OBJECTTYPE::MortarAndPestle);
    EXPECT_FALSE(input);  // the input is used up

    // A timed station asked for a run of no length ends at once without a product.
    ItemInfo* other = Item(FloorItem::Herb, ColorType::Red, {0, 0, -3});
    mortar->StartProgressBar(other->gameObject(), MortarPrefab(), 0, ShopFloorTags::Solid,
                             ShopFloorTags::Untagged);
    // Checked without running a frame: the run has to be over when the call returns.
    EXPECT_FALSE(mortar->IsProcessing);
}

TEST_F(StationTiming, TheColourInverterWhitensPotionsAndBurnsHerbs) {
    ObjectController* inverter = Station(ColorInverterPrefab(), {0, 0, 0});
    Run(0.1);
    // The last three fields are compared only when the item is processed; a refused item leaves
    // the loop body earlier.
    struct Case {
        FloorItem kind;
        Color colour;  // set as the item's float colour
        bool processed;
        ITEMTYPE made;
        ITEMSIZE size;
        ColorType type;
    };
    // White is judged by the float colour including alpha: (1, 1, 1, 0.99) is still processed, and
    // exact white is refused. A huge potion comes out Large, not Huge.
    const Case cases[] = {
        {FloorItem::PotionSmall, Color(0.9f, 0.2f, 0.2f, 1), true, ITEMTYPE::Potion,
         ITEMSIZE::Small, ColorType::White},
        {FloorItem::PotionHuge, Color(0.2f, 0.2f, 0.9f, 1), true, ITEMTYPE::Potion, ITEMSIZE::Large,
         ColorType::White},
        {FloorItem::PotionSmall, Color(1, 1, 1, 0.99f), true, ITEMTYPE::Potion, ITEMSIZE::Small,
         ColorType::White},
        {FloorItem::PotionSmall, Color(1, 1, 1, 1), false, ITEMTYPE::Potion, ITEMSIZE::Small,
         ColorType::White},
        {FloorItem::Herb, Color(0.9f, 0.2f, 0.2f, 1), true, ITEMTYPE::Coal, ITEMSIZE::Small,
         ColorType::Black},
    };
    for (const Case& c : cases) {
        ItemInfo* item = Item(c.kind, ColorType::Red, {0, 0, -3});
        Run(0.06);  // Start has given the colour type's display colour
        item->ItemColor = c.colour;
        PutDownOn(item, inverter);
        Run(0.1);
        EXPECT_EQ(inverter->IsProcessing, c.processed);
        if (!c.processed) {
            EXPECT_TRUE(item->gameObject()->activeSelf());
            PickUp(item);
            Destroy(item->gameObject());
            Run(0.1);
            continue;
        }
        EXPECT_TRUE(inverter->ObjectItems[2].Object->activeSelf());  // busy look
        double took = RunUntil([&] { return ProductOn(inverter) != nullptr; }, 25.0) + 0.1;
        // The herb is unmarked, so it takes the same full 20 seconds as a potion.
        EXPECT_NEAR(took, 20.0, 0.3);
        ItemInfo* made = ProductOn(inverter);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->ItemType, c.made);
        EXPECT_EQ(made->ItemSize, c.size);
        EXPECT_EQ(made->ItemColorType, c.type);
        EXPECT_FALSE(inverter->ObjectItems[2].Object->activeSelf());
        EXPECT_FALSE(inverter->ObjectItems[1].Object->activeSelf());
        EXPECT_FALSE(inverter->ObjectItems[7].Object->activeSelf());
        // Its own white product lying on it is left alone.
        Run(0.2);
        // Ten more frames with the product on the cell must not start a second run; in the last
        // case that product is the coal.
        EXPECT_FALSE(inverter->IsProcessing);
        PickUp(made);
        Destroy(made->gameObject());
        Run(0.1);
    }
}

TEST_F(StationTiming, TheCandyMakerTakesOnlyPrimaryHerbs) {
    ObjectController* maker = Station(CandyMakerPrefab(), {0, 0, 0});
    Run(0.1);
    ItemInfo* green = Item(FloorItem::Herb, ColorType::Green, {0, 0, -3});
    Run(0.06);
    // Clears earlier sounds so that the counts below cover just this refusal.
    mixer->ClearRecord();
    PutDownOn(green, maker);
    Run(0.1);
    // Refused: the herb stays where it was put, nothing runs and no busy effect is left on.
    EXPECT_FALSE(maker->IsProcessing);
    EXPECT_TRUE(green->gameObject()->activeSelf());
    EXPECT_FALSE(maker->ObjectItems[1].Object->activeSelf());
    // Exactly one over five frames: the refusal sounds when the herb arrives, not again for each
    // frame it lies there.
    EXPECT_EQ(mixer->PlaysOf("Fail").size(), 1u);
    EXPECT_EQ(mixer->PlaysOf("CandyMaker").size(), 0u);
    PickUp(green);
    Destroy(green->gameObject());

    struct Case {
        ColorType herb;
        int bonus;
        double seconds;
    };
    // Each bonus step saves three seconds: bonus 1 gives 7, bonus 3 gives 10 - 9 = 1 by itself,
    // and bonus 4 would give -2 and is held at 1.
    for (Case c : {Case{ColorType::Red, 0, 10.0}, Case{ColorType::Yellow, 1, 7.0},
                   Case{ColorType::Blue, 3, 1.0}, Case{ColorType::Red, 4, 1.0}}) {
        gameplay->CandyMakingBonus = c.bonus;
        ItemInfo* herb = Item(FloorItem::Herb, c.herb, {0, 0, -3});
        Run(0.06);
        PutDownOn(herb, maker);
        Run(0.06);
        EXPECT_TRUE(maker->IsProcessing);
        EXPECT_TRUE(maker->ObjectItems[1].Object->activeSelf());
        double took = RunUntil([&] { return ProductOn(maker) != nullptr; }, 12.0) + 0.06;
        EXPECT_NEAR(took, c.seconds, 0.2) << "bonus " << c.bonus;
        ItemInfo* candy = ProductOn(maker);
        ASSERT_NE(candy, nullptr);
        EXPECT_EQ(candy->ItemType, ITEMTYPE::Candy);
        EXPECT_EQ(candy->ItemColorType, c.herb);
        EXPECT_FALSE(maker->ObjectItems[1].Object->activeSelf());
        PickUp(candy);
        Destroy(candy->gameObject());
        Run(0.1);
    }
}

TEST_F(StationTiming, OtherStationsLeaveArrivingHerbsAlone) {
    ObjectController* well = Station(WellPrefab(), {0, 0, 0});
    ObjectController* trash = Station(TrashPrefab(), {3, 0, 0});
    Run(0.1);
    // Neither station may take the herb or start a run in ten frames.
    for (ObjectController* station : {well, trash}) {
        ItemInfo* herb = Item(FloorItem::Herb, ColorType::Red, {0, 0, -3});
        Run(0.06);
        PutDownOn(herb, station);
        Run(0.2);
        EXPECT_TRUE(herb->gameObject()->activeSelf());
        EXPECT_FALSE(station->IsProcessing);
    }
}

TEST_F(StationTiming, AProcessingStationSaysSoWhenItCannotWorkWhatIsPutOnIt) {
    ObjectController* mortar = Station(MortarPrefab(), {0, 0, 0});
    Run(0.1);
    mixer->ClearRecord();
    ItemInfo* potion = Item(FloorItem::PotionSmall, ColorType::Red, {0, 0, -3});
    Run(0.06);
    PutDownOn(potion, mortar);
    Run(0.1);
    EXPECT_EQ(mixer->PlaysOf("Fail").size(), 1u);
    EXPECT_TRUE(potion->gameObject()->activeSelf());
    EXPECT_FALSE(mortar->IsProcessing);
    PickUp(potion);
    Destroy(potion->gameObject());

    // Its own dust lying on it after a run is no refusal.
    ItemInfo* herb = Item(FloorItem::Herb, ColorType::Red, {0, 0, -3});
    Run(0.06);
    PutDownOn(herb, mortar);
    RunUntil([&] { return ProductOn(mortar) != nullptr; }, 12.0);
    Run(0.2);
    // The record was not cleared after the potion, so the one play is still that refusal; a second
    // would mean the herb or the dust was refused too.
    EXPECT_EQ(mixer->PlaysOf("Fail").size(), 1u);
}

TEST_F(StationTiming, AnUnlockableStationStaysOnlyOnceBought) {
    auto unlockable = [](SAVECONSTS slot, int value) {
        // Slot and value are captured by copy because the builder runs when the prefab is placed,
        // after this lambda has returned and its parameters are gone.
        return Prefab("Unlockable", [slot, value](GameObject& root) {
            FlaskBoxPrefab(true).Build(root);
            auto* box = root.GetComponent<ObjectController>();
            box->Unlockable = true;
            box->UnlockCondition = slot;
            box->UnlockConditionValue = value;
        });
    };
    // The record holds 1, which meets a condition of 1 but not of 2, so the first box stays and
    // the second is destroyed within three frames.
    SaveFileManager::SetIntAtIndex(1, SAVECONSTS::SHOP_OBJECT_8);
    Ref<GameObject> bought = Place(unlockable(SAVECONSTS::SHOP_OBJECT_8, 1), {0, 0, 0});
    Ref<GameObject> notYet = Place(unlockable(SAVECONSTS::SHOP_OBJECT_8, 2), {2, 0, 0});
    Run(0.06);
    EXPECT_TRUE(bought);
    EXPECT_FALSE(notYet);
}

}  // namespace
