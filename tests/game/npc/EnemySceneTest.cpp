/*
 * Sets thieves, slimes and ghosts on chosen floor cells and checks what they do to players and
 * items and what drives them off. SetUp loads stage 0 and collects the cells; a test then creates
 * an enemy, usually lets its appearing time pass, and brings it together with an item or a player.
 * Attacks are called directly on the enemy with the needed thing in the player's hands, so no
 * walking or key press is involved. Enemies and used-up items are destroyed along the way, and a
 * Ref to them turning false is how the tests see it.
 */
#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/shopfloor/ItemInfo.h"
#include "game/shopfloor/PlayerItemTrigger.h"
#include "scenes/FloorPrefabs.h"
#include "scenes/NpcPrefabs.h"
#include "tests/game/npc/VisitorSceneFixture.h"

using namespace engine;

namespace {

// A life time of 0 means that the enemy does not leave by age, and a speed of 0 keeps it on its
// cell, so a test can take its time.
EnemySpawnTable::Kind Tuning(NPCType type, bool elite, float speed = 0.3f, float life = 0.0f) {
    EnemySpawnTable::Kind k;
    k.type = type;
    k.elite = elite;
    k.speed = speed;
    k.lifeTime = life;
    k.turnInterval = 3.0f;
    return k;
}

class EnemyScene : public VisitorScene {
protected:
    void SetUp() override {
        // The base set-up has to come first, since Load and the floor used below belong to it.
        VisitorScene::SetUp();
        Load(0);
        cells = EnemyFloorCells(floor);
        // The slime test uses cells 2 to 7, so eight are needed; a failure here keeps the test
        // body from running.
        ASSERT_GE(cells.size(), 8u);
    }
    // By default the enemy is held still before its first frame, so it stays on the given cell
    // until a test sets MoveState itself.
    NPCController* Enemy(const Prefab& prefab, Vector3 at, bool still = true) {
        GameObject* go = Instantiate(prefab, at, Quaternion::identity());
        auto* npc = go->GetComponent<NPCController>();
        if (still) {
            npc->MoveRandom = false;
            npc->MoveState = 0;
        }
        return npc;
    }
    GameObject* Item(FloorItem kind, ColorType colour, Vector3 at) {
        return Instantiate(ItemPrefab(kind, colour), at, Quaternion::identity());
    }
    void Carry(PlayerController& player, GameObject* item) {
        // A carried item has its collider off and lies on its own layer, so it is not touched like
        // an item on the floor. The tests check that the collider is on again after a drop.
        item->GetComponent<BoxCollider>()->set_enabled(false);
        FloorLayers::SetLayerRecursively(item, FloorLayers::CarriedItem);
        player.HoldingItem = item;
        item->transform()->set_position(player.HoldingItemSlot->position());
    }
    void PutPlayer(PlayerController& player, Vector3 at) {
        player.transform()->set_position(at);
        Step();
    }
    // `player` counts from 0: the skin entries of the players follow one another, so the index is
    // added to the first one.
    void SetSkinInRecord(int player, int skin) {
        SaveFileManager::SetIntAtIndex(
            skin,
            static_cast<SAVECONSTS>(static_cast<int>(SAVECONSTS::PRESET_SKIN_PLAYER_1) + player));
    }

