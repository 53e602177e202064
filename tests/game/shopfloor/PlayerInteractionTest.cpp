/*
 * Plays one player's use of the action key against items and stations on an open floor: picking
 * up, putting down, mixing, choosing a target and marking items by skill. Objects are built by
 * hand in front of the player, the engine is stepped so that the side trigger notices them, and a
 * key press then acts on the trigger's current target and the item in hand. Both steps matter,
 * since a press made before the trigger has caught up would act on the old target.
 */
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"

#include "game/core/ColorManager.h"
#include "game/npc/CustomerManager.h"
#include "game/round/GamePlayManager.h"
#include "game/shopfloor/FloorLayers.h"
#include "game/shopfloor/ItemInfo.h"
#include "game/shopfloor/ObjectController.h"
#include "tests/game/shopfloor/PlayerTestFixture.h"

using namespace engine;

namespace {

// Player 1 (keys W, A, S, D and E) stands at the origin of a floor of free ground, facing
// right, so its side trigger and target marker are on cell (1, 0).
class PlayerInteraction : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        GameObject* ground = GameObject::Create("Ground");
        ground->transform()->set_position({0, -0.5f, 0});
        // Free floor is a trigger area, so it stops nobody.
        auto* box = ground->AddComponent<BoxCollider>();
        box->size = {40, 1, 40};
        box->isTrigger = true;
        MakePlayers({true, false, false, false});
        P(0).transform()->set_position({0, 0, 0});
        Face(KeyCode::D);
    }
    // Turns the player with one step towards `key`, then puts it back on the origin.
    void Face(KeyCode key) {
        // Input is scheduled by frame number, so the key goes down in the next frame and up in the
        // one after. The two steps play exactly those frames.
        const long long f = Time::frameCount() + 1;
        in.PressKey(f, key).ReleaseKey(f + 1, key);
        Step(2);
        P(0).GetComponent<Rigidbody>()->set_position({0, 0, 0});
        // Moving the body back also moves the trigger, which needs these steps to let go of what
        // it touched on the way.
        Step(2);
    }
    ItemInfo* Item(ITEMTYPE type, ColorType colour, Vector3 at) {
        GameObject* go = GameObject::Create("Item");
        go->tag = "Item";
        go->layer = FloorLayers::Item;
        go->transform()->set_position(at);
        go->AddComponent<Rigidbody>()->isKinematic = true;
        go->AddComponent<BoxCollider>()->size = {0.6f, 0.6f, 0.6f};
        // Type and colour are set straight after the component is added and before any step, so
        // the item starts with them.
        auto* info = go->AddComponent<ItemInfo>();
        info->ItemType = type;
        info->SetColorType(colour);
        return info;
    }
    ObjectController* Station(OBJECTTYPE type, const char* tag, Vector3 at) {
        GameObject* go = GameObject::Create(std::string(ObjectTypeName(type)));
        go->tag = tag;
        go->transform()->set_position(at);
        // Slightly smaller than a cell, so stations in neighbouring cells would not touch.
        go->AddComponent<BoxCollider>()->size = {0.96f, 1, 0.96f};
        auto* s = go->AddComponent<ObjectController>();
        s->ObjectType = type;
        return s;
    }
    void Press() {
        // A press lasts one frame, and the second step releases the key so that the next call
        // counts as a new press.
        const long long f = Time::frameCount() + 1;
        in.PressKey(f, KeyCode::E).ReleaseKey(f + 1, KeyCode::E);
        Step(2);
    }
    GameObject* Target() { return P(0).PlayerItemTriggerSide->TriggerTarget.get(); }
};

TEST_F(PlayerInteraction, PicksUpCarriesAndPutsDownOnTheGridSpot) {
    ItemInfo* potion = Item(ITEMTYPE::Potion, ColorType::Red, {1.1f, 0, 0.2f});
    Step(2);
    ASSERT_EQ(Target(), potion->gameObject());
    Press();
    ASSERT_EQ(P(0).HoldingItem.get(), potion->gameObject());
    EXPECT_FALSE(potion->GetComponent<BoxCollider>()->enabled());
    EXPECT_EQ(potion->gameObject()->layer, FloorLayers::CarriedItem);
    // The hand is compared after many steps because the item need not be there at once.
    Step(30);
    EXPECT_LT(Vector3::Distance(potion->transform()->position(), P(0).HoldingItemSlot->position()),
              1e-3f)
        << "the item follows the hand";
    EXPECT_EQ(Target(), nullptr) << "a trigger never targets the item in its own player's hands";

    Press();  // free floor in front: down on the spot, a little deeper
    EXPECT_EQ(P(0).HoldingItem.get(), nullptr);
    // The item was picked up at (1.1, 0, 0.2) but is put down by the grid: the centre of cell (1,
    // 0) moved 0.32 deeper, whatever its old place was.
    EXPECT_EQ(potion->transform()->position(), Vector3(1, 0, 0.32f));
    EXPECT_TRUE(potion->GetComponent<BoxCollider>()->enabled());
    EXPECT_EQ(potion->gameObject()->layer, FloorLayers::Item);
}

