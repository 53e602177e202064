/*
 * Plays short scripted scenes with one to four players: a shared keyboard, lost and replugged
 * gamepads, the action button, the camera, markers, the walking animation, the touch stick and the
 * curse. Input is booked ahead by frame number, and Step then runs the engine past those frames.
 * MakePlayers uses up frame 1, so the Step counts and the booked numbers have to be changed
 * together. A direction held from frame a and let go at frame b gives b - a steps of 0.12 units,
 * which is where the expected positions come from.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/TouchJoystick.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/input/PadLossWatcher.h"
#include "game/input/PlayerInputManager.h"
#include "game/menus/LocaLanguages.h"
#include "game/menus/LocaManager.h"
#include "game/round/CameraController.h"
#include "game/shopfloor/DontGoThroughThings.h"
#include "game/shopfloor/FloorLayers.h"
#include "game/shopfloor/ItemInfo.h"
#include "tests/game/shopfloor/PlayerTestFixture.h"

using namespace engine;

namespace {

using PlayerScene = PlayerTest;

// An item built by hand with the item tag and layer. Its box reaches 0.3 to each side, so at {-1,
// 0, 3} it covers x from -1.3 to -0.7.
ItemInfo* Herb(Vector3 at) {
    GameObject* go = GameObject::Create("Herb");
    go->tag = "Item";
    go->layer = FloorLayers::Item;
    go->transform()->set_position(at);
    go->AddComponent<Rigidbody>()->isKinematic = true;
    go->AddComponent<BoxCollider>()->size = {0.6f, 0.6f, 0.6f};
    auto* info = go->AddComponent<ItemInfo>();
    info->ItemType = ITEMTYPE::Herb;
    return info;
}

TEST_F(PlayerScene, TwoPlayersShareOneKeyboardEachOnItsOwnKeys) {
    MakePlayers({true, true, false, false}, {0, 1, 2, 3});
    P(0).GetComponent<Rigidbody>()->set_position({0, 0, 0});
    P(1).GetComponent<Rigidbody>()->set_position({0, 0, 3});
    ItemInfo* herb = Herb({-1, 0, 3});
    Step();
    // Player 1 walks right while player 2 walks left to the herb and picks it up.
    in.PressKey(3, KeyCode::D).ReleaseKey(13, KeyCode::D);
    // Player 2 walks in frames 3 and 4 only and stops at x = -0.24, short of the herb, whose near
    // side is at -0.7. The walk also turns it left, so its side trigger points at the herb when
    // Return comes at frame 8.
    in.PressKey(3, KeyCode::LeftArrow).ReleaseKey(5, KeyCode::LeftArrow);
    in.TapKey(8, KeyCode::Return);
    in.TapKey(9, KeyCode::E);  // player 1 faces empty floor: nothing to pick up
    Step(14);
    EXPECT_NEAR(Pos(0).x, 10 * 0.12f, 1e-3f);
    EXPECT_NEAR(Pos(1).x, -2 * 0.12f, 1e-3f);
    EXPECT_NEAR(Pos(0).z, 0, 1e-4f);
    EXPECT_EQ(P(1).HoldingItem.get(), herb->gameObject());
    EXPECT_EQ(P(0).HoldingItem.get(), nullptr);
    // Both stand still once the keys are up (no drift from the swept moves).
    const Vector3 rest = Pos(0);
    Step(10);
    EXPECT_EQ(Pos(0), rest);
}

TEST_F(PlayerScene, EachPlayerKeepsItsPadAcrossUnplugAndReplug) {
    Application::set_systemLanguage(SystemLanguage::English);
    CreateLocaManager()->ReadLocaContent();  // the message is told in the player's language
    MakePlayers({true, true, false, false}, {4, 5, 2, 3});
    auto* watcher = FindObjectOfType<PadLossWatcher>();
    ASSERT_NE(watcher, nullptr);
    watcher->set_enabled(false);  // first the binding alone: play goes on without pad A
    const int a = in.PlugPad(2, "Pad A");
    const int b = in.PlugPad(2, "Pad B");
    Step(2);  // both players have read their pads once
    P(0).GetComponent<Rigidbody>()->set_position({0, 0, 0});
    P(1).GetComponent<Rigidbody>()->set_position({0, 0, 3});
    Step();
    in.UnplugPad(6, a);
    // Deflected for frames 7 to 11, five steps or 0.6 units. Pad B is the only one plugged in by
    // then, which is when a player bound by list position would pick up the wrong pad.
    in.MoveStick(7, b, {1, 0}).MoveStick(12, b, {0, 0});
    Step(10);  // to frame 14
    EXPECT_NEAR(Pos(1).x, 5 * 0.12f, 1e-3f) << "player 2 moves with its own pad B";
    EXPECT_NEAR(Pos(0).x, 0, 1e-4f) << "player 1 does not get pad B, now first in the list";
    // Passing the number a brings the same pad back, whereas the calls without a number return one
    // for a pad that is new.
    in.PlugPad(16, a, "Pad A");
    in.MoveStick(18, a, {-1, 0}).MoveStick(23, a, {0, 0});
    Step(12);  // to frame 26
    EXPECT_NEAR(Pos(0).x, -5 * 0.12f, 1e-3f) << "pad A is player 1's again";
    EXPECT_NEAR(Pos(1).x, 5 * 0.12f, 1e-3f);

    // With the watcher on, losing a pad mid-day stops the day and says whose pad it was.
    watcher->set_enabled(true);
    in.UnplugPad(28, b);
    Step(3);  // to frame 29
    EXPECT_TRUE(watcher->Holding());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    ASSERT_TRUE(watcher->MessageText);
    EXPECT_EQ(watcher->MessageText->text,
              "Player 2 lost its gamepad.\nPlug it in again, or press a button on another "
              "gamepad to take over.");
    EXPECT_EQ(log.Count("Player 2 lost its gamepad."), 1) << "logged once";
    const Vector3 frozen = Pos(0);
    in.MoveStick(30, a, {1, 0});
    Step(5);
    EXPECT_EQ(Pos(0), frozen) << "nobody moves while the day stands still";
    // Time scale 0 stops the walk, yet frames go on running, so the watcher can still notice pad B
    // coming back at frame 36.
    in.PlugPad(36, b, "Pad B");
    Step(3);
    EXPECT_FALSE(watcher->Holding());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(watcher->MessagePanel->activeSelf());
}

TEST_F(PlayerScene, AnotherPadTakesOverALostPlayerWithAPress) {
    MakePlayers({true, false, false, false}, {4, 1, 2, 3});
    const int a = in.PlugPad(2, "Pad A");
    Step(2);
    in.UnplugPad(5, a);
    // Plugging in pad C at frame 7 is not enough by itself: at frame 9 the day is still held.
    // Neither is the E key at frame 10; the South press at frame 12 is what ends it, as seen at
    // frame 14.
    const int c = in.PlugPad(7, "Pad C");
    Step(6);
    auto* watcher = FindObjectOfType<PadLossWatcher>();
    EXPECT_TRUE(watcher->Holding());
    in.TapKey(10, KeyCode::E);  // keys do not take a pad player over
    in.PressButton(12, c, GamepadButton::South).ReleaseButton(13, c, GamepadButton::South);
    Step(2);  // to frame 11
    EXPECT_TRUE(watcher->Holding());
    Step(3);
    EXPECT_FALSE(watcher->Holding());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    P(0).GetComponent<Rigidbody>()->set_position({0, 0, 0});
    in.MoveStick(17, c, {0, 1}).MoveStick(22, c, {0, 0});
    Step(8);
    EXPECT_NEAR(Pos(0).z, 5 * 0.12f, 1e-3f) << "pad C plays player 1 now";
}

TEST_F(PlayerScene, OneActionPerFullPressOfTheSouthButton) {
    MakePlayers({true, false, false, false}, {4, 1, 2, 3});
    MakeFreeGround();
    const int a = in.PlugPad(2, "Pad A");
    P(0).GetComponent<Rigidbody>()->set_position({0, 0, 0});
    ItemInfo* herb = Herb({0, 0, -0.8f});  // under the down trigger
    // Frame 5 acts (picks up). Released at 6 and pressed again at 7, 0.04 s after that action:
    // the cool-down swallows the press, and holding on does nothing either.
    in.PressButton(5, a, GamepadButton::South).ReleaseButton(6, a, GamepadButton::South);
    in.PressButton(7, a, GamepadButton::South).ReleaseButton(20, a, GamepadButton::South);
    Step(5);  // to frame 6
    ASSERT_EQ(P(0).HoldingItem.get(), herb->gameObject());
    Step(14);
    EXPECT_EQ(P(0).HoldingItem.get(), herb->gameObject()) << "no second action";
    // A full press later acts once (puts the herb down), however long it is held.
    in.PressButton(22, a, GamepadButton::South).ReleaseButton(40, a, GamepadButton::South);
    Step(3);
    EXPECT_EQ(P(0).HoldingItem.get(), nullptr);
    // The button stays down until frame 40 and the herb lies within reach again, so an action
    // repeated while holding would pick it back up and show here.
    Step(20);
    EXPECT_EQ(P(0).HoldingItem.get(), nullptr);
}

TEST_F(PlayerScene, FourPlayersWalkAndTheCameraFollowsTheirMidpoint) {
    GameSettings::PlayersEnabled = {true, true, true, true};
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    camGo->transform()->set_position({0, 10, 0});
    auto* cam = camGo->AddComponent<Camera>();
    // MakePlayers cannot pass a camera on to AddPlayers, so its steps are repeated here. Player i
    // gets preset i; the cast relies on the four PRESET_CONTROL values following one another.
    for (int i = 0; i < 4; ++i) {
        SaveFileManager::SetIntAtIndex(
            i, static_cast<SAVECONSTS>(static_cast<int>(SAVECONSTS::PRESET_CONTROL_PLAYER_1) + i));
    }
    scene = AddPlayers(cam);
    Step();
    // Each starts two units from the middle and walks further out, so nobody gets in another's
    // way. The keys go down at frame 3 and stay down; frame 12 is the last one run, giving ten
    // steps.
    const Vector3 start[4] = {{-2, 0, 0}, {2, 0, 0}, {0, 0, 2}, {0, 0, -2}};
    for (int i = 0; i < 4; ++i) P(i).GetComponent<Rigidbody>()->set_position(start[i]);
    in.PressKey(3, KeyCode::A)
        .PressKey(3, KeyCode::RightArrow)
        .PressKey(3, KeyCode::I)
        .PressKey(3, KeyCode::Keypad2);
    Step(11);
    EXPECT_NEAR(Pos(0).x, -2 - 10 * 0.12f, 1e-3f);
    EXPECT_NEAR(Pos(1).x, 2 + 10 * 0.12f, 1e-3f);
    EXPECT_NEAR(Pos(2).z, 2 + 10 * 0.12f, 1e-3f);
    EXPECT_NEAR(Pos(3).z, -2 - 10 * 0.12f, 1e-3f);
    Vector3 mid;
    for (int i = 0; i < 4; ++i) mid = mid + Pos(i) * 0.25f;
    EXPECT_NEAR(camGo->transform()->position().x, mid.x, 1e-4f);
    EXPECT_NEAR(camGo->transform()->position().z, mid.z, 1e-4f);
    EXPECT_EQ(camGo->transform()->position().y, 10.0f) << "the height never changes";
    // Every marker in its own colour, player 1 by its index though its object is "Player".
    EXPECT_EQ(P(0).gameObject()->name, "Player");
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(P(i).PlayerIndicator->color, PlayerColor(i));
        auto* target = P(i).TriggerIndicator->GetComponent<SpriteRenderer>();
        EXPECT_EQ(target->color, PlayerColor(i));
    }
}

TEST_F(PlayerScene, TheCameraFollowsOnlyThePlayersTakingPart) {
    GameSettings::PlayersEnabled = {true, false, true, false};
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->transform()->set_position({5, 10, 5});
    auto* follow = camGo->AddComponent<CameraController>();
    GameObject* players[4];
    // The positions are (0, 0, 0), (10, 0, 1), (20, 0, 2) and (30, 0, 3). Only the first and third
    // player take part, so the middle is x = 10, z = 1, and the camera keeps its height of 10.
    for (int i = 0; i < 4; ++i) {
        players[i] = GameObject::Create("P" + std::to_string(i));
        players[i]->transform()->set_position(
            {static_cast<float>(i * 10), 0, static_cast<float>(i)});
        follow->Targets.push_back(players[i]);
    }
    follow->FollowTarget = true;
    Step();
    EXPECT_EQ(follow->Targets.size(), 2u);
    EXPECT_EQ(camGo->transform()->position(), Vector3(10, 10, 1));
    GameSettings::PlayersEnabled = {true, false, false, false};
    auto* single = GameObject::Create("Cam2")->AddComponent<CameraController>();
    // This target is still followed although player 3, whose object it stands for, is switched off
    // by now.
    single->Targets = {players[2]};
    single->FollowTarget = true;
    auto* none = GameObject::Create("Cam3")->AddComponent<CameraController>();
    none->FollowTarget = true;
    none->transform()->set_position({7, 3, 7});
    Step();
    EXPECT_EQ(single->transform()->position(), Vector3(20, 0, 2)) << "right over a lone target";
    EXPECT_EQ(none->transform()->position(), Vector3(7, 3, 7)) << "no targets: the camera stays";
}

TEST_F(PlayerScene, ASinglePlayersMarkerIsInvisible) {
    MakePlayers({true, false, false, false});
    EXPECT_EQ(P(0).PlayerIndicator->color, Color::clear());
    GameSettings::PlayersEnabled[1] = true;
    scene.inputManager->ApplyControls();
    Step();
    EXPECT_EQ(P(0).PlayerIndicator->color, PlayerColor(0));
    EXPECT_EQ(P(1).PlayerIndicator->color, PlayerColor(1));
    auto outline = [&] {
        return P(0)
            .PlayerIndicator->transform()
            ->Find("Outline")
            ->gameObject()
            ->GetComponent<SpriteRenderer>();
    };
    EXPECT_EQ(outline()->color, Color::white());
    // PlayersEnabled[1] is still true here: an inactive player object is enough for the other one
    // to count as alone.
    P(1).gameObject()->SetActive(false);
    Step();
    EXPECT_EQ(P(0).PlayerIndicator->color, Color::clear()) << "alone again";
    EXPECT_EQ(outline()->color, Color::clear());
}

TEST_F(PlayerScene, WalkingAndIdleFrames) {
    MakePlayers({true, false, false, false});
    const auto& body = P(0).CharacterSprites;
    auto shown = [&] { return P(0).CharacterSpriteView->sprite; };
    in.PressKey(3, KeyCode::D);
    Step(2);  // frame 3: walking starts on frame 0
    EXPECT_EQ(shown(), body[0]);
    std::vector<int> frames;
    // Entry i is taken at frame 4 + i, so entries 3, 6, 12 and 18 lie 0.08, 0.14, 0.26 and 0.38 s
    // after the walk began at frame 3. They show the cycle passing through sprites 0, 2, 3 and 2;
    // sprite 1 is the idle one looked for below.
    for (int i = 0; i < 30; ++i) {
        Step();
        frames.push_back(P(0).CurrentMoveFrame());
    }
    EXPECT_EQ(frames[3], 0);
    EXPECT_EQ(frames[6], 2);
    EXPECT_EQ(frames[12], 3);
    EXPECT_EQ(frames[18], 2);
    EXPECT_EQ(shown(), body[static_cast<size_t>(frames.back())]);
    in.ReleaseKey(Time::frameCount() + 1, KeyCode::D);
    Step(2);
    EXPECT_EQ(P(0).CurrentMoveFrame(), 0);
    bool sawIdle = false;
    // Watches 0.6 s and accepts the idle sprite on any frame, so the exact moment of the change is
    // left open.
    for (int i = 0; i < 30; ++i) {
        Step();
        sawIdle = sawIdle || shown() == body[1];
    }
    EXPECT_TRUE(sawIdle) << "standing still alternates the standing and idle frames";
}

TEST_F(PlayerScene, OnAMobileDeviceTheTouchStickWalksThePlayer) {
    GameSettings::CurrentPlatform = GameSettings::Platform::Mobile;
    MakePlayers({true, false, false, false});
    ASSERT_TRUE(P(0).mobileJoystick);
    EXPECT_TRUE(P(0).mobileJoystick->gameObject()->activeSelf());
    P(0).GetComponent<Rigidbody>()->set_position({0, 0, 0});
    Step();
    const float r = P(0).mobileJoystick->radius;
    // The finger lands at frame 3 and slides one full radius to the right at frame 4, the whole
    // deflection. It is held there up to frame 13, ten steps or 1.2 units; the check asks for
    // 0.96, leaving two steps for the stick to respond.
    in.TouchDown(3, 0, {400, 300}).TouchMove(4, 0, {400 + r, 300});
    in.TouchUp(14, 0, {400 + r, 300});
    Step(14);  // to frame 15
    EXPECT_GT(Pos(0).x, 8 * 0.12f - 1e-3f) << "a full push to the right walks at full pace";
    EXPECT_NEAR(Pos(0).z, 0, 1e-3f);
    EXPECT_EQ(P(0).PlayerCharacter->transform()->localScale().x, 1.0f);
}

TEST_F(PlayerScene, OnADesktopTheTouchStickStaysOff) {
    // The fixture sets the platform to Windows. The stick object exists there too, but is
    // inactive.
    MakePlayers({true, false, false, false});
    ASSERT_TRUE(P(0).mobileJoystick);
    EXPECT_FALSE(P(0).mobileJoystick->gameObject()->activeSelf());
}

TEST_F(PlayerScene, TheCurseReversesForTenSecondsAndEndsWhite) {
    MakePlayers({true, false, false, false});
    P(0).CursePlayer();
    EXPECT_TRUE(P(0).CursedByGhost);
    EXPECT_EQ(P(0).CharacterSpriteView->color, Color(50.0f / 255.0f, 200.0f / 255.0f, 1, 1));
    // 500 steps of 0.02 s make ten seconds. The flag is checked five steps before that and five
    // after, so the exact step on which the curse ends is left open.
    Step(495);  // 9.9 s
    EXPECT_TRUE(P(0).CursedByGhost);
    Step(10);
    EXPECT_FALSE(P(0).CursedByGhost);
    EXPECT_EQ(P(0).CharacterSpriteView->color, Color::white());
}

}  // namespace
