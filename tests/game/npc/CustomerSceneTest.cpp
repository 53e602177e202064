/*
 * Plays whole visits on a loaded floor: customers walk in, wish, take a potion or candy, pay or
 * lose patience, and leave. A test loads a stage, steps frames until the customers wait, then lays
 * items or puts a player in front of a counter place and reads the customer's state and the
 * round's money, moods and count. Wishes vary from run to run, so a test that needs a known price
 * or match overwrites the wish after the customer has started waiting. The last suite replaces
 * wishes with red candies to collect the colours of each listed stage.
 */
#include <algorithm>
#include <set>

#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/round/MoneyPopup.h"
#include "game/shopfloor/ColorGlyphSetting.h"
#include "game/shopfloor/ItemInfo.h"
#include "scenes/FloorPrefabs.h"
#include "tests/game/npc/VisitorSceneFixture.h"

using namespace engine;

namespace {

class CustomerScene : public VisitorScene {
protected:
    // Also true for an empty list, so it tells something only after Load has brought the customers
    // in.
    bool AllWaiting() {
        for (const auto& c : visitors.customers)
            if (c->ActualBehaviorState != BEHAVIORSTATES::Wait) return false;
        return true;
    }
    // An item from the floor's templates, lying at `at`.
    GameObject* Item(FloorItem kind, ColorType colour, Vector3 at) {
        // The item lies free in the scene without a parent, which the tests use to tell an
        // untouched potion from a taken one.
        GameObject* go = Instantiate(ItemPrefab(kind, colour), at, Quaternion::identity());
        return go;
    }
    // The player carries `item` as after picking it up.
    void Carry(PlayerController& player, GameObject* item) {
        item->GetComponent<BoxCollider>()->set_enabled(false);
        FloorLayers::SetLayerRecursively(item, FloorLayers::CarriedItem);
        player.HoldingItem = item;
        item->transform()->set_position(player.HoldingItemSlot->position());
    }
    // The cell two rows in front of a customer's counter place, `dx` cells aside.
    Vector3 InFrontOf(CustomerController& c, float dx = 0.0f) {
        // Measured from the place the customer is heading for, not from where it stands. The
        // target index must already be valid, so call this once the customer has a place.
        const Vector3 p =
            c.DestinationPoints[static_cast<size_t>(c.TargetDestinationIndex)]->position();
        return {p.x + dx, 0.0f, p.z - 2.0f};
    }
    // The frame after the move lets the floor's triggers notice the new position before the test
    // goes on.
    void PutPlayer(PlayerController& player, Vector3 at) {
        player.transform()->set_position(at);
        Step();
    }
};

TEST_F(CustomerScene, CustomersWalkToTheirCounterPlacesAndWishPrimariesOnTheFirstDay) {
    Load(1);
    ASSERT_EQ(visitors.customers.size(), 3u);
    Seconds(9.5f);
    // Nobody before the first ten seconds.
    for (const auto& c : visitors.customers)
        EXPECT_EQ(c->ActualBehaviorState, BEHAVIORSTATES::None);
    // 9.5 seconds have passed, so the limit for arriving is 24.5 seconds in all, close to the 25
    // the other tests allow from the start.
    ASSERT_TRUE(StepUntil([&] { return AllWaiting(); }, 15.0f));
    for (int i = 0; i < 3; ++i) {
        CustomerController& c = Customer(i);
        // Customer i takes place i, so no two of them share a place.
        const Vector3 place = c.DestinationPoints[static_cast<size_t>(i)]->position();
        // A squared distance under 1e-6 means within a thousandth of a unit.
        EXPECT_LT((c.transform()->position() - place).sqrMagnitude(), 1e-6f) << i;
        EXPECT_TRUE(c.WishBuble->activeSelf()) << i;
        EXPECT_TRUE(c.TimerObject->activeSelf()) << i;
        // The colour is drawn, so each of the three primaries is accepted.
        EXPECT_TRUE(c.ItemWishColorType == ColorType::Red ||
                    c.ItemWishColorType == ColorType::Yellow ||
                    c.ItemWishColorType == ColorType::Blue)
            << i;
        EXPECT_FALSE(c.WishHugeFlask) << i;
        EXPECT_EQ(c.PatienceTime(), 90) << i;
        EXPECT_GE(c.Look(), 0);
        // The wish's flask shows the wished colour.
        EXPECT_EQ(c.WishSprites[0]->color, ColorManager::ColorTypeToColor(c.ItemWishColorType));
        // The glyph only with the colour-glyph setting.
        EXPECT_FALSE(c.WishGlyph->enabled());
    }
    // Switched while the customers already wait: the glyph has to follow the setting within a
    // frame, without a new wish.
    ColorGlyphSetting::SetEnabled(true);
    Step();
    for (const auto& c : visitors.customers) {
        EXPECT_TRUE(c->WishGlyph->enabled());
        EXPECT_EQ(c->WishGlyph->sprite, ColorGlyphSetting::GlyphFor(c->ItemWishColorType));
    }
    // The setting is static and would stay on for later tests; switching it off also shows that
    // the glyph hides again.
    ColorGlyphSetting::SetEnabled(false);
    Step();
    EXPECT_FALSE(Customer(0).WishGlyph->enabled());
}

TEST_F(CustomerScene, AServedCustomerPaysOnceAndTheCarriersHandsAreFree) {
    Load(1);
    ASSERT_TRUE(StepUntil([&] { return AllWaiting(); }, 25.0f));
    // All three want red, which fixes the price at 10. It also means that the second customer's
    // refusal further down comes from the player's empty hands and not from a wrong colour.
    for (const auto& c : visitors.customers) c->ItemWishColorType = ColorType::Red;
    CustomerController& first = Customer(0);
    PlayerController& player = Player(0);
    // Two cells beside the first customer's reach, a small red potion on the floor in front.
    player.GamepadIndex = -1;  // keys W, A, S, D and E
    const Vector3 spot = InFrontOf(first, 2.0f);
    // The player starts two cells to the side, so that the pick-up happens out of the customer's
    // reach and the sale needs the walk.
    PutPlayer(player, spot);
    GameObject* potion = Item(FloorItem::PotionSmall, ColorType::Red, spot - Vector3(0, 0, 1.0f));
    // A few frames for the player's trigger to find the potion before the key is tapped.
    Step(5);
    // The scripted player picks it up and walks left into the customer's reach.
    in.TapKey(Time::frameCount() + 1, KeyCode::E, 2);
    // The tap starts one frame ahead and lasts two, so four frames cover it.
    Step(4);
    ASSERT_EQ(player.HoldingItem.get(), potion);
    // Carrying a matching potion is not enough; the customer waits until it comes within reach.
    EXPECT_EQ(first.ActualBehaviorState, BEHAVIORSTATES::Wait);
    in.PressKey(Time::frameCount() + 1, KeyCode::A);
    // The key stays down until the sale happens, so the test does not depend on the exact walking
    // speed.
    ASSERT_TRUE(StepUntil([&] { return first.ActualBehaviorState != BEHAVIORSTATES::Wait; }, 3.0f));
    in.ReleaseKey(Time::frameCount() + 1, KeyCode::A);
    Step(2);
    EXPECT_EQ(player.HoldingItem.get(), nullptr);
    EXPECT_EQ(round->Money, 10);
    EXPECT_EQ(first.moneyPopup->texts[0]->text, "+10");
    // An exact match scores 1.0, and the score goes into the round's moods.
    EXPECT_EQ(round->Moods, std::vector<float>{1.0f});
    EXPECT_EQ(round->CustomersCount, 1);
    // The potion becomes a child of the customer's slot, which is why it later disappears together
    // with the customer.
    EXPECT_EQ(potion->transform()->parent(), first.HoldingItemSlot.get());
    EXPECT_EQ(SaveFileManager::GetIntAtIndex(SAVECONSTS::PLAYER_SOLD_POTIONS_TOTAL), 1);
    EXPECT_FALSE(first.WishBuble->activeSelf());
    EXPECT_EQ(log.Count("Mary skill inactive"), 1);

    // The same potion cannot be sold again: the player walks on to the next customer.
    PutPlayer(player, InFrontOf(Customer(1)));
    // Two seconds in reach of another red wish would be enough for a second sale if the player
    // still held the potion.
    Seconds(2.0f);
    EXPECT_EQ(Customer(1).ActualBehaviorState, BEHAVIORSTATES::Wait);
    EXPECT_EQ(round->Money, 10);
    EXPECT_EQ(round->CustomersCount, 1);

    // The served customer walks out and is gone.
    ASSERT_TRUE(StepUntil([&] { return !first.gameObject()->activeSelf(); }, 15.0f));
    EXPECT_EQ(first.ActualBehaviorState, BEHAVIORSTATES::Despawn);
    EXPECT_FALSE(potion->activeInHierarchy());
}

TEST_F(CustomerScene, WrongPotionsAreIgnoredAndAHugeWishTakesADefaultFlaskAtHalfScore) {
    Load(6);
    ASSERT_TRUE(StepUntil([&] { return AllWaiting(); }, 25.0f));
    // The middle customer is used.
    CustomerController& c = Customer(1);
    // Stage 6: every customer's first wish is a huge flask.
    EXPECT_TRUE(c.WishHugeFlask);
    EXPECT_TRUE(c.WishFlasks[1]->activeSelf());
    EXPECT_FALSE(c.WishFlasks[0]->activeSelf());
    // With a huge blue wish, the first potion below fails on its colour and the second on its
    // size.
    c.ItemWishColorType = ColorType::Blue;
    // One row nearer than a player stands: 2 cells back from the place, then 1 forward.
    const Vector3 counter = InFrontOf(c) + Vector3(0, 0, 1.0f);
    GameObject* red = Item(FloorItem::PotionHuge, ColorType::Red, counter);
    GameObject* small =
        Item(FloorItem::PotionSmall, ColorType::Blue, counter + Vector3(0.3f, 0, 0));
    // Refused potions stay on the floor, active and without a parent, so they can still be used.
    Seconds(0.5f);
    EXPECT_EQ(c.ActualBehaviorState, BEHAVIORSTATES::Wait);
    EXPECT_EQ(round->Money, 0);
    EXPECT_TRUE(red->activeInHierarchy());
    EXPECT_EQ(red->transform()->parent(), nullptr);
    EXPECT_EQ(small->transform()->parent(), nullptr);

    // No player is involved: a fitting potion that lies in reach is taken from the floor.
    GameObject* plain = Item(FloorItem::PotionSmall, ColorType::Blue, counter);
    plain->GetComponent<ItemInfo>()->ItemSize = ITEMSIZE::Default;
    ASSERT_TRUE(StepUntil([&] { return c.ActualBehaviorState == BEHAVIORSTATES::Leave; }, 1.0f));
    // A default flask brings half the score and size factor 1, so the blue potion pays 10 and not
    // the 20 of a proper huge one.
    EXPECT_FLOAT_EQ(c.CompareColorResult(), 0.5f);
    EXPECT_EQ(round->Money, 10);  // factor 1
    EXPECT_EQ(c.MoodSprite->sprite, c.MoodSprites[1]);
}

TEST_F(CustomerScene, CandiesGiveTimeGoldAndANewWish) {
    Load(1);
    ASSERT_TRUE(StepUntil([&] { return AllWaiting(); }, 25.0f));
    CustomerController& c = Customer(2);
    const Vector3 counter = InFrontOf(c) + Vector3(0, 0, 1.0f);
    // Long enough to use up more than 300 of patience, so that the 300 the blue candy gives back
    // leaves a positive rest to compare.
    Seconds(40.0f);
    const int used = c.PatienceUsed();
    ASSERT_GT(used, 300);
    // Held by Ref, which reads as false once the candy is destroyed, that is, eaten.
    Ref<GameObject> blue = Item(FloorItem::Candy, ColorType::Blue, counter);
    Step(3);
    EXPECT_FALSE(blue);
    // Patience goes on running during the three frames, hence the tolerance of 2.
    EXPECT_NEAR(c.PatienceUsed(), used - 300, 2);

    Ref<GameObject> yellow = Item(FloorItem::Candy, ColorType::Yellow, counter);
    Step(3);
    EXPECT_FALSE(yellow);
    EXPECT_FLOAT_EQ(c.CandyFactor(), 1.2f);
    EXPECT_EQ(c.WishBubleSprite->color, Color(1.0f, 0.8627451f, 0.0f, 1.0f));

    // Repeated because the new wish is drawn: one try could differ from the old wish by luck, five
    // in a row hardly would.
    for (int i = 0; i < 5; ++i) {
        const ColorType before = c.ItemWishColorType;
        Item(FloorItem::Candy, ColorType::Red, counter);
        Step(3);
        EXPECT_NE(c.ItemWishColorType, before);
        // A candy is no sale; the customer goes on waiting for its potion.
        EXPECT_EQ(c.ActualBehaviorState, BEHAVIORSTATES::Wait);
    }
    // A primary after the yellow candy pays 10 x 1.2; the tips skill adds its level, the tips
    // decorations their count; the patience mark shortens the next customer's pause.
    c.ItemWishColorType = ColorType::Yellow;
    round->MoneyTipsBonus = 2;
    SaveFileManager::SetIntAtIndex(3, SAVECONSTS::SHOP_SKILL_1);
    // Made far from the counter, because the customer would take it before the two marks below are
    // set.
    GameObject* potion = Item(FloorItem::PotionSmall, ColorType::Yellow, {0, 0, -20});
    potion->GetComponent<ItemInfo>()->giveTips = true;
    potion->GetComponent<ItemInfo>()->reduceWaitTime = true;
    potion->transform()->set_position(counter + Vector3(0.2f, 0, 0));
    Step(3);
    EXPECT_EQ(potion->transform()->parent(), c.HoldingItemSlot.get());
    // 10 x 1.2 = 12 for the potion, 3 for the skill level and 2 for the decorations, 17 in all.
    EXPECT_EQ(round->Money, 12 + 3 + 2);
    EXPECT_EQ(c.moneyPopup->texts[0]->text, "+17");
    EXPECT_EQ(log.Count("Mary skill active"), 1);
    EXPECT_EQ(log.Count("Loki skill active"), 1);
    // The sale only leaves the mark with the manager, which uses it when it schedules a return.
    EXPECT_TRUE(visitors.manager->waitTimeReducedBySkill);
}

TEST_F(CustomerScene, ACustomerOutOfPatienceLeavesUnpaidAndComesBackLater) {
    Load(1);
    ASSERT_TRUE(StepUntil([&] { return AllWaiting(); }, 25.0f));
    CustomerController& c = Customer(0);
    // Leaving switches the object off without destroying it, so this pointer stays usable for the
    // whole absence.
    GameObject* own = c.gameObject();
    // The first visit has 90 seconds of patience; five more allow for the frame in which it runs
    // out.
    ASSERT_TRUE(StepUntil([&] { return c.ActualBehaviorState == BEHAVIORSTATES::Leave; }, 95.0f));
    EXPECT_TRUE(c.LeftWithoutItem());
    EXPECT_EQ(c.MoodSprite->sprite, c.MoodSprites[0]);
    EXPECT_EQ(round->Money, 0);
    // A customer that goes without a potion adds neither to the count nor to the moods, so it does
    // not pull a mood average down.
    EXPECT_EQ(round->CustomersCount, 0);
    EXPECT_TRUE(round->Moods.empty());
    ASSERT_TRUE(StepUntil([&] { return !own->activeSelf(); }, 15.0f));
    const float gone = Time::time();
    ASSERT_TRUE(StepUntil([&] { return own->activeSelf(); }, 40.0f));
    const float away = Time::time() - gone;
    // The initial pause lies between 10 and 30 seconds. The upper limit adds 1.5 seconds, since
    // the manager needs about a second to notice that the customer is gone.
    EXPECT_GE(away, 10.0f);
    EXPECT_LE(away, 31.5f);
    // A later visit: a later wish, 60 seconds of patience.
    ASSERT_TRUE(StepUntil([&] { return c.ActualBehaviorState == BEHAVIORSTATES::Wait; }, 15.0f));
    EXPECT_EQ(c.PatienceTime(), 60);
}

}  // namespace