TEST_F(PlayerInteraction, MixingOnABusySpotAndDarkeningWithCoal) {
    ItemInfo* red = Item(ITEMTYPE::Potion, ColorType::Red, {1, 0, 0});
    Step(2);
    Press();
    ASSERT_EQ(P(0).HoldingItem.get(), red->gameObject());
    // Made only after the red potion is in hand, so there is no doubt which of the two is picked
    // up.
    ItemInfo* blue = Item(ITEMTYPE::Potion, ColorType::Blue, {1, 0, 0.1f});
    Step(2);
    ASSERT_EQ(Target(), blue->gameObject());
    Press();  // the spot holds a potion: no put-down, the potions mix
    EXPECT_EQ(P(0).HoldingItem.get(), red->gameObject());
    EXPECT_EQ(red->ItemColorType, ColorType::Purple);
    EXPECT_EQ(blue->ItemColorType, ColorType::Purple);

    // Swap the potion for coal and darken the one on the floor.
    red->gameObject()->SetActive(false);
    Step();
    ASSERT_EQ(P(0).HoldingItem.get(), nullptr) << "an item gone inactive is let go";
    // Created out of reach and put straight into the hand, so the blue potion stays the target.
    // The box is switched off by hand, as a real pick-up would have done.
    ItemInfo* coal = Item(ITEMTYPE::Coal, ColorType::None, {-3, 0, 0});
    Ref<ItemInfo> coalRef = coal;
    P(0).HoldingItem = coal->gameObject();
    coal->GetComponent<BoxCollider>()->set_enabled(false);
    Press();
    EXPECT_EQ(blue->ItemColorType, ColorType::Black);
    EXPECT_EQ(blue->ItemColor, ColorManager::ColorTypeToColor(ColorType::Black));
    EXPECT_EQ(P(0).HoldingItem.get(), nullptr);
    // The hand is empty right after the press, while the coal object itself is checked for only
    // after one more step.
    Step();
    EXPECT_FALSE(coalRef) << "the coal is used up";
}

TEST_F(PlayerInteraction, TargetChoiceNearestAndProductOverStation) {
    ItemInfo* far = Item(ITEMTYPE::Herb, ColorType::Red, {1.2f, 0, 0.2f});
    Step(2);
    ASSERT_EQ(Target(), far->gameObject());
    // With the marker at (1, 0), this herb is 0.2 away and the first about 0.28, so the target
    // changes although the first was there earlier.
    ItemInfo* near = Item(ITEMTYPE::Herb, ColorType::Red, {0.8f, 0, 0});
    Step(2);
    EXPECT_EQ(Target(), near->gameObject()) << "the nearer item wins";

    near->gameObject()->SetActive(false);
    far->gameObject()->SetActive(false);
    Step(2);
    EXPECT_EQ(Target(), nullptr);
    ObjectController* furnace = Station(OBJECTTYPE::Furnace, "Solid", {0.8f, 0, 0});
    Step(2);
    ASSERT_EQ(Target(), furnace->gameObject()) << "a busy furnace is a target";
    // About 0.32 from the marker against the furnace's 0.2, so by distance alone the furnace would
    // keep the target. Coal wins because it belongs to the furnace.
    ItemInfo* coal = Item(ITEMTYPE::Coal, ColorType::None, {1.2f, 0, 0.25f});
    Step(2);
    EXPECT_EQ(Target(), coal->gameObject()) << "its coal wins whatever the distance";
    // About 0.39 from the marker, farther than furnace and coal. Being an item is not enough to
    // win.
    ItemInfo* herb = Item(ITEMTYPE::Herb, ColorType::Red, {1.25f, 0, 0.3f});
    Step(2);
    EXPECT_EQ(Target(), coal->gameObject()) << "a farther item that is no product of it does not";
    (void)herb;
}

TEST_F(PlayerInteraction, ATargetIsDroppedWhenItLeavesWhateverItsTagBecame) {
    ObjectController* plant = Station(OBJECTTYPE::Plant, "Solid", {1, 0, 0});
    Step(2);
    ASSERT_EQ(Target(), plant->gameObject());
    // The plant grows its herb and is no longer targetable by tag; the player walks away.
    plant->gameObject()->tag = "IgnorePlayerTrigger";
    in.PressKey(Time::frameCount() + 1, KeyCode::A);
    Step(25);
    in.ReleaseKey(Time::frameCount() + 1, KeyCode::A);
    Face(KeyCode::D);  // back at the origin but the plant is behind the marker... walk far
    // The marker is now near x = -5, six cells from the plant, so no contact can be left.
    P(0).GetComponent<Rigidbody>()->set_position({-6, 0, 0});
    Step(3);
    EXPECT_EQ(Target(), nullptr);
    ItemInfo* bucket = Item(ITEMTYPE::BucketFull, ColorType::None, {-20, 0, 0});
    // The full bucket serves as a probe: with the plant still held as target, the press would
    // water it and leave the bucket empty.
    P(0).HoldingItem = bucket->gameObject();
    Press();
    EXPECT_EQ(bucket->ItemType, ITEMTYPE::BucketFull) << "no plant far away was watered";
}

