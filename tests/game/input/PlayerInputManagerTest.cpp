/*
 * Checks how PlayerInputManager turns a preset number into a player's keys, axis names and gamepad
 * index, including presets out of range, players who are off and a table supplied by the scene,
 * and how it switches touch objects by platform. Most tests place players through the shared
 * fixture, let the manager apply its controls and then read the fields of each PlayerController.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/input/PlayerInputManager.h"
#include "tests/game/shopfloor/PlayerTestFixture.h"

using namespace engine;

namespace {

using PlayerInputManagerTest = PlayerTest;

// What one preset should give. A keyboard row has an empty axis and gamepad -1. The vertical axis
// has no field because the test derives it from the horizontal one.
struct PresetRow {
    KeyCode left, right, up, down, action;
    const char* axis;
    int gamepad;
    const char* label;
};

TEST_F(PlayerInputManagerTest, EveryPresetGivesItsKeysGamepadAndLabel) {
    using K = KeyCode;
    // In the gamepad rows the axis and joystick names count from 1 while the gamepad index counts
    // from 0, so "Horizontal3" and Joystick3Button0 go with index 2.
    const PresetRow rows[8] = {
        {K::A, K::D, K::W, K::S, K::E, "", -1, "W,A,S,D+E"},
        {K::LeftArrow, K::RightArrow, K::UpArrow, K::DownArrow, K::Return, "", -1,
         "Arrows + Return"},
        {K::J, K::L, K::I, K::K, K::O, "", -1, "I,J,K,L+O"},
        {K::Keypad1, K::Keypad3, K::Keypad5, K::Keypad2, K::Keypad4, "", -1, "5,1,2,3+4 (Numpad)"},
        {K::None, K::None, K::None, K::None, K::Joystick1Button0, "Horizontal1", 0, "Gamepad1"},
        {K::None, K::None, K::None, K::None, K::Joystick2Button0, "Horizontal2", 1, "Gamepad2"},
        {K::None, K::None, K::None, K::None, K::Joystick3Button0, "Horizontal3", 2, "Gamepad3"},
        {K::None, K::None, K::None, K::None, K::Joystick4Button0, "Horizontal4", 3, "Gamepad4"},
    };
    // The numeric values are pinned as well, so renumbering the enum doesn't go unnoticed.
    EXPECT_EQ(static_cast<int>(K::Keypad4), 260);
    EXPECT_EQ(static_cast<int>(K::Joystick4Button0), 410);
    MakePlayers({true, true, true, true});
    for (int preset = 0; preset < 8; ++preset) {
        SCOPED_TRACE("preset " + std::to_string(preset));
        const PresetRow& r = rows[preset];
        // The preset goes into both the settings and the save, so the two sources agree when the
        // controls are applied.
        GameSettings::PlayerInputPresets = {preset, preset, preset, preset};
        for (int i = 0; i < 4; ++i) {
            // The cast relies on the four players' save slots being consecutive: i = 2 has to land
            // on player 3's slot.
            SaveFileManager::SetIntAtIndex(
                preset,
                static_cast<SAVECONSTS>(static_cast<int>(SAVECONSTS::PRESET_CONTROL_PLAYER_1) + i));
        }
        scene.inputManager->ApplyControls();
        for (int i = 0; i < 4; ++i) {
            PlayerController& p = P(i);
            EXPECT_EQ(p.KeyLeft, r.left);
            EXPECT_EQ(p.KeyRight, r.right);
            EXPECT_EQ(p.KeyUp, r.up);
            EXPECT_EQ(p.KeyDown, r.down);
            EXPECT_EQ(p.KeyAction, r.action);
            EXPECT_EQ(p.HorizontalAxis, r.axis);
            // "Horizontal" is ten letters long, so substr(10) leaves the number: "Horizontal3"
            // gives "3" and the expected "Vertical3". An empty axis is handled apart because
            // substr(10) would throw on it.
            EXPECT_EQ(p.VerticalAxis, std::string(r.axis).empty()
                                          ? ""
                                          : "Vertical" + std::string(r.axis).substr(10));
            EXPECT_EQ(p.GamepadIndex, r.gamepad);
        }
        EXPECT_EQ(PlayerInputManager::PresetLabel(preset), r.label);
    }
    // 8 and -1 lie just outside the valid range of 0 to 7 on either side.
    EXPECT_EQ(PlayerInputManager::PresetLabel(8), "?");
    EXPECT_EQ(PlayerInputManager::PresetLabel(-1), "?");
}

TEST_F(PlayerInputManagerTest, APlayerSwitchedOnLaterAlreadyHasItsPreset) {
    // Player 2 gets preset 5, which is "Gamepad2" with index 1, while player 1's preset 0 is a
    // keyboard one with index -1.
    MakePlayers({true, false, false, false}, {0, 5, 2, 3});
    EXPECT_FALSE(P(1).gameObject()->activeSelf());
    EXPECT_EQ(P(1).GamepadIndex, 1) << "the preset reaches a player who is off";
    GameSettings::PlayersEnabled[1] = true;
    scene.inputManager->ApplyControls();
    EXPECT_TRUE(P(1).gameObject()->activeSelf());
    EXPECT_EQ(P(1).GamepadIndex, 1);
    EXPECT_EQ(P(0).GamepadIndex, -1);
}

// The fallback is the preset with the player's own position: player 2 gets preset 1, the arrows,
// and player 3 gets preset 2, the J and L keys. The log counts players from 1 but presets from 0.
TEST_F(PlayerInputManagerTest, ADamagedPresetFallsBackToThePlayersOwnAndIsLogged) {
    MakePlayers({true, true, true, false}, {0, 42, -3, 3});
    EXPECT_EQ(P(1).KeyLeft, KeyCode::LeftArrow) << "player 2 starts on the arrows";
    EXPECT_EQ(P(1).GamepadIndex, -1);
    EXPECT_EQ(P(2).KeyLeft, KeyCode::J);
    EXPECT_EQ(log.Count("Player 2 has no control preset 42; using preset 1"), 1);
    EXPECT_EQ(log.Count("Player 3 has no control preset -3; using preset 2"), 1);
}

TEST_F(PlayerInputManagerTest, ASceneTableBindsTheGamepadByAxisName) {
    GameSettings::PlayersEnabled = {true, false, false, false};
    scene = AddPlayers();
    PlayerInputManager& m = *scene.inputManager;
    m.UseHardCodedPresets = false;
    InputPreset odd;
    odd.KeyAction = KeyCode::Space;
    odd.HorizontalAxis = "Horizontal3";
    // All eight entries are alike, so the result doesn't depend on which preset the player has
    // chosen. The entry sets no gamepad number, so index 2 can only come from "Horizontal3".
    m.InputPresets = std::vector<InputPreset>(8, odd);
    Step();
    EXPECT_EQ(P(0).GamepadIndex, 2);
    EXPECT_EQ(P(0).KeyAction, KeyCode::Space);
}

TEST_F(PlayerInputManagerTest, TouchInputOnlyOnMobile) {
    for (bool mobile : {false, true}) {
        SCOPED_TRACE(mobile ? "mobile" : "desktop");
        GameSettings::CurrentPlatform =
            mobile ? GameSettings::Platform::Mobile : GameSettings::Platform::Windows;
        GameObject* stick = GameObject::Create("TouchStick");
        GameObject* hint = GameObject::Create("TouchHint");
        GameObject* keysHelp = GameObject::Create("KeysHelp");
        // The touch objects start off and the keys help starts on, so the mobile pass has to
        // change all three while the desktop pass has to leave them as they are.
        stick->SetActive(false);
        hint->SetActive(false);
        GameObject* go = GameObject::Create("Inputs");
        auto* m = go->AddComponent<PlayerInputManager>();
        m->MobileInputObjects = {stick};
        m->MobileEnabledObjects = {hint};
        m->MobileDisabledObjects = {keysHelp};
        Step();
        EXPECT_EQ(stick->activeSelf(), mobile);
        EXPECT_EQ(hint->activeSelf(), mobile);
        EXPECT_EQ(keysHelp->activeSelf(), !mobile);
        // Removed, with a step to follow, so the second pass starts with fresh objects and a fresh
        // manager.
        for (GameObject* o : {stick, hint, keysHelp, go}) Destroy(o);
        Step();
    }
}

}  // namespace
