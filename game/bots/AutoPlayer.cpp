#include "game/bots/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/BotInput.h"
#include "engine/render/SpriteRenderer.h"
#include "game/bots/BotClaims.h"
#include "game/bots/BotOrders.h"
#include "game/bots/BotRecipes.h"
#include "game/npc/CustomerController.h"
#include "game/npc/NPCController.h"
#include "game/shopfloor/FloorProgressBar.h"
#include "game/shopfloor/ItemInfo.h"
#include "game/shopfloor/ObjectController.h"
#include "game/shopfloor/PlayerController.h"
#include "game/shopfloor/PlayerItemTrigger.h"

using namespace engine;

namespace {

constexpr float kArrived = 0.06f;
constexpr int kStuckFrames = 40;
constexpr int kAvoidFrames = 300;
constexpr int kShunFrames = 600;
constexpr float kChaseRange = 4.0f;      // a thief this close is chased off before it steals
constexpr float kChaseLootRange = 9.0f;  // one running off with loot, from further away
constexpr int kNudges = 3;         // longer presses towards a target out of reach, before giving up
constexpr int kCandyPatience = 4;  // tenths of its patience left when a customer gets a candy
constexpr int kIdleWithItemPlans = 20;  // plans of about a quarter second each

bool Flag(const ObjectController& s, size_t i) {
    return i < s.ObjectBools.size() && s.ObjectBools[i];
}

int Id(const Object* o) {
    return o ? o->GetInstanceID() : -1;
}

float Distance(const Vector3& a, const Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

}  // namespace

void AutoPlayer::Start() {
    input_ = std::make_unique<BotInput>(Engine::Current(), "Bot " + std::to_string(Slot + 1));
}

void AutoPlayer::OnDestroy() {
    if (Claims) Claims->ReleaseAll(Slot);
    input_.reset();
}

PlayerController* AutoPlayer::FindPlayer() const {
    // The player found last is kept while it is there and still this slot's.
    if (PlayerController* p = player_.get()) {
        if (p->PlayerIndex == Slot && p->isActiveAndEnabled()) return p;
    }
    player_ = nullptr;
    for (PlayerController* p : FindObjectsOfType<PlayerController>()) {
        if (p->PlayerIndex == Slot && p->isActiveAndEnabled()) {
            player_ = p;
            return p;
        }
    }
    return nullptr;
}

void AutoPlayer::Update() {
    if (!input_) return;
    PlayerController* player = FindPlayer();
    if (!player || Time::timeScale() <= 0.0f || !player->CanMove || !Grid) {
        ReleaseMoves();
        phase_ = Phase::Plan;
        return;
    }
    if (player->GamepadIndex >= 0 && !input_->padPlugged()) input_->PlugPad();
    ++phaseFrames_;
    ++frame_;
    switch (phase_) {
        case Phase::Plan:
            Plan(*player);
            break;
        case Phase::Walk:
            Walk(*player);
            break;
        case Phase::Face:
            // Turning towards the target: a short press on its direction, then let go. When
            // a press found the target out of reach, the next press is held longer so that
            // the player steps up to it.
            if (phaseFrames_ == 1) {
                ReleaseMoves();
                int dir = faceDir_;
                if (player->CursedByGhost) dir = dir == 1 ? 2 : dir == 2 ? 1 : dir == 3 ? 4 : 3;
                const PlayerController& p = *player;
                const KeyCode key = dir == 1   ? p.KeyLeft
                                    : dir == 2 ? p.KeyRight
                                    : dir == 3 ? p.KeyUp
                                               : p.KeyDown;
                if (player->GamepadIndex >= 0) {
                    input_->SetStick(dir == 1   ? Vector2{-1, 0}
                                     : dir == 2 ? Vector2{1, 0}
                                     : dir == 3 ? Vector2{0, 1}
                                                : Vector2{0, -1});
                } else {
                    HoldOnly({key});
                }
            } else if (phaseFrames_ == 1 + 4 * nudges_ + 1) {
                ReleaseMoves();
            } else if (phaseFrames_ >= 4 * nudges_ + 4) {
                phase_ = Phase::Act;
                phaseFrames_ = 0;
            }
            break;
        case Phase::Act:
            if (task_.what != "make way") stuckOnTask_ = 0;
            if (std::getenv("FM_BOT_DEBUG")) {
                const Vector3 p = player->transform()->position();
                PlayerItemTrigger* t = player->ActiveTrigger();
                Debug::Log("DBG act " + task_.what + " at " + std::to_string(p.x) + "," +
                           std::to_string(p.z) + " dir " + std::to_string(faceDir_) + " target " +
                           (t && t->TriggerTarget ? t->TriggerTarget->name : std::string("none")));
            }
            // The button is pressed only when what the player faces is the target: pressed at
            // a neighbouring station or at an enemy that moved on, it would do something else
            // (or set the held item down). A target missed again and again is left for a while.
            if (task_.act && task_.faces) {
                PlayerItemTrigger* t = player->ActiveTrigger();
                GameObject* faced = t ? t->TriggerTarget.get() : nullptr;
                // Facing nothing is fine but for enemies: an item is set down on a station that
                // takes it (a mortar), and a press at a lying item goes to what lies in front.
                const bool wrong = task_.enemy >= 0 ? faced != task_.faces.get()
                                                    : faced && faced != task_.faces.get();
                if (!t || wrong) {
                    task_.act = false;
                    if (task_.enemy < 0 && nudges_ < kNudges) {
                        ++nudges_;
                        phase_ = Phase::Face;
                        phaseFrames_ = 0;
                        break;
                    }
                    if (task_.claim >= 0 && ++missedTarget_ >= 3) {
                        shunned_.push_back({task_.claim, frame_ + kShunFrames});
                        missedTarget_ = 0;
                    }
                } else {
                    missedTarget_ = 0;
                }
            }
            nudges_ = 0;
            if (task_.act) PressAction();
            phase_ = Phase::Settle;
            phaseFrames_ = 0;
            break;
        case Phase::Settle:
            if (phaseFrames_ >= std::max(4, task_.waitFrames)) {
                if (Claims && task_.claim >= 0 && task_.act) Claims->Release(task_.claim, Slot);
                phase_ = Phase::Plan;
                phaseFrames_ = 0;
            }
            break;
    }
}

void AutoPlayer::Plan(PlayerController& player) {
    phaseFrames_ = 0;
    world_.Look();
    KeepReachable(player);
    std::erase_if(shunned_, [&](const Shunned& s) { return s.until < frame_; });
    std::optional<Task> next = Choose(player);
    if (Claims) Claims->ReleaseAll(Slot);
    if (!next) {
        task_ = Task{};
        task_.act = false;
        task_.waitFrames = 15;
        phase_ = Phase::Settle;
        return;
    }
    if (next->what != task_.what) {
        Debug::Log("Bot " + std::to_string(Slot + 1) + ": " + next->what);
    }
    task_ = *next;
    if (Claims && task_.claim >= 0) Claims->Claim(task_.claim, Slot);
    if (!task_.walk) {
        phase_ = Phase::Settle;
        return;
    }
    PlanWalk(player);
}

void AutoPlayer::PlanWalk(PlayerController& player) {
    // Where to stand: a free cell beside the target, or one cell beyond the counter.
    const BotCell at = BotWorld::CellOf(task_.target);
    std::vector<BotCell> stands;
    for (int d : {1, task_.acrossCounter ? 2 : 1}) {
        for (BotCell s : {BotCell{at.x - d, at.z}, BotCell{at.x + d, at.z}, BotCell{at.x, at.z - d},
                          BotCell{at.x, at.z + d}}) {
            stands.push_back(s);
        }
    }
    if (task_.acrossCounter) stands = ServingStands(at);

    // A stand with an item lying on it cannot be stood on (unless that item is the target).
    const ItemInfo* targetItem = nullptr;
    for (ItemInfo* item : world_.items) {
        if (Id(item) == task_.claim) targetItem = item;
    }
    std::vector<BotCell> clear;
    for (BotCell s : stands) {
        if (!ItemAt(s, targetItem)) clear.push_back(s);
    }
    const BotCell me = BotWorld::CellOf(player.transform()->position());
    BlockFloor(player, true);
    path_ = Grid->PathToAny(me, clear);
    if (path_.empty()) {
        // Try again without the players, enemies and cells kept off for a while.
        BlockFloor(player, false);
        path_ = Grid->PathToAny(me, clear);
    }
    if (path_.empty()) {
        // Items lie in the way (or on every stand): the first of them on a walk that ignores
        // items is taken away, or what the bot holds is put down to have its hands free.
        Grid->ClearBlocked();
        const std::vector<BotCell> through = Grid->PathToAny(me, stands);
        ItemInfo* inTheWay = nullptr;
        for (BotCell c : through) {
            for (ItemInfo* item : world_.items) {
                if (item != targetItem && BotWorld::CellOf(item->transform()->position()) == c &&
                    Free(Id(item))) {
                    inTheWay = item;
                }
            }
            if (inTheWay) break;
        }
        std::optional<Task> clearing;
        if (inTheWay && !player.HoldingItem) {
            clearing = ActOn("clear the way", inTheWay->transform()->position(), Id(inTheWay));
            clearing->faces = inTheWay->gameObject();
        } else if (inTheWay) {
            clearing = PutDown(player);
        }
        // Clearing the way to one target again and again does not help: leave it for a while.
        if (clearing && task_.claim >= 0) {
            clearings_ = clearingFor_ == task_.claim ? clearings_ + 1 : 1;
            clearingFor_ = task_.claim;
            if (clearings_ > 3) {
                shunned_.push_back({task_.claim, frame_ + kShunFrames});
                clearings_ = 0;
                clearing.reset();
            }
        }
        if (clearing && task_.what != "clear the way" && task_.what != "put down") {
            if (Claims && task_.claim >= 0) Claims->Release(task_.claim, Slot);
            task_ = *clearing;
            if (Claims && task_.claim >= 0) Claims->Claim(task_.claim, Slot);
            Debug::Log("Bot " + std::to_string(Slot + 1) + ": " + task_.what);
            phase_ = Phase::Plan;
            PlanWalk(player);
            return;
        }
    }
    if (path_.empty()) {
        if (++failedPlans_ % 60 == 1) {
            Debug::LogWarning("Bot " + std::to_string(Slot + 1) +
                              " finds no way to: " + task_.what);
        }
        task_.act = false;
        task_.waitFrames = 10;
        phase_ = Phase::Settle;
        return;
    }
    // Served from the side, the potion is set down on the hatch between bot and customer.
    if (task_.acrossCounter && path_.back().z == at.z) task_.act = true;
    pathStep_ = 0;
    stuckFrames_ = 0;
    lastPosition_ = player.transform()->position();
    const BotCell end = path_.back();
    const int dx = at.x - end.x;
    const int dz = at.z - end.z;
    faceDir_ = std::abs(dx) > std::abs(dz) ? (dx < 0 ? 1 : 2) : (dz > 0 ? 3 : 4);
    phase_ = Phase::Walk;
}

void AutoPlayer::Walk(PlayerController& player) {
    const Vector3 pos = player.transform()->position();
    while (pathStep_ < path_.size()) {
        const BotCell c = path_[pathStep_];
        const Vector3 goal(static_cast<float>(c.x), pos.y, static_cast<float>(c.z));
        if (std::fabs(goal.x - pos.x) < kArrived && std::fabs(goal.z - pos.z) < kArrived) {
            ++pathStep_;
            continue;
        }
        break;
    }
    // A moving enemy is followed: plan again once it has left the cell it was on.
    if (task_.enemy >= 0) {
        NPCController* enemy = chase_.get();
        if (!enemy || BotWorld::CellOf(enemy->CharacterObject()->transform()->position()) !=
                          BotWorld::CellOf(task_.target)) {
            ReleaseMoves();
            phase_ = Phase::Plan;
            return;
        }
    }
    if (pathStep_ >= path_.size()) {
        ReleaseMoves();
        phase_ = Phase::Face;
        phaseFrames_ = 0;
        return;
    }
    // Stuck against something the plan did not see: plan again.
    if (Distance(pos, lastPosition_) > 0.01f) {
        stuckFrames_ = 0;
        lastPosition_ = pos;
    } else if (++stuckFrames_ > kStuckFrames) {
        ReleaseMoves();
        // Something the plan did not see stands on the next cell: keep off it for a while.
        if (pathStep_ < path_.size()) avoid_.push_back({path_[pathStep_], frame_ + kAvoidFrames});
        // Stuck again and again on the way to one target: leave it alone for a while.
        if (task_.claim >= 0 && ++stuckOnTask_ >= 3) {
            shunned_.push_back({task_.claim, frame_ + kShunFrames});
            stuckOnTask_ = 0;
        }
        MakeWay(player);
        return;
    }
    const BotCell c = path_[pathStep_];
    Steer(pos, Vector3(static_cast<float>(c.x), pos.y, static_cast<float>(c.z)));
}

void AutoPlayer::BlockFloor(PlayerController& player, bool everything) {
    Grid->ClearBlocked();
    // An item put down lies a third of a cell up from its cell's centre; players cannot walk
    // through it.
    for (ItemInfo* item : world_.items) {
        Grid->Block(BotWorld::CellOf(item->transform()->position()));
    }
    if (!everything) return;
    for (PlayerController* other : world_.players) {
        if (other != &player && other->isActiveAndEnabled()) {
            Grid->Block(BotWorld::CellOf(other->transform()->position()));
        }
    }
    for (NPCController* enemy : world_.enemies) {
        if (!enemy->isActiveAndEnabled()) continue;
        const BotCell c = BotWorld::CellOf(enemy->transform()->position());
        // Ghosts fly and drift: keep a cell away from them all round.
        const int r = enemy->Type == NPCType::Ghost ? 1 : 0;
        for (int dz = -r; dz <= r; ++dz) {
            for (int dx = -r; dx <= r; ++dx) Grid->Block({c.x + dx, c.z + dz});
        }
    }
    std::erase_if(avoid_, [&](const Avoided& a) { return a.until < frame_; });
    for (const Avoided& a : avoid_) Grid->Block(a.cell);
}

// Customers are served over the counter from the cell below it, or, where a counter stands
// beside the customer, from one cell beyond it.
std::vector<BotCell> AutoPlayer::ServingStands(BotCell customer) const {
    std::vector<BotCell> stands{{customer.x, customer.z - 2}};
    for (int side : {-1, 1}) {
        if (Grid->Inside({customer.x + side, customer.z}) &&
            !Grid->Open({customer.x + side, customer.z})) {
            stands.push_back({customer.x + 2 * side, customer.z});
        }
    }
    return stands;
}

// Leaves out of this look what the bot cannot walk to from where it stands (the other half of
// a floor split in two).
void AutoPlayer::KeepReachable(PlayerController& player) {
    const int mine = Grid->Part(BotWorld::CellOf(player.transform()->position()));
    if (mine < 0) return;
    auto near = [&](BotCell c, int reach) {
        if (Grid->Part(c) == mine) return true;
        for (int d = 1; d <= reach; ++d) {
            for (BotCell n : {BotCell{c.x - d, c.z}, BotCell{c.x + d, c.z}, BotCell{c.x, c.z - d},
                              BotCell{c.x, c.z + d}}) {
                if (Grid->Part(n) == mine) return true;
            }
        }
        return false;
    };
    std::erase_if(world_.stations, [&](ObjectController* s) {
        return !near(BotWorld::CellOf(s->transform()->position()), 1);
    });
    std::erase_if(world_.items, [&](ItemInfo* i) {
        return !near(BotWorld::CellOf(i->transform()->position()), 1);
    });
    std::erase_if(world_.players, [&](PlayerController* p) {
        return Grid->Part(BotWorld::CellOf(p->transform()->position())) != mine;
    });
    std::erase_if(world_.waiting, [&](CustomerController* c) {
        for (BotCell s : ServingStands(BotWorld::CellOf(c->transform()->position()))) {
            if (Grid->Part(s) == mine) return false;
        }
        return true;
    });
}

bool AutoPlayer::ItemAt(BotCell c, const ItemInfo* except) const {
    for (ItemInfo* item : world_.items) {
        if (item != except && BotWorld::CellOf(item->transform()->position()) == c) return true;
    }
    return false;
}

bool AutoPlayer::BesideWorkedStation(BotCell c) const {
    for (ObjectController* s : world_.stations) {
        switch (s->ObjectType) {
            case OBJECTTYPE::Well:
            case OBJECTTYPE::Plant:
            case OBJECTTYPE::MortarAndPestle:
            case OBJECTTYPE::BrewingStandWaterTank:
            case OBJECTTYPE::BrewingStandDustTank:
            case OBJECTTYPE::BrewingStandFlaskHolder:
            case OBJECTTYPE::FlaskBox:
            case OBJECTTYPE::Trash:
                break;
            default:
                continue;
        }
        const BotCell at = BotWorld::CellOf(s->transform()->position());
        if (std::abs(at.x - c.x) + std::abs(at.z - c.z) == 1) return true;
    }
    for (BotCell serve : world_.servingCells) {
        if (serve == c) return true;
    }
    return false;
}

// Stuck (mostly against another player): step aside to a free cell, a different one each time,
// and plan again from there.
void AutoPlayer::MakeWay(PlayerController& player) {
    ++makeWays_;
    world_.Look();  // what the last plan saw may be gone
    const BotCell me = BotWorld::CellOf(player.transform()->position());
    const BotCell around[4] = {
        {me.x + 1, me.z}, {me.x, me.z - 1}, {me.x - 1, me.z}, {me.x, me.z + 1}};
    for (int i = 0; i < 4; ++i) {
        const BotCell c = around[(i + makeWays_ + Slot) % 4];
        if (!Grid->Open(c)) continue;
        bool taken = false;
        for (ItemInfo* item : world_.items) {
            if (BotWorld::CellOf(item->transform()->position()) == c) taken = true;
        }
        for (PlayerController* other : world_.players) {
            if (other != &player && BotWorld::CellOf(other->transform()->position()) == c) {
                taken = true;
            }
        }
        if (taken) continue;
        task_ = Task{};
        task_.what = "make way";
        task_.walk = true;
        task_.act = false;
        task_.waitFrames = 10 + 10 * Slot;
        path_ = {c};
        pathStep_ = 0;
        stuckFrames_ = 0;
        faceDir_ = 4;
        phase_ = Phase::Walk;
        return;
    }
    phase_ = Phase::Plan;
}

void AutoPlayer::Steer(Vector3 from, Vector3 to) {
    PlayerController* p = FindPlayer();
    if (!p) return;
    const float dx = to.x - from.x;
    const float dz = to.z - from.z;
    // One axis at a time, the one further off first, so corners are not cut into walls.
    int dir = 0;
    if (std::fabs(dx) >= std::fabs(dz)) {
        dir = dx < 0 ? 1 : 2;
    } else {
        dir = dz > 0 ? 3 : 4;
    }
    if (p->CursedByGhost) dir = dir == 1 ? 2 : dir == 2 ? 1 : dir == 3 ? 4 : 3;
    if (p->GamepadIndex >= 0) {
        input_->SetStick(dir == 1   ? Vector2{-1, 0}
                         : dir == 2 ? Vector2{1, 0}
                         : dir == 3 ? Vector2{0, 1}
                                    : Vector2{0, -1});
        return;
    }
    HoldOnly({dir == 1 ? p->KeyLeft : dir == 2 ? p->KeyRight : dir == 3 ? p->KeyUp : p->KeyDown});
}

void AutoPlayer::HoldOnly(std::initializer_list<KeyCode> keys) {
    PlayerController* p = FindPlayer();
    if (!p) return;
    for (KeyCode k : {p->KeyLeft, p->KeyRight, p->KeyUp, p->KeyDown}) {
        const bool wanted = std::find(keys.begin(), keys.end(), k) != keys.end();
        input_->SetKey(k, wanted);
    }
}

void AutoPlayer::ReleaseMoves() {
    if (!input_) return;
    if (input_->padPlugged()) input_->SetStick({0, 0});
    if (PlayerController* p = FindPlayer()) {
        for (KeyCode k : {p->KeyLeft, p->KeyRight, p->KeyUp, p->KeyDown}) input_->Release(k);
    }
}

void AutoPlayer::PressAction() {
    PlayerController* p = FindPlayer();
    if (!p) return;
    if (p->GamepadIndex >= 0) {
        input_->Tap(GamepadButton::South);
    } else {
        input_->Tap(p->KeyAction);
    }
}

// ---------------------------------------------------------------- choosing the next step

// The size of the flasks a flask box hands out (Default for the box a flask holder hands a
// placed flask back through).
ITEMSIZE AutoPlayer::HandsOut(const ObjectController& box) {
    if (box.ObjectItems.size() != 1) return ITEMSIZE::Default;
    return box.ObjectItems[0].Template.name().find("Huge") != std::string::npos ? ITEMSIZE::Large
                                                                                : ITEMSIZE::Small;
}

bool AutoPlayer::Free(int key) const {
    for (const Shunned& s : shunned_) {
        if (s.key == key && s.until >= frame_) return false;
    }
    return !Claims || !Claims->ClaimedByOther(key, Slot);
}

AutoPlayer::Task AutoPlayer::ActOn(const std::string& what, const Vector3& at, int claim) {
    Task t;
    t.what = what;
    t.target = at;
    t.claim = claim;
    t.walk = true;
    return t;
}

std::optional<AutoPlayer::Task> AutoPlayer::ToStation(const std::string& what,
                                                      ObjectController* station) {
    if (!station) return std::nullopt;
    Task t = ActOn(what, station->transform()->position(), Id(station));
    t.faces = station->gameObject();
    t.station = true;
    return t;
}

ObjectController* AutoPlayer::NearestFree(PlayerController& player,
                                          const std::vector<ObjectController*>& stations) const {
    ObjectController* best = nullptr;
    float bestDistance = 1e9f;
    const Vector3 me = player.transform()->position();
    for (ObjectController* s : stations) {
        if (!Free(Id(s))) continue;
        const float d = Distance(me, s->transform()->position());
        if (d < bestDistance) {
            best = s;
            bestDistance = d;
        }
    }
    return best;
}

// Somewhere out of the way to set the held item down: the nearest free cell that is not in
// front of a station or a customer and has no item beside it, so that nothing is walled off.
std::optional<AutoPlayer::Task> AutoPlayer::PutDown(PlayerController& player) {
    const BotCell me = BotWorld::CellOf(player.transform()->position());
    std::vector<BotCell> spots;
    for (int z = 0; z < Grid->height(); ++z) {
        for (int x = 0; x < Grid->width(); ++x) {
            const BotCell c = Grid->CellAt(x, z);
            if (!Grid->Open(c) || c == me || BesideWorkedStation(c)) continue;
            bool crowded = false;
            int open = 0;
            for (BotCell n : {BotCell{c.x - 1, c.z}, BotCell{c.x + 1, c.z}, BotCell{c.x, c.z - 1},
                              BotCell{c.x, c.z + 1}}) {
                if (Grid->Open(n)) ++open;
                if (ItemAt(n)) crowded = true;
            }
            if (crowded || open < 3 || ItemAt(c)) continue;
            bool taken = false;
            for (PlayerController* other : world_.players) {
                if (other != &player && BotWorld::CellOf(other->transform()->position()) == c) {
                    taken = true;
                }
            }
            if (!taken) spots.push_back(c);
        }
    }
    // Nearest first; a spot is taken only when the cells around it still reach one another
    // with the item lying there, so that it closes no way (nor the bot into a corner).
    BlockFloor(player, false);
    while (!spots.empty()) {
        const std::vector<BotCell> way = Grid->PathToAny(me, spots);
        if (way.size() < 2) return std::nullopt;
        const BotCell c = way.back();
        std::erase(spots, c);
        std::vector<BotCell> around;
        for (BotCell n : {BotCell{c.x - 1, c.z}, BotCell{c.x + 1, c.z}, BotCell{c.x, c.z - 1},
                          BotCell{c.x, c.z + 1}}) {
            if (Grid->Open(n) && !Grid->Blocked(n)) around.push_back(n);
        }
        Grid->Block(c);
        bool keepsWays = true;
        for (size_t i = 1; i < around.size() && keepsWays; ++i) {
            keepsWays = !Grid->Path(around[0], around[i]).empty();
        }
        BlockFloor(player, false);
        if (keepsWays) {
            return ActOn("put down", Vector3(static_cast<float>(c.x), 0, static_cast<float>(c.z)),
                         -1);
        }
    }
    return std::nullopt;
}

AutoPlayer::Needs AutoPlayer::Unmet(const ItemInfo* self) const {
    std::vector<ColorType> whole;      // potions and dusts ready to brew
    std::vector<ColorType> wholeHuge;  // huge potions
    std::vector<ColorType> primaries;  // herbs and primary dusts on their way
    auto add = [&](const ItemInfo& item) {
        if (&item == self) return;
        if (item.ItemType == ITEMTYPE::Potion && item.ItemSize != ITEMSIZE::Small) {
            wholeHuge.push_back(item.ItemColorType);
        } else if (item.ItemType == ITEMTYPE::Potion) {
            whole.push_back(item.ItemColorType);
        } else if (item.ItemType == ITEMTYPE::Dust) {
            (IsPrimaryColor(item.ItemColorType) ? primaries : whole).push_back(item.ItemColorType);
            if (IsPrimaryColor(item.ItemColorType)) whole.push_back(item.ItemColorType);
        } else if (item.ItemType == ITEMTYPE::Herb) {
            primaries.push_back(item.ItemColorType);
            whole.push_back(item.ItemColorType);
        }
    };
    for (ItemInfo* item : world_.items) add(*item);
    for (PlayerController* p : world_.players) {
        if (!p->HoldingItem) continue;
        if (auto* info = p->HoldingItem->GetComponent<ItemInfo>()) add(*info);
    }
    for (ObjectController* s : world_.stations) {
        if (s->ObjectType == OBJECTTYPE::Plant && s->IsProcessing) {
            primaries.push_back(s->ObjectColorType);
            whole.push_back(s->ObjectColorType);
        }
        const bool grinding = s->ObjectType == OBJECTTYPE::MortarAndPestle && s->IsProcessing;
        const bool inTank = s->ObjectType == OBJECTTYPE::BrewingStandDustTank && Flag(*s, 1);
        if ((grinding || inTank) && Claims && Claims->Note(Id(s)) >= 0) {
            const auto c = static_cast<ColorType>(Claims->Note(Id(s)));
            whole.push_back(c);
            if (grinding) primaries.push_back(c);
        }
    }
    // Coal on its way: lying about, carried, or burning in a furnace.
    int coal = 0;
    for (ItemInfo* item : world_.items) {
        if (item != self && item->ItemType == ITEMTYPE::Coal) ++coal;
    }
    for (PlayerController* p : world_.players) {
        auto* info = p->HoldingItem ? p->HoldingItem->GetComponent<ItemInfo>() : nullptr;
        if (info && info != self && info->ItemType == ITEMTYPE::Coal) ++coal;
    }
    for (ObjectController* s : world_.stations) {
        if (s->ObjectType == OBJECTTYPE::Furnace && s->IsProcessing) ++coal;
    }
    Needs needs;
    for (CustomerController* c : world_.waiting) {
        const ColorType wish = c->ItemWishColorType;
        if (c->WishHugeFlask) {
            if (auto it = std::find(wholeHuge.begin(), wholeHuge.end(), wish);
                it != wholeHuge.end()) {
                wholeHuge.erase(it);
                continue;
            }
        }
        // A huge flask takes two runs of the stand, each with a dust of the colour.
        for (int run = c->WishHugeFlask ? 1 : 0; run > 0; --run) {
            const ColorType brew = BrewColorOf(wish);
            if (auto it = std::find(whole.begin(), whole.end(), brew); it != whole.end()) {
                whole.erase(it);
            } else {
                needs.wishes.push_back(brew);
                for (ColorType part : PrimariesOf(wish)) needs.primaries.push_back(part);
            }
        }
        if (auto it = std::find(whole.begin(), whole.end(), wish); it != whole.end()) {
            whole.erase(it);
            if (IsPrimaryColor(wish)) {
                if (auto p = std::find(primaries.begin(), primaries.end(), wish);
                    p != primaries.end()) {
                    primaries.erase(p);
                }
            }
            continue;
        }
        // A black wish still needs coal, and a red potion (or what makes one) to darken.
        if (wish == ColorType::Black) {
            if (coal > 0) {
                --coal;
            } else {
                ++needs.coal;
            }
        }
        const ColorType brew = BrewColorOf(wish);
        if (brew != wish) {
            if (auto it = std::find(whole.begin(), whole.end(), brew); it != whole.end()) {
                whole.erase(it);
                if (auto p = std::find(primaries.begin(), primaries.end(), brew);
                    p != primaries.end()) {
                    primaries.erase(p);
                }
                continue;
            }
        }
        needs.wishes.push_back(brew);
        for (ColorType part : PrimariesOf(wish)) {
            if (auto it = std::find(primaries.begin(), primaries.end(), part);
                it != primaries.end()) {
                primaries.erase(it);
            } else {
                needs.primaries.push_back(part);
            }
        }
    }
    return needs;
}

std::optional<AutoPlayer::Task> AutoPlayer::Choose(PlayerController& player) {
    ItemInfo* held = player.HoldingItem ? player.HoldingItem->GetComponent<ItemInfo>() : nullptr;
    if (!held) {
        idleWithItem_ = 0;
        return ChooseEmptyHanded(player);
    }
    std::optional<Task> next = ChooseWithItem(player, *held);
    // Holding something with nothing to do with it for long keeps the hands from other work.
    if (next) {
        idleWithItem_ = 0;
    } else if (++idleWithItem_ > kIdleWithItemPlans) {
        idleWithItem_ = 0;
        return PutDown(player);
    }
    return next;
}

std::optional<AutoPlayer::Task> AutoPlayer::ChooseWithItem(PlayerController& player,
                                                           ItemInfo& held) {
    const auto tanks = world_.StationsOf(OBJECTTYPE::BrewingStandWaterTank);
    const auto dustTanks = world_.StationsOf(OBJECTTYPE::BrewingStandDustTank);
    const auto holders = world_.StationsOf(OBJECTTYPE::BrewingStandFlaskHolder);
    auto emptyOf = [&](const std::vector<ObjectController*>& parts, size_t flag) {
        std::vector<ObjectController*> out;
        for (ObjectController* s : parts) {
            if (!Flag(*s, flag)) out.push_back(s);
        }
        return out;
    };
    const Needs needs = Unmet(&held);
    if (held.ItemType == ITEMTYPE::BucketFull) {
        if (std::optional<Task> splash = Splash(player)) return splash;
    }

    switch (held.ItemType) {
        case ITEMTYPE::Potion: {
            const int order = OrderFor(Orders(), held.ItemColorType, held.ItemSize,
                                       [&](int key) { return Free(key); });
            if (order >= 0) {
                CustomerController* c = world_.waiting[static_cast<size_t>(order)];
                const size_t place = static_cast<size_t>(c->TargetDestinationIndex);
                const Vector3 at =
                    place < c->DestinationPoints.size() && c->DestinationPoints[place]
                        ? c->DestinationPoints[place]->position()
                        : c->transform()->position();
                Task t = ActOn("serve a customer", at, Id(c));
                t.acrossCounter = true;
                t.act = false;
                t.waitFrames = 20;
                return t;
            }
            // A potion nobody takes as it is turns white in a free colour inverter.
            if (WhiteWanted() > 0 && held.ItemColorType != ColorType::White) {
                if (ObjectController* inverter = NearestFree(player, FreeInverters())) {
                    return ToStation("whiten a potion", inverter);
                }
            }
            return ToStation("throw away a potion nobody wants",
                             NearestFree(player, world_.StationsOf(OBJECTTYPE::Trash)));
        }
        case ITEMTYPE::Dust: {
            const ColorType dust = held.ItemColorType;
            const bool wished =
                std::find(needs.wishes.begin(), needs.wishes.end(), dust) != needs.wishes.end();
            // A huge flask half done takes only dust of the colour of its first run.
            std::vector<ObjectController*> tanks;
            bool halfDone = false;
            for (ObjectController* t : emptyOf(dustTanks, 1)) {
                const std::optional<ColorType> takes = HalfDoneHugeColor(*t);
                if (takes && *takes == dust) halfDone = true;
                if (!takes || *takes == dust) tanks.push_back(t);
            }
            if (halfDone) {
                std::erase_if(tanks, [&](ObjectController* t) { return !HalfDoneHugeColor(*t); });
            }
            if (wished || halfDone) {
                if (ObjectController* tank = NearestFree(player, tanks)) {
                    if (Claims) Claims->SetNote(Id(tank), static_cast<int>(dust));
                    return ToStation("fill the dust tank", tank);
                }
                return std::nullopt;
            }
            if (ItemInfo* other = MixPartner(dust, needs)) {
                Task t = ActOn("mix dust", other->transform()->position(), Id(other));
                t.faces = other->gameObject();
                return t;
            }
            // Dust nobody needs now goes on a slime of its colour, if there is one.
            if (NPCController* slime = SlimeOf(dust)) return Attack("dust a slime", *slime);
            return PutDown(player);
        }
        case ITEMTYPE::Herb: {
            // Coal for a black wish: a herb no other wish waits for goes into a free furnace.
            const bool herbWanted = std::find(needs.primaries.begin(), needs.primaries.end(),
                                              held.ItemColorType) != needs.primaries.end();
            if (needs.coal > 0 && !herbWanted) {
                if (ObjectController* furnace = NearestFree(player, FreeFurnaces())) {
                    return ToStation("burn a herb", furnace);
                }
            }
            // A spare blue herb becomes a candy that buys a customer more patience.
            if (!herbWanted && held.ItemColorType == ColorType::Blue && CandyWanted()) {
                if (ObjectController* maker = NearestFree(player, FreeCandyMakers())) {
                    return ToStation("make a candy", maker);
                }
            }
            std::vector<ObjectController*> mortars;
            for (ObjectController* m : world_.StationsOf(OBJECTTYPE::MortarAndPestle)) {
                if (!m->IsProcessing && !world_.ProductOn(*m)) mortars.push_back(m);
            }
            ObjectController* mortar = NearestFree(player, mortars);
            if (!mortar) {
                // A mortar holds dust nobody took: set the herb down to take the dust off.
                for (ObjectController* m : world_.StationsOf(OBJECTTYPE::MortarAndPestle)) {
                    if (!m->IsProcessing && world_.ProductOn(*m)) return PutDown(player);
                }
                return std::nullopt;
            }
            if (Claims) Claims->SetNote(Id(mortar), static_cast<int>(held.ItemColorType));
            return ToStation("grind a herb", mortar);
        }
        case ITEMTYPE::Candy: {
            // A blue candy goes to the least patient customer; other candies are not given.
            if (held.ItemColorType == ColorType::Blue && !world_.waiting.empty()) {
                for (CustomerController* c : world_.waiting) {
                    if (!Free(Id(c))) continue;
                    Task t = ActOn("give a candy", c->transform()->position(), Id(c));
                    t.acrossCounter = true;
                    t.act = false;
                    t.waitFrames = 20;
                    return t;
                }
            }
            return std::nullopt;
        }
        case ITEMTYPE::Coal:
            // Coal darkens a potion nobody waits for as it is (the red one brewed for it).
            if (BlackWanted() > 0) {
                ItemInfo* best = nullptr;
                for (ItemInfo* i : world_.items) {
                    if (i->ItemType != ITEMTYPE::Potion || i->ItemColorType == ColorType::Black ||
                        !Free(Id(i)) || OrderFor(Orders(), i->ItemColorType, i->ItemSize) >= 0) {
                        continue;
                    }
                    if (!best || i->ItemColorType == ColorType::Red) best = i;
                }
                if (best) {
                    Task t = ActOn("darken a potion", best->transform()->position(), Id(best));
                    t.faces = best->gameObject();
                    return t;
                }
                return std::nullopt;
            }
            return ToStation("throw away coal",
                             NearestFree(player, world_.StationsOf(OBJECTTYPE::Trash)));
        case ITEMTYPE::BucketFull:
            if (ObjectController* job = WaterJob(player, needs)) {
                return ToStation(
                    job->ObjectType == OBJECTTYPE::Plant ? "water a plant" : "fill the water tank",
                    job);
            }
            return PutDown(player);
        case ITEMTYPE::BucketEmpty:
            if (WaterJob(player, needs)) {
                return ToStation("fill the bucket",
                                 NearestFree(player, world_.StationsOf(OBJECTTYPE::Well)));
            }
            return PutDown(player);
        case ITEMTYPE::FlaskEmpty: {
            std::vector<ObjectController*> free;
            for (ObjectController* h : emptyOf(holders, 2)) {
                if (!world_.ProductOn(*h)) free.push_back(h);
            }
            if (ObjectController* h = NearestFree(player, free)) {
                return ToStation("set a flask in the holder", h);
            }
            // The flask boxes never run out: a flask nobody needs goes into the trash.
            return ToStation("throw away a flask",
                             NearestFree(player, world_.StationsOf(OBJECTTYPE::Trash)));
        }
        default:
            return ToStation("throw something away",
                             NearestFree(player, world_.StationsOf(OBJECTTYPE::Trash)));
    }
}

std::optional<AutoPlayer::Task> AutoPlayer::ChooseEmptyHanded(PlayerController& player) {
    const Vector3 me = player.transform()->position();
    auto nearestItem = [&](auto&& wanted) -> ItemInfo* {
        ItemInfo* best = nullptr;
        float bestDistance = 1e9f;
        for (ItemInfo* item : world_.items) {
            if (!wanted(*item) || !Free(Id(item))) continue;
            const float d = Distance(me, item->transform()->position());
            if (d < bestDistance) {
                best = item;
                bestDistance = d;
            }
        }
        return best;
    };
    auto pick = [&](const std::string& what, ItemInfo* item) {
        Task t = ActOn(what, item->transform()->position(), Id(item));
        t.faces = item->gameObject();
        return t;
    };

    // An item left in front of a station (or where customers are served) is cleared away first.
    if (ItemInfo* litter = nearestItem([&](const ItemInfo& i) {
            // (a product lying on its station is not in the way)
            const BotCell at = BotWorld::CellOf(i.transform()->position());
            return Grid->Open(at) && BesideWorkedStation(at);
        })) {
        return pick("clear the way", litter);
    }

    // A potion a waiting customer wishes for.
    if (ItemInfo* potion = nearestItem([&](const ItemInfo& i) {
            return i.ItemType == ITEMTYPE::Potion &&
                   OrderFor(Orders(), i.ItemColorType, i.ItemSize) >= 0;
        })) {
        return pick("take a potion", potion);
    }

    // Customers running out of patience: a blue candy for them, or a spare blue herb to make one.
    if (CandyWanted()) {
        if (ItemInfo* candy = nearestItem([](const ItemInfo& i) {
                return i.ItemType == ITEMTYPE::Candy && i.ItemColorType == ColorType::Blue;
            })) {
            return pick("take a candy", candy);
        }
        if (!FreeCandyMakers().empty()) {
            // (spare: no wish waits for it, counted as the bot will count it once held)
            if (ItemInfo* herb = nearestItem([&](const ItemInfo& i) {
                    if (i.ItemType != ITEMTYPE::Herb || i.ItemColorType != ColorType::Blue) {
                        return false;
                    }
                    const Needs without = Unmet(&i);
                    return std::find(without.primaries.begin(), without.primaries.end(),
                                     ColorType::Blue) == without.primaries.end();
                })) {
                return pick("take a herb for a candy", herb);
            }
        }
    }

    // White wishes: a potion nobody takes as it is (the yellow one brewed for it) goes to a
    // free colour inverter.
    if (WhiteWanted() > 0 && !FreeInverters().empty()) {
        ItemInfo* best = nullptr;
        for (ItemInfo* i : world_.items) {
            if (i->ItemType != ITEMTYPE::Potion || i->ItemColorType == ColorType::White ||
                !Free(Id(i)) || OrderFor(Orders(), i->ItemColorType, i->ItemSize) >= 0 ||
                (BlackWanted() > 0 && i->ItemColorType == BrewColorOf(ColorType::Black))) {
                continue;
            }
            if (!best || i->ItemColorType == BrewColorOf(ColorType::White)) best = i;
        }
        if (best) return pick("take a potion to whiten", best);
    }

    // A potion nobody takes keeps its stand from brewing: it goes (unless coal is to darken it
    // for a black wish) when some wish waits for the stand.
    const Needs needs = Unmet();
    if (!needs.wishes.empty()) {
        for (ObjectController* h : world_.StationsOf(OBJECTTYPE::BrewingStandFlaskHolder)) {
            ItemInfo* p = world_.ProductOn(*h);
            if (!p || p->ItemType != ITEMTYPE::Potion || !Free(Id(p)) ||
                OrderFor(Orders(), p->ItemColorType, p->ItemSize) >= 0) {
                continue;
            }
            if (BlackWanted() > 0 && p->ItemColorType == BrewColorOf(ColorType::Black)) continue;
            if (WhiteWanted() > 0) continue;  // taken to the colour inverter instead
            return pick("clear the holder", p);
        }
    }

    // Black wishes: coal to take to a potion, or a herb to burn into coal.
    if (BlackWanted() > 0) {
        if (ItemInfo* coal =
                nearestItem([](const ItemInfo& i) { return i.ItemType == ITEMTYPE::Coal; })) {
            return pick("take coal", coal);
        }
    }
    if (needs.coal > 0 && !FreeFurnaces().empty()) {
        if (ItemInfo* herb = nearestItem([&](const ItemInfo& i) {
                return i.ItemType == ITEMTYPE::Herb &&
                       std::find(needs.primaries.begin(), needs.primaries.end(), i.ItemColorType) ==
                           needs.primaries.end();
            })) {
            return pick("take a herb to burn", herb);
        }
    }

    const auto dustTanks = world_.StationsOf(OBJECTTYPE::BrewingStandDustTank);
    const auto holders = world_.StationsOf(OBJECTTYPE::BrewingStandFlaskHolder);
    const auto tanks = world_.StationsOf(OBJECTTYPE::BrewingStandWaterTank);
    const bool dustTankFree = std::any_of(dustTanks.begin(), dustTanks.end(),
                                          [&](auto* s) { return !Flag(*s, 1) && Free(Id(s)); });
    if (ItemInfo* dust = nearestItem([&](const ItemInfo& i) {
            if (i.ItemType != ITEMTYPE::Dust) return false;
            const Needs without = Unmet(&i);
            const bool wished = std::find(without.wishes.begin(), without.wishes.end(),
                                          i.ItemColorType) != without.wishes.end();
            return (wished && dustTankFree) || MixPartner(i.ItemColorType, without, &i);
        })) {
        return pick("take dust", dust);
    }
    // Dust left on a mortar that a herb waits for.
    const bool herbWaiting = std::any_of(world_.items.begin(), world_.items.end(),
                                         [](auto* i) { return i->ItemType == ITEMTYPE::Herb; });
    if (herbWaiting) {
        for (ObjectController* m : world_.StationsOf(OBJECTTYPE::MortarAndPestle)) {
            ItemInfo* product = world_.ProductOn(*m);
            if (product && product->ItemType == ITEMTYPE::Dust && Free(Id(product))) {
                return pick("clear the mortar", product);
            }
        }
    }
    const bool mortarFree =
        std::any_of(world_.stations.begin(), world_.stations.end(), [&](ObjectController* s) {
            return s->ObjectType == OBJECTTYPE::MortarAndPestle && !s->IsProcessing &&
                   !world_.ProductOn(*s) && Free(Id(s));
        });
    if (mortarFree) {
        if (ItemInfo* herb = nearestItem([](const ItemInfo& i) {
                return i.ItemType == ITEMTYPE::Herb && IsPrimaryColor(i.ItemColorType);
            })) {
            return pick("take a herb", herb);
        }
    }
    // A flask for an empty holder.
    for (ObjectController* h : holders) {
        if (Flag(*h, 2) || h->IsProcessing || world_.ProductOn(*h) || !Free(Id(h))) continue;
        const bool someoneCarriesAFlask =
            std::any_of(world_.players.begin(), world_.players.end(), [](PlayerController* p) {
                auto* info = p->HoldingItem ? p->HoldingItem->GetComponent<ItemInfo>() : nullptr;
                return info && info->ItemType == ITEMTYPE::FlaskEmpty;
            });
        if (someoneCarriesAFlask) break;
        // A huge flask when a huge wish waits that nothing in the making answers.
        const ITEMSIZE size = HugeWanted() ? ITEMSIZE::Large : ITEMSIZE::Small;
        std::vector<ObjectController*> boxes;
        for (ObjectController* b : world_.StationsOf(OBJECTTYPE::FlaskBox)) {
            if (HandsOut(*b) == size) boxes.push_back(b);
        }
        if (boxes.empty() && size == ITEMSIZE::Large) {
            for (ObjectController* b : world_.StationsOf(OBJECTTYPE::FlaskBox)) {
                if (HandsOut(*b) == ITEMSIZE::Small) boxes.push_back(b);
            }
        }
        if (ObjectController* box = NearestFree(player, boxes)) {
            Task t =
                ToStation(size == ITEMSIZE::Large ? "fetch a huge flask" : "fetch a flask", box)
                    .value();
            t.claim = Id(h);
            return t;
        }
    }
    // Water for the stand or for a plant of a colour somebody waits for.
    if (WaterJob(player, needs)) {
        if (ItemInfo* bucket = nearestItem([](const ItemInfo& i) {
                return i.ItemType == ITEMTYPE::BucketEmpty || i.ItemType == ITEMTYPE::BucketFull;
            })) {
            return pick("take a bucket", bucket);
        }
    }
    return std::nullopt;
}

// A huge wish waits that no huge potion and no huge flask in a holder answers.
bool AutoPlayer::HugeWanted() const {
    int wanted = 0;
    for (CustomerController* c : world_.waiting) {
        if (c->WishHugeFlask) ++wanted;
    }
    for (ItemInfo* i : world_.items) {
        if (i->ItemType == ITEMTYPE::Potion && i->ItemSize != ITEMSIZE::Small) --wanted;
    }
    for (PlayerController* p : world_.players) {
        auto* info = p->HoldingItem ? p->HoldingItem->GetComponent<ItemInfo>() : nullptr;
        if (info && info->ItemSize != ITEMSIZE::Small &&
            (info->ItemType == ITEMTYPE::Potion || info->ItemType == ITEMTYPE::FlaskEmpty)) {
            --wanted;
        }
    }
    for (ObjectController* h : world_.StationsOf(OBJECTTYPE::BrewingStandFlaskHolder)) {
        if (Flag(*h, 2) && !h->ObjectInts.empty() && h->ObjectInts[0] == 1) --wanted;
    }
    return wanted > 0;
}

// The colour a dust tank's stand waits for when its flask holder holds a huge flask after
// the first of its two runs; none otherwise.
std::optional<ColorType> AutoPlayer::HalfDoneHugeColor(const ObjectController& tank) const {
    const Vector3 at = tank.transform()->position();
    for (ObjectController* h : world_.StationsOf(OBJECTTYPE::BrewingStandFlaskHolder)) {
        if (Distance(at, h->transform()->position()) > 1.5f) continue;
        if (Flag(*h, 2) && !h->ObjectInts.empty() && h->ObjectInts[0] == 1 && h->ProgressSlider &&
            h->ProgressSlider->value() > 0.0f && !h->IsProcessing) {
            return h->ObjectColorType;
        }
    }
    return std::nullopt;
}

std::vector<ObjectController*> AutoPlayer::FreeCandyMakers() const {
    std::vector<ObjectController*> out;
    for (ObjectController* f : world_.StationsOf(OBJECTTYPE::CandyMaker)) {
        if (!f->IsProcessing && !world_.ProductOn(*f)) out.push_back(f);
    }
    return out;
}

// Customers close to leaving that no blue candy (lying, carried or being made) is meant for.
bool AutoPlayer::CandyWanted() const {
    int wanted = 0;
    for (CustomerController* c : world_.waiting) {
        if (BotWorld::PatienceLeft(*c) * 10 < kCandyPatience * c->PatienceTime()) ++wanted;
    }
    if (wanted == 0) return false;
    for (ItemInfo* i : world_.items) {
        if (i->ItemType == ITEMTYPE::Candy && i->ItemColorType == ColorType::Blue) --wanted;
    }
    for (PlayerController* p : world_.players) {
        auto* info = p->HoldingItem ? p->HoldingItem->GetComponent<ItemInfo>() : nullptr;
        if (info && info->ItemColorType == ColorType::Blue &&
            (info->ItemType == ITEMTYPE::Candy || info->ItemType == ITEMTYPE::Herb)) {
            --wanted;
        }
    }
    for (ObjectController* f : world_.StationsOf(OBJECTTYPE::CandyMaker)) {
        if (f->IsProcessing) --wanted;
    }
    return wanted > 0;
}

std::vector<ObjectController*> AutoPlayer::FreeInverters() const {
    std::vector<ObjectController*> out;
    for (ObjectController* f : world_.StationsOf(OBJECTTYPE::ColorInverter)) {
        if (!f->IsProcessing && !world_.ProductOn(*f)) out.push_back(f);
    }
    return out;
}

// White wishes that no white potion (lying, carried or in an inverter) answers yet.
int AutoPlayer::WhiteWanted() const {
    int wanted = 0;
    for (CustomerController* c : world_.waiting) {
        if (c->ItemWishColorType == ColorType::White) ++wanted;
    }
    for (ItemInfo* i : world_.items) {
        if (i->ItemType == ITEMTYPE::Potion && i->ItemColorType == ColorType::White) --wanted;
    }
    for (PlayerController* p : world_.players) {
        auto* info = p->HoldingItem ? p->HoldingItem->GetComponent<ItemInfo>() : nullptr;
        if (info && info->ItemType == ITEMTYPE::Potion && info->ItemColorType == ColorType::White) {
            --wanted;
        }
    }
    for (ObjectController* f : world_.StationsOf(OBJECTTYPE::ColorInverter)) {
        if (f->IsProcessing) --wanted;
    }
    return wanted;
}

std::vector<ObjectController*> AutoPlayer::FreeFurnaces() const {
    std::vector<ObjectController*> out;
    for (ObjectController* f : world_.StationsOf(OBJECTTYPE::Furnace)) {
        if (!f->IsProcessing && !world_.ProductOn(*f)) out.push_back(f);
    }
    return out;
}

// Black wishes that no black potion on the floor answers yet.
int AutoPlayer::BlackWanted() const {
    int wanted = 0;
    for (CustomerController* c : world_.waiting) {
        if (c->ItemWishColorType == ColorType::Black) ++wanted;
    }
    for (ItemInfo* i : world_.items) {
        if (i->ItemType == ITEMTYPE::Potion && i->ItemColorType == ColorType::Black) --wanted;
    }
    for (PlayerController* p : world_.players) {
        auto* info = p->HoldingItem ? p->HoldingItem->GetComponent<ItemInfo>() : nullptr;
        if (info && info->ItemType == ITEMTYPE::Potion && info->ItemColorType == ColorType::Black) {
            --wanted;
        }
    }
    return wanted;
}

std::vector<BotOrder> AutoPlayer::Orders() const {
    std::vector<BotOrder> orders;
    for (CustomerController* c : world_.waiting) {
        orders.push_back(
            {Id(c), c->ItemWishColorType, c->WishHugeFlask, BotWorld::PatienceLeft(*c)});
    }
    return orders;
}

bool AutoPlayer::Fightable(const NPCController& enemy) {
    if (!enemy.isActiveAndEnabled()) return false;
    // A thief leaving with loot can still be chased; otherwise a leaving enemy is left alone.
    if (enemy.Type == NPCType::Thief) return enemy.HoldingItem || !enemy.IsDespawning();
    return !enemy.IsDespawning() && (enemy.Type != NPCType::Slime || enemy.IsSpawnedSuccessfully());
}

AutoPlayer::Task AutoPlayer::Attack(const std::string& what, NPCController& enemy) {
    Task t = ActOn(what, enemy.CharacterObject()->transform()->position(), Id(&enemy));
    t.enemy = Id(&enemy);
    t.faces = enemy.CharacterObject();
    chase_ = &enemy;
    return t;
}

// A thief close by (or one running off with loot) is splashed with the bucket of water the
// bot carries.
std::optional<AutoPlayer::Task> AutoPlayer::Splash(PlayerController& player) {
    const Vector3 me = player.transform()->position();
    NPCController* best = nullptr;
    float bestDistance = 1e9f;
    for (NPCController* e : world_.enemies) {
        if (e->Type != NPCType::Thief || !Fightable(*e) || !Free(Id(e))) continue;
        const Vector3 at = e->CharacterObject()->transform()->position();
        if (Grid->Part(BotWorld::CellOf(at)) != Grid->Part(BotWorld::CellOf(me))) continue;
        const float d = Distance(me, at);
        if (d > (e->HoldingItem ? kChaseLootRange : kChaseRange)) continue;
        if (d < bestDistance) {
            best = e;
            bestDistance = d;
        }
    }
    if (!best) return std::nullopt;
    return Attack("splash a thief", *best);
}

// The slime whose colour is the dust's, as the slime looks: the nearest of its possible tints.
NPCController* AutoPlayer::SlimeOf(ColorType dust) const {
    static constexpr ColorType kTints[] = {ColorType::Yellow, ColorType::Blue,  ColorType::Red,
                                           ColorType::Orange, ColorType::Green, ColorType::Purple};
    for (NPCController* e : world_.enemies) {
        if (e->Type != NPCType::Slime || !Fightable(*e) || !Free(Id(e)) || !e->CharacterSprite) {
            continue;
        }
        const Color have = e->CharacterSprite->color;
        int nearest = -1;
        float nearestDistance = 1e9f;
        for (size_t i = 0; i < e->RandomSpriteColors.size() && i < std::size(kTints); ++i) {
            const Color c = e->RandomSpriteColors[i];
            const float d = (c.r - have.r) * (c.r - have.r) + (c.g - have.g) * (c.g - have.g) +
                            (c.b - have.b) * (c.b - have.b);
            if (d < nearestDistance) {
                nearest = static_cast<int>(i);
                nearestDistance = d;
            }
        }
        if (nearest >= 0 && kTints[nearest] == dust) return e;
    }
    return nullptr;
}

ObjectController* AutoPlayer::WaterJob(PlayerController& player, const Needs& needs) const {
    std::vector<ObjectController*> tanks;
    for (ObjectController* t : world_.StationsOf(OBJECTTYPE::BrewingStandWaterTank)) {
        if (!Flag(*t, 0)) tanks.push_back(t);
    }
    if (ObjectController* t = NearestFree(player, tanks)) return t;
    for (ColorType wish : needs.primaries) {
        std::vector<ObjectController*> plants;
        for (ObjectController* p : world_.StationsOf(OBJECTTYPE::Plant)) {
            if (p->ObjectColorType == wish && !p->IsProcessing && !world_.ProductOn(*p)) {
                plants.push_back(p);
            }
        }
        if (ObjectController* p = NearestFree(player, plants)) return p;
    }
    return nullptr;
}

ItemInfo* AutoPlayer::MixPartner(ColorType dust, const Needs& needs, const ItemInfo* self) const {
    if (!IsPrimaryColor(dust)) return nullptr;
    for (ColorType wish : needs.wishes) {
        const std::vector<ColorType> parts = PrimariesOf(wish);
        if (parts.size() != 2 || (parts[0] != dust && parts[1] != dust)) continue;
        const ColorType other = parts[0] == dust ? parts[1] : parts[0];
        for (ItemInfo* item : world_.items) {
            if (item != self && item->ItemType == ITEMTYPE::Dust && item->ItemColorType == other &&
                Free(Id(item))) {
                return item;
            }
        }
    }
    return nullptr;
}