// One skin with the skills setting on or off. The four flags are what an item should carry after
// this character picks it up, while the last two fields are what the character changes once, as
// its day starts.
struct SkinCase {
    int skin;
    bool skills;
    CharacterSkillType skill;
    bool tips, wait, furnace, mortar;
    int tipsBonus;
    float waitFactor;
};

TEST_F(PlayerInteraction, SkinsMarkWhatTheyPickUpWithSkillsOnAndOff) {
    // Skin 1 marks items for tips with skills on, and with them off adds 1 to the tips bonus
    // instead. Skin 9 does the same with waiting time, as a mark or as a factor of 0.9. Skins 5
    // and 3 mark their items either way, and 0 and 7 have no skill.
    const SkinCase cases[] = {
        {0, true, CharacterSkillType::Unknown, false, false, false, false, 0, 1.0f},
        {1, true, CharacterSkillType::Mary, true, false, false, false, 0, 1.0f},
        {1, false, CharacterSkillType::Mary, false, false, false, false, 1, 1.0f},
        {9, true, CharacterSkillType::Loki, false, true, false, false, 0, 1.0f},
        {9, false, CharacterSkillType::Loki, false, false, false, false, 0, 0.9f},
        {5, true, CharacterSkillType::Surt, false, false, true, false, 0, 1.0f},
        {5, false, CharacterSkillType::Surt, false, false, true, false, 0, 1.0f},
        {3, true, CharacterSkillType::Cammy, false, false, false, true, 0, 1.0f},
        {3, false, CharacterSkillType::Cammy, false, false, false, true, 0, 1.0f},
        {7, true, CharacterSkillType::Unknown, false, false, false, false, 0, 1.0f},
    };
    for (const SkinCase& c : cases) {
        SCOPED_TRACE("skin " + std::to_string(c.skin) + (c.skills ? " skills on" : " skills off"));
        // Both settings must be in place before the new character takes its first step, as it
        // reads them then.
        GameSettings::PlayerCharacterSkins[0] = c.skin;
        GameSettings::EnableUsingSkills = c.skills;
        auto* round = GameObject::Create("Round")->AddComponent<GamePlayManager>();
        auto* customers = GameObject::Create("Customers")->AddComponent<CustomerManager>();
        const int bonusBefore = round->MoneyTipsBonus;
        const float factorBefore = customers->WaitTimeFactor;
        // A fresh character starts its day.
        GameObject* go = Instantiate(PlayerPrefab(1));
        auto* pc = go->GetComponent<PlayerController>();
        // Set before the first step, so the character looks up the skin stored at index 0 above.
        pc->PlayerIndex = 0;
        Step();
        EXPECT_EQ(pc->SkillType, c.skill);
        EXPECT_EQ(round->MoneyTipsBonus - bonusBefore, c.tipsBonus);
        // The factor is compared as a change: 0.9 expects a drop of 0.1, and 1.0 expects none.
        EXPECT_NEAR(customers->WaitTimeFactor - factorBefore, c.waitFactor - 1.0f, 1e-5f);
        Destroy(go);
        Destroy(round->gameObject());
        Destroy(customers->gameObject());

        // The fixture's player does the picking up. Its skill is set directly because it started
        // long before this case chose a skin.
        P(0).SkillType = c.skill;
        ItemInfo* item = Item(ITEMTYPE::Herb, ColorType::Red, {1, 0, 0});
        // All four marks start as true, so the pick-up must clear those that do not belong to the
        // skill as well as keep the one that does.
        item->giveTips = item->reduceWaitTime = item->reduceFurnaceTime = item->reduceMortarTime =
            true;
        Step(2);
        Press();
        ASSERT_EQ(P(0).HoldingItem.get(), item->gameObject());
        EXPECT_EQ(item->giveTips, c.tips);
        EXPECT_EQ(item->reduceWaitTime, c.wait);
        EXPECT_EQ(item->reduceFurnaceTime, c.furnace);
        EXPECT_EQ(item->reduceMortarTime, c.mortar);
        // The hand is emptied before the item is destroyed, and the step below finishes the
        // removal, so the next case finds cell (1, 0) free.
        P(0).HoldingItem = nullptr;
        Destroy(item->gameObject());
        Step();
    }
}

}  // namespace
