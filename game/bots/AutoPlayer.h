#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/input/KeyCode.h"
#include "game/bots/BotGrid.h"
#include "game/bots/BotOrders.h"
#include "game/bots/BotWorld.h"
#include "game/shopfloor/ITEMSIZE.h"

namespace engine {
class BotInput;
class GameObject;
}  // namespace engine
class BotClaims;
class ItemInfo;
class NPCController;
class ObjectController;
class PlayerController;

// A bot that plays one player slot through that player's controls: it presses the keys of the
// player's preset (or drives a virtual pad for a pad preset) through the engine's bot input, so
// what it does is recorded and replayed like a person's play. Each time it is free it looks at
// the floor, picks the next step of the potion chain for the customer with the least patience
// (claiming the station or customer in the shared table), walks there on the floor grid around
// stations, items and enemies, turns to the target and presses the action button.
class AutoPlayer : public engine::Behaviour {
public:
    int Slot = 0;  // the player index it plays (0 to 3)
    std::shared_ptr<BotClaims> Claims;
    std::shared_ptr<BotGrid> Grid;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // What the bot is doing ("deliver Red to customer", "idle"); for logs and tests.
    const std::string& Doing() const { return task_.what; }

private:
    struct Task {
        std::string what = "idle";
        engine::Vector3 target;                 // the thing to act on
        bool acrossCounter = false;             // the target is reached over one cell (customers)
        bool walk = false;                      // false: a pause where the bot stands
        bool act = true;                        // press the action button on arrival
        int claim = -1;                         // instance id claimed for the task
        int waitFrames = 0;                     // a pause instead of a walk
        int enemy = -1;                         // instance id of the enemy acted on
        engine::Ref<engine::GameObject> faces;  // what the player must face to act, if checked
        bool station = false;                   // `faces` is a station
    };
    enum class Phase { Plan, Walk, Face, Act, Settle };

    PlayerController* FindPlayer() const;
    void Plan(PlayerController& player);
    std::optional<Task> Choose(PlayerController& player);
    std::optional<Task> ChooseWithItem(PlayerController& player, ItemInfo& held);
    std::optional<Task> ChooseEmptyHanded(PlayerController& player);
    void PlanWalk(PlayerController& player);
    // Closes the cells under items (and, with `everything`, other players, enemies and cells
    // kept off for a while) for the next paths.
    void BlockFloor(PlayerController& player, bool everything);
    bool ItemAt(BotCell c, const ItemInfo* except = nullptr) const;
    std::vector<BotCell> ServingStands(BotCell customer) const;
    void KeepReachable(PlayerController& player);
    // A cell a station is worked from or a customer served from.
    bool BesideWorkedStation(BotCell c) const;
    void Walk(PlayerController& player);
    void Steer(engine::Vector3 from, engine::Vector3 to);
    void MakeWay(PlayerController& player);
    void HoldOnly(std::initializer_list<engine::KeyCode> keys);
    void ReleaseMoves();
    void PressAction();

    // Task builders.
    Task ActOn(const std::string& what, const engine::Vector3& at, int claim);
    std::optional<Task> PutDown(PlayerController& player);
    std::optional<Task> ToStation(const std::string& what, ObjectController* station);
    bool Free(int key) const;
    static ITEMSIZE HandsOut(const ObjectController& box);
    ObjectController* NearestFree(PlayerController& player,
                                  const std::vector<ObjectController*>& stations) const;
    // What the waiting customers wish for that nothing on the floor or in the making answers
    // yet (least patience first), and the herb colours still missing for those wishes.
    struct Needs {
        std::vector<ColorType> wishes;
        std::vector<ColorType> primaries;
        int coal = 0;  // pieces of coal still to burn for black wishes
    };
    // `self` (an item the bot holds or looks at) is left out of what answers them.
    Needs Unmet(const ItemInfo* self = nullptr) const;
    // An empty water tank or a plant of a missing herb colour, free to work on; null when none.
    ObjectController* WaterJob(PlayerController& player, const Needs& needs) const;
    // A dust lying about (not `self`) that mixes with `dust` into a colour somebody waits for.
    std::vector<ObjectController*> FreeFurnaces() const;
    int BlackWanted() const;
    std::vector<ObjectController*> FreeInverters() const;
    std::vector<ObjectController*> FreeCandyMakers() const;
    bool CandyWanted() const;
    int WhiteWanted() const;
    bool HugeWanted() const;
    std::optional<ColorType> HalfDoneHugeColor(const ObjectController& tank) const;
    // The waiting customers' wishes, in the order of world_.waiting.
    std::vector<BotOrder> Orders() const;
    // Enemies: a thief within reach of the full bucket held, a slime of a dust's colour.
    static bool Fightable(const NPCController& enemy);
    Task Attack(const std::string& what, NPCController& enemy);
    std::optional<Task> Splash(PlayerController& player);
    NPCController* SlimeOf(ColorType dust) const;
    ItemInfo* MixPartner(ColorType dust, const Needs& needs, const ItemInfo* self = nullptr) const;

    std::unique_ptr<engine::BotInput> input_;
    engine::Ref<NPCController> chase_;              // the enemy of the current task
    mutable engine::Ref<PlayerController> player_;  // the slot's player, found once
    BotWorld world_;
    Task task_;
    Phase phase_ = Phase::Plan;
    std::vector<BotCell> path_;
    size_t pathStep_ = 0;
    int phaseFrames_ = 0;
    engine::Vector3 lastPosition_;
    int stuckFrames_ = 0;
    int failedPlans_ = 0;
    int makeWays_ = 0;
    long long frame_ = 0;
    struct Avoided {
        BotCell cell;
        long long until = 0;
    };
    std::vector<Avoided> avoid_;
    struct Shunned {
        int key = -1;
        long long until = 0;
    };
    std::vector<Shunned> shunned_;  // targets given up on for a while
    int stuckOnTask_ = 0;
    int idleWithItem_ = 0;
    int missedTarget_ = 0;
    int nudges_ = 0;
    int clearingFor_ = -1;  // the target the way was last cleared to, and how often in a row
    int clearings_ = 0;
    int faceDir_ = 0;  // 1 left, 2 right, 3 up, 4 down
};