    std::vector<Vector3> cells;
};

TEST_F(EnemyScene, ASplashedThiefDropsItsLootOnACellAndFlees) {
    const Vector3 cell = cells[3];
    NPCController* thief = Enemy(ThiefPrefab(Tuning(NPCType::Thief, false)), cell);
    Ref<NPCController> ref = thief;
    // Lets the thief finish appearing before loot is laid beside it.
    Seconds(1.6f);
    // A potion that a player's trigger still targets is grabbed: the trigger lets go of it.
    GameObject* potion = Item(FloorItem::PotionSmall, ColorType::Red, cell + Vector3(0.2f, 0, 0));
    PlayerItemTrigger* trigger = Player(0).PlayerItemTriggerDown.get();
    // Set by hand, as the player is not near; otherwise the trigger would keep pointing at
    // something the thief already holds.
    trigger->TriggerTarget = potion;
    Step(3);
    ASSERT_EQ(thief->HoldingItem.get(), potion);
    EXPECT_EQ(trigger->TriggerTarget.get(), nullptr);
    EXPECT_FALSE(potion->GetComponent<BoxCollider>()->enabled());
    // Taking loot already starts the thief's departure, so the splash below has to work on an
    // enemy that is on its way out.
    EXPECT_TRUE(thief->IsDespawning());
    // It got a little way off its cell.
    thief->transform()->set_position(cell + Vector3(0.4f, 0, -0.3f));
    Step();

    PlayerController& player = Player(0);
    // Some cells away from the thief: the attack is called directly and asks for no contact.
    PutPlayer(player, cells[0]);
    GameObject* bucket = Item(FloorItem::Bucket, ColorType::None, {0, 0, -20});
    // Using the empty bucket fills it; only the full one can splash, and the splash empties it
    // again.
    bucket->GetComponent<ItemInfo>()->UseItem();
    ASSERT_EQ(bucket->GetComponent<ItemInfo>()->ItemType, ITEMTYPE::BucketFull);
    Carry(player, bucket);
    ASSERT_TRUE(thief->PlayerAttack(player));
    EXPECT_EQ(bucket->GetComponent<ItemInfo>()->ItemType, ITEMTYPE::BucketEmpty);
    EXPECT_EQ(thief->HoldingItem.get(), nullptr);
    // A splashed thief no longer walks; it disappears where it stands.
    EXPECT_FLOAT_EQ(thief->MovementSpeed, 0.0f);
    const Vector3 at = potion->transform()->position();
    EXPECT_FLOAT_EQ(at.x, std::nearbyint(cell.x + 0.4f));
    EXPECT_FLOAT_EQ(at.z, std::nearbyint(cell.z - 0.3f));
    EXPECT_TRUE(potion->GetComponent<BoxCollider>()->enabled());
    // The loot was dropped in time, so the end of the thief must not take it along.
    EXPECT_FALSE(potion->GetComponent<ItemInfo>()->canBeDestroyed);
    // It leaves within two seconds; the potion stays.
    Seconds(2.0f);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(potion->activeInHierarchy());
    EXPECT_FALSE(potion->IsDestroyed());
}

TEST_F(EnemyScene, AThiefLeavesWithItsLootWhenNobodyChasesIt) {
    NPCController* thief = Enemy(ThiefPrefab(Tuning(NPCType::Thief, false)), cells[2]);
    Ref<NPCController> ref = thief;
    Seconds(1.6f);
    // Both items lie within reach, so the thief's choice and not the distance decides that the
    // coal stays.
    Ref<GameObject> dust = Item(FloorItem::Dust, ColorType::Blue, cells[2]);
    Ref<GameObject> coal = Item(FloorItem::Coal, ColorType::None, cells[2] + Vector3(0.1f, 0, 0));
    Step(3);
    EXPECT_EQ(thief->HoldingItem.get(), dust.get());
    // Undisturbed, the thief takes longer to go than a splashed one, and its loot is destroyed
    // with it.
    Seconds(7.0f);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(dust);
    EXPECT_TRUE(coal);  // thieves take potions, dust and candy only
}

TEST_F(EnemyScene, AThiefRobsAPlayerUnlessThePlayerWearsSkinEight) {
    for (int skin : {0, 8}) {
        SCOPED_TRACE(skin);
        SetSkinInRecord(0, skin);
        PlayerController& player = Player(0);
        PutPlayer(player, cells[4]);
        GameObject* potion = Item(FloorItem::PotionSmall, ColorType::Blue, {0, 0, -20});
        Carry(player, potion);
        NPCController* thief =
            Enemy(ThiefPrefab(Tuning(NPCType::Thief, false)), cells[4] + Vector3(-1.2f, 0, 0));
        // Set after Enemy has stopped it, so it walks in one fixed direction and meets the player
        // for certain.
        thief->MoveState = 3;  // walks right, into the player
        Ref<NPCController> ref = thief;
        Seconds(3.0f);
        if (skin == 8) {
            EXPECT_EQ(player.HoldingItem.get(), potion);
            EXPECT_EQ(thief->HoldingItem.get(), nullptr);
            // Nothing was stolen, so neither thief nor potion goes away by itself; both are
            // removed by hand, and the hand is emptied before its potion is destroyed.
            Destroy(thief->gameObject());
            player.HoldingItem = nullptr;
            Destroy(potion);
        } else {
            EXPECT_EQ(player.HoldingItem.get(), nullptr);
            EXPECT_EQ(thief->HoldingItem.get(), potion);
            Seconds(7.0f);
            EXPECT_FALSE(ref);
        }
        // A frame for the destroyed objects to go before the next skin is tried.
        Step();
    }
}

// Tries all 36 pairs of slime and dust: only dust of the slime's own colour works, and it is used
// up by that.
TEST_F(EnemyScene, SixDustsAgainstSixSlimeColours) {
    static constexpr ColorType kDusts[] = {ColorType::Yellow, ColorType::Blue,  ColorType::Red,
                                           ColorType::Orange, ColorType::Green, ColorType::Purple};
    PlayerController& player = Player(0);
    PutPlayer(player, cells[0]);
    GameObject* spawnerGo = GameObject::Create("Spawner");
    auto* spawner = spawnerGo->AddComponent<NPCSpawnManager>();
    std::vector<Ref<NPCController>> slimes;
    for (int i = 0; i < 6; ++i) {
        // Speed 0 and no life time, so all six slimes are still in place when the last one gets
        // its turn.
        const Prefab slime = SlimePrefab(Tuning(NPCType::Slime, false, 0.0f));
        const Color colour = ColorManager::ColorTypeToColor(kDusts[i]);
        GameObject* go =
            spawner->ForceSpawning(slime, cells[static_cast<size_t>(2 + i)], colour, false);
        slimes.push_back(go->GetComponent<NPCController>());
    }
    // The slimes have to finish appearing; one that gave up its cell would fail the checks below.
    Seconds(2.0f);
    for (int i = 0; i < 6; ++i) {
        NPCController* slime = slimes[static_cast<size_t>(i)].get();
        ASSERT_TRUE(slime) << i;
        ASSERT_TRUE(slime->IsSpawnedSuccessfully()) << i;
        for (int j = 0; j < 6; ++j) {
            // The matching dust is left for last, because it ends the slime.
            if (j == i) continue;
            GameObject* dust = Item(FloorItem::Dust, kDusts[j], {0, 0, -20});
            Carry(player, dust);
            EXPECT_FALSE(slime->PlayerAttack(player)) << "slime " << i << " dust " << j;
            // A refused attack costs nothing: the dust stays in hand.
            EXPECT_EQ(player.HoldingItem.get(), dust);
            // The hand is emptied before the dust is destroyed, so the player does not hold a
            // destroyed object.
            player.HoldingItem = nullptr;
            Destroy(dust);
        }
        // Other things in hand do nothing either.
        GameObject* potion = Item(FloorItem::PotionSmall, kDusts[i], {0, 0, -20});
        Carry(player, potion);
        EXPECT_FALSE(slime->PlayerAttack(player));
        player.HoldingItem = nullptr;
        Destroy(potion);

        Ref<GameObject> dust = Item(FloorItem::Dust, kDusts[i], {0, 0, -20});
        Carry(player, dust.get());
        EXPECT_TRUE(slime->PlayerAttack(player)) << i;
        EXPECT_EQ(player.HoldingItem.get(), nullptr);
        // Destruction takes effect with the frame, so the Ref is checked only after a step.
        Step();
        EXPECT_FALSE(dust);
        EXPECT_TRUE(slime->IsDespawning());
    }
    Seconds(3.0f);
    for (const auto& s : slimes) EXPECT_FALSE(s);
    // Normal slimes leave nothing behind.
    EXPECT_TRUE(FindObjectsOfType<NPCController>().empty());
}

TEST_F(EnemyScene, AnEliteSlimeLeavesASlimeOfItsColourBehind) {
    GameObject* successorGo = GameObject::Create("Slimes");
    auto* successor = successorGo->AddComponent<NPCSpawnManager>();
    // Stage 0 is far below 99, so the only slimes here are the ones that are asked for.
    successor->LevelRequirement = 99;  // never spawns on its own
    successor->Templates.push_back(SlimePrefab(Tuning(NPCType::Slime, false, 0.0f)));
    GameObject* place = GameObject::Create("Place");
    place->transform()->set_position(cells[6]);
    // The only place on the list, so the successor has to appear on cell 6 and not on cell 2,
    // where the elite died.
    successor->SpawnPositions.push_back(place->transform());

    const Color green = ColorManager::ColorTypeToColor(ColorType::Green);
    // The elite gets the same manager as its successor, which is how its end can lead to a new
    // slime there.
    GameObject* go = successor->ForceSpawning(
        SlimePrefab(Tuning(NPCType::Slime, true, 0.0f), successor), cells[2], green, false);
    NPCController* elite = go->GetComponent<NPCController>();
    Seconds(2.0f);
    PlayerController& player = Player(0);
    PutPlayer(player, cells[0]);
    Carry(player, Item(FloorItem::Dust, ColorType::Green, {0, 0, -20}));
    ASSERT_TRUE(elite->PlayerAttack(player));
    Step();
    std::vector<NPCController*> left;
    // The elite is still disappearing one frame after the attack and would be counted too, so
    // leaving enemies are passed over.
    for (NPCController* n : FindObjectsOfType<NPCController>())
        if (!n->IsDespawning()) left.push_back(n);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_FALSE(left[0]->elite);
    const Color made = left[0]->CharacterSprite->color;
    // The new slime is still fading in, so alpha is left out; two seconds later the full colour is
    // compared.
    EXPECT_EQ(Color(made.r, made.g, made.b, 1.0f), green);
    EXPECT_LT((left[0]->transform()->position() - cells[6]).sqrMagnitude(), 1e-6f);
    Seconds(2.0f);
    EXPECT_EQ(left[0]->CharacterSprite->color, green);  // it keeps the colour it was made with
}

TEST_F(EnemyScene, ASlimeSlowsThePlayersInItAndLetsThemGoWhenItLeaves) {
    PlayerController& player = Player(0);
    PutPlayer(player, cells[5]);
    // Made on the player's own cell, with three seconds to live.
    NPCController* slime = Enemy(SlimePrefab(Tuning(NPCType::Slime, false, 0.0f, 3.0f)), cells[5]);
    Ref<NPCController> ref = slime;
    Seconds(1.5f);
    // Inside the slime the player moves at a tenth of the usual speed.
    EXPECT_FLOAT_EQ(player.MovementMultiply, 0.1f);
    ASSERT_EQ(slime->InfluencedPlayerControllersList.size(), 1u);
    Seconds(3.0f);  // its life of three seconds is over
    EXPECT_TRUE(slime->IsDespawning() || !ref);
    // The slime has to give the speed back when it goes, or the player would stay slow with
    // nothing around.
    EXPECT_FLOAT_EQ(player.MovementMultiply, 1.0f);
    Seconds(2.0f);
    EXPECT_FALSE(ref);

    // Skin 8 walks through at full speed.
    SetSkinInRecord(0, 8);
    // This slime has no life time, so the full speed cannot come from its having left already.
    Enemy(SlimePrefab(Tuning(NPCType::Slime, false, 0.0f)), cells[5]);
    Seconds(1.5f);
    EXPECT_FLOAT_EQ(player.MovementMultiply, 1.0f);
}

TEST_F(EnemyScene, ASlimeMadeOnAnItemGivesUpBeforeItIsSeen) {
    Item(FloorItem::Herb, ColorType::Red, cells[3]);
    // The herb has to be known to the physics before the slime looks whether its cell is free.
    Step(2);
    Ref<NPCController> slime = Enemy(SlimePrefab(Tuning(NPCType::Slime, false, 0.0f)), cells[3]);
    Step(3);
    EXPECT_FALSE(slime);
}

// A ghost is spent by touching a player, whatever the outcome; skin 8 only saves the item and
// keeps the curse off.
TEST_F(EnemyScene, AGhostKnocksTheItemOutOfHandsAndCursesOnceButNotSkinEight) {
    PlayerController& player = Player(0);
    PutPlayer(player, cells[4]);
    struct Case {
        int skin;
        bool cursedBefore;
        bool dropped;
        bool cursed;
    };
    for (const Case c :
         {Case{0, false, true, true}, Case{0, true, true, true}, Case{8, false, false, false}}) {
        SCOPED_TRACE(c.skin);
        SetSkinInRecord(0, c.skin);
        player.CursedByGhost = c.cursedBefore;
        GameObject* potion = Item(FloorItem::PotionSmall, ColorType::Red, {0, 0, -20});
        Carry(player, potion);
        Ref<NPCController> ghost =
            Enemy(GhostPrefab(Tuning(NPCType::Ghost, false), GhostEntry::Left), cells[4]);
        // Three frames are enough here: the ghost acts on contact without the wait that thieves
        // and slimes get in the other tests.
        Step(3);
        EXPECT_EQ(player.HoldingItem.get() == nullptr, c.dropped);
        EXPECT_EQ(player.CursedByGhost, c.cursed);
        if (c.dropped) {
            // With its collider on again the dropped potion can be picked up.
            EXPECT_TRUE(potion->GetComponent<BoxCollider>()->enabled());
        }
        // The ghost goes in every case.
        ASSERT_TRUE(ghost);
        EXPECT_TRUE(ghost->IsDespawning());
        Seconds(2.0f);
        EXPECT_FALSE(ghost);
        // The rows share one player, so hand and curse are cleared for the next one.
        player.HoldingItem = nullptr;
        player.CursedByGhost = false;
        Destroy(potion);
        Step();
    }
}

}  // namespace

