/*
 * Runs a table of inputs against player 1 and compares the walk that comes out: distance per
 * physics step, facing, the active item trigger and whether the player counts as moving. Each
 * MoveCase row becomes its own test and goes through Run. Run writes the skin and skill settings,
 * creates the players, scripts keys or a gamepad for frame 2, and measures the ten steps after it.
 * Nothing is released, so the input stays the same throughout the measurement.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "tests/game/shopfloor/PlayerTestFixture.h"

using namespace engine;

namespace {

// One step of the base speed: 0.1 x 60 x 0.02 s.
constexpr float kT = 0.12f;
constexpr int kSteps = 10;

enum class Facing { Right, Left };
enum class Trigger { Side, Up, Down };

// The rows below fill this aggregate by position, so a new field in the middle would shift the
// values after it; only a trailing default such as moving can be left out of a row.
struct MoveCase {
    std::string name;
    std::vector<KeyCode> keys;           // held by a keyboard player (preset 0)
    std::optional<Vector2> stick, dpad;  // a gamepad player (preset 4) instead
    bool cursed = false;
    int skin = 0;
    bool skills = true;
    float skill7 = 0;
    Vector3 perStep;  // expected displacement per step
    Facing facing;
    Trigger trigger;
    bool moving = true;
};

class PlayerMovement : public PlayerTest {
protected:
    void Run(const MoveCase& c) {
        // Settings and the skill record come before MakePlayers, because that call creates the
        // players and already runs their first frame.
        GameSettings::PlayerCharacterSkins[0] = c.skin;
        GameSettings::EnableUsingSkills = c.skills;
        SaveFileManager::SetFloatAtIndex(c.skill7, SAVECONSTS::SHOP_SKILL_7);
        const bool pad = c.stick || c.dpad;
        MakePlayers({true, false, false, false}, {pad ? 4 : 0, 1, 2, 3});
        if (pad) {
            const int p = in.PlugPad(2);
            if (c.stick) in.MoveStick(2, p, *c.stick);
            if (c.dpad) in.SetDpad(2, p, *c.dpad);
        }
        for (KeyCode k : c.keys) in.PressKey(2, k);
        if (c.cursed) P(0).CursePlayer();
        Step();  // frame 2: the input arrives; the step ran before Update saw it? no: FrameStart
        // Taken after frame 2, so whatever that frame does with the new input is left out and
        // exactly ten steps with the input held remain. The right key gives 10 x 0.12 = 1.2 units.
        const Vector3 start = Pos(0);
        Step(kSteps);
        const Vector3 moved = Pos(0) - start;
        EXPECT_NEAR(moved.x, c.perStep.x * kSteps, 1e-3f);
        EXPECT_NEAR(moved.z, c.perStep.z * kSteps, 1e-3f);
        EXPECT_EQ(P(0).PlayerCharacter->transform()->localScale().x,
                  c.facing == Facing::Right ? 1 : -1);
        EXPECT_EQ(P(0).PlayerItemTriggerSide->gameObject()->activeSelf(),
                  c.trigger == Trigger::Side);
        EXPECT_EQ(P(0).PlayerItemTriggerUp->gameObject()->activeSelf(), c.trigger == Trigger::Up);
        EXPECT_EQ(P(0).PlayerItemTriggerDown->gameObject()->activeSelf(),
                  c.trigger == Trigger::Down);
        EXPECT_EQ(P(0).IsMoving(), c.moving);
    }
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MoveCase. A failing row is then shown by its name instead of its raw bytes.
void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.name;
}

// Walking diagonally uses 0.71 per axis: 0.0852 a step, 0.852 after ten. The exact 1/sqrt(2) would
// give about 0.8485, which the 0.001 tolerance tells apart.
const float d = 0.71f * kT;

// A stick sets the pace by its deflection (0.9 gives 0.108 a step), while {0.3, 0.3} moves
// nothing. The two rows without movement expect the character facing right with the down trigger
// active. Skin 7 walks at 1.3 times the pace with skills on at level 5 and at 1.33 times with
// skills off; over ten steps that is 1.56 against 1.596, well outside the tolerance.
const std::vector<MoveCase> kCases = {
    {"right key",
     {KeyCode::D},
     {},
     {},
     false,
     0,
     true,
     0,
     {kT, 0, 0},
     Facing::Right,
     Trigger::Side},
    {"left key", {KeyCode::A}, {}, {}, false, 0, true, 0, {-kT, 0, 0}, Facing::Left, Trigger::Side},
    {"down key",
     {KeyCode::S},
     {},
     {},
     false,
     0,
     true,
     0,
     {0, 0, -kT},
     Facing::Right,
     Trigger::Down},
    // Left then up are handled in that order: the up trigger ends active, the face stays left.
    {"left and up",
     {KeyCode::A, KeyCode::W},
     {},
     {},
     false,
     0,
     true,
     0,
     {-d, 0, d},
     Facing::Left,
     Trigger::Up},
    {"right and down",
     {KeyCode::D, KeyCode::S},
     {},
     {},
     false,
     0,
     true,
     0,
     {d, 0, -d},
     Facing::Right,
     Trigger::Down},
    // Opposite keys cancel out but still count as diagonal with up.
    {"left right up",
     {KeyCode::A, KeyCode::D, KeyCode::W},
     {},
     {},
     false,
     0,
     true,
     0,
     {0, 0, d},
     Facing::Right,
     Trigger::Up},
    {"cursed right walks left",
     {KeyCode::D},
     {},
     {},
     true,
     0,
     true,
     0,
     {-kT, 0, 0},
     Facing::Left,
     Trigger::Side},
    {"cursed up walks down",
     {KeyCode::W},
     {},
     {},
     true,
     0,
     true,
     0,
     {0, 0, -kT},
     Facing::Right,
     Trigger::Down},
    {"another player's keys",
     {KeyCode::RightArrow},
     {},
     {},
     false,
     0,
     true,
     0,
     {0, 0, 0},
     Facing::Right,
     Trigger::Down,
     false},
    {"stick",
     {},
     Vector2{0.9f, 0},
     {},
     false,
     0,
     true,
     0,
     {0.9f * kT, 0, 0},
     Facing::Right,
     Trigger::Side},
    {"stick up left",
     {},
     Vector2{-0.5f, 0.8f},
     {},
     false,
     0,
     true,
     0,
     {-0.5f * kT, 0, 0.8f * kT},
     Facing::Left,
     Trigger::Up},
    {"d-pad beats a weak stick",
     {},
     Vector2{0.2f, 0.2f},
     Vector2{1, 0},
     false,
     0,
     true,
     0,
     {kT, 0, 0},
     Facing::Right,
     Trigger::Side},
    {"stick inside the dead zone",
     {},
     Vector2{0.3f, 0.3f},
     {},
     false,
     0,
     true,
     0,
     {0, 0, 0},
     Facing::Right,
     Trigger::Down,
     false},
    {"cursed stick",
     {},
     Vector2{0.9f, 0},
     {},
     true,
     0,
     true,
     0,
     {-0.9f * kT, 0, 0},
     Facing::Left,
     Trigger::Side},
    {"runner, skills on, level 5",
     {KeyCode::D},
     {},
     {},
     false,
     7,
     true,
     5,
     {1.3f * kT, 0, 0},
     Facing::Right,
     Trigger::Side},
    {"runner, skills off",
     {KeyCode::D},
     {},
     {},
     false,
     7,
     false,
     5,
     {1.33f * kT, 0, 0},
     Facing::Right,
     Trigger::Side},
    {"other skin, level 5",
     {KeyCode::D},
     {},
     {},
     false,
     6,
     true,
     5,
     {kT, 0, 0},
     Facing::Right,
     Trigger::Side},
};

class PlayerMovementCases : public PlayerMovement,
                            public ::testing::WithParamInterface<MoveCase> {};

TEST_P(PlayerMovementCases, InputGivesDisplacementFacingAndTrigger) {
    Run(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Table, PlayerMovementCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<MoveCase>& info) {
                             // Test names may hold only letters, digits and underscores, and must
                             // be unique: "cursed stick" becomes cursed_stick, and two rows that
                             // differ only in punctuation would clash. The cast is needed because
                             // std::isalnum is undefined for negative char values.
                             std::string n;
                             for (char ch : info.param.name)
                                 n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return n;
                         });

}  // namespace