namespace {

class CustomerWishesByStage : public CustomerScene {};

TEST_F(CustomerWishesByStage, PrimariesFirstThenMixedBlackHugeAndWhite) {
    // A colour outside `allowed` fails the stage, and so does one of `mustSee` that does not turn
    // up. `huge` says whether some later wish asks for a huge flask.
    struct Case {
        int stage;
        std::set<ColorType> allowed;
        std::set<ColorType> mustSee;
        bool huge;
    };
    const std::set<ColorType> primaries = {ColorType::Red, ColorType::Yellow, ColorType::Blue};
    const std::set<ColorType> mixed = {ColorType::Orange, ColorType::Green, ColorType::Purple};
    std::set<ColorType> six = primaries;
    six.insert(mixed.begin(), mixed.end());
    std::set<ColorType> dark = six;
    dark.insert(ColorType::Black);
    std::set<ColorType> all = dark;
    all.insert(ColorType::White);
    // At stage 2 the primaries are allowed but not required, because the draw leans to mixed
    // colours; stage 3 has to show all six.
    const Case cases[] = {
        {1, primaries, primaries, false},
        {2, six, mixed, false},
        {3, six, six, false},
        {4, dark, {ColorType::Black}, false},
        {6, dark, {ColorType::Black}, true},
        {8, all, {ColorType::White, ColorType::Black}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        Load(c.stage);
        CustomerController& customer = Customer(0);
        // The special colour is set as the coming wish right after loading, so a player meets
        // black on stage 4 and white on stage 8 without depending on the draw.
        if (c.stage == 4 || c.stage == 8) {
            EXPECT_EQ(customer.NextItemWishColorType,
                      c.stage == 4 ? ColorType::Black : ColorType::White);
        }
        ASSERT_TRUE(StepUntil([&] { return AllWaiting(); }, 25.0f));
        EXPECT_EQ(customer.WishHugeFlask, c.stage == 6);  // the first wish at stage 6 is huge
        // Starts with the wish the customer came with, so 61 wishes are looked at for colour.
        std::set<ColorType> seen = {customer.ItemWishColorType};
        // These count just the 60 wishes after a candy. At stage 2 at least 31 of them have to be
        // mixed; 30 would fail.
        int mixedWishes = 0, wishes = 0;
        bool anyHuge = false;
        const Vector3 p = customer.DestinationPoints[0]->position();
        for (int i = 0; i < 60; ++i) {
            // Each red candy replaces the wish, which gives 60 draws from one visit without
            // waiting for the customer to return.
            Item(FloorItem::Candy, ColorType::Red, {p.x, 0.0f, p.z - 1.0f});
            Step(2);
            seen.insert(customer.ItemWishColorType);
            mixedWishes += mixed.count(customer.ItemWishColorType) ? 1 : 0;
            ++wishes;
            anyHuge = anyHuge || customer.WishHugeFlask;
        }
        for (ColorType s : seen) EXPECT_TRUE(c.allowed.count(s)) << static_cast<int>(s);
        for (ColorType m : c.mustSee) EXPECT_TRUE(seen.count(m)) << static_cast<int>(m);
        // The arriving wish is not part of anyHuge, so stage 6 has to draw a huge flask again
        // after its fixed first one.
        EXPECT_EQ(anyHuge, c.huge);
        // The second day leans to the mixed colours.
        EXPECT_TRUE(c.stage != 2 || mixedWishes * 2 > wishes);
    }
}

}  // namespace