namespace {

class EnemyMoves : public EnemyScene {};

TEST_F(EnemyMoves, AThiefTurnsAsideAtTheCounterAndAnEnemyWithoutLifeTimeStays) {
    // The top row of the players' side runs along the counter.
    const Vector3 cell = cells[4];
    NPCController* thief = Enemy(ThiefPrefab(Tuning(NPCType::Thief, false, 0.3f, 0.0f)), cell);
    // Random moves are off, so a change of this state can only come from the obstacle ahead.
    thief->MoveState = 2;  // forward, into the counter
    thief->AvoidObstacles = true;
    Ref<NPCController> ref = thief;
    Seconds(1.5f);  // still appearing: no speed yet
    // Within a hundredth of a unit of its cell, although it has been told to walk from the start.
    EXPECT_LT((thief->transform()->position() - cell).sqrMagnitude(), 1e-4f);
    ASSERT_TRUE(StepUntil([&] { return thief->MoveState != 2; }, 3.0f));
    // It turns to one of the sides, not back; which side is left open.
    EXPECT_TRUE(thief->MoveState == 1 || thief->MoveState == 3);
    // Walking left mirrors it, right does not.
    const int turned = thief->MoveState;
    Step(2);
    EXPECT_FLOAT_EQ(thief->transform()->localScale().x, turned == 1 ? -1.0f : 1.0f);
    // Ten times the turn interval, and still no departure: a life time of 0 does not count as one
    // that has run out.
    Seconds(30.0f);
    EXPECT_TRUE(ref);
    EXPECT_FALSE(thief->IsDespawning());
}

}  // namespace
