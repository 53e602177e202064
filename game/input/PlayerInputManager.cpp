/*
 * Gives each character the keys or pad axes of its chosen preset and switches the characters on or
 * off to match the settings. ApplyControls first points UsedInputPresets at the settings' list,
 * then fills InputPresets if the built-in ones are wanted, then copies one preset into each
 * PlayerController, so those steps have to keep their order. applied_ remembers the last preset
 * per character, so a later call can tell which ones changed.
 */
#include "game/input/PlayerInputManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/input/PlayerDevices.h"
#include "game/core/GameSettings.h"
#include "game/core/SaveFileManager.h"
#include "game/shopfloor/PlayerController.h"

using namespace engine;

namespace {
InputPreset Preset(KeyCode left, KeyCode right, KeyCode up, KeyCode down, KeyCode action,
                   const char* horizontal, const char* vertical) {
    InputPreset p;
    p.KeyLeft = left;
    p.KeyRight = right;
    p.KeyUp = up;
    p.KeyDown = down;
    p.KeyAction = action;
    p.HorizontalAxis = horizontal;
    p.VerticalAxis = vertical;
    return p;
}
}  // namespace

// The order has to match the presets in SetControlsHard, as both use the same index; outside the
// list the label is "?".
std::string PlayerInputManager::PresetLabel(int index) {
    static const char* const kLabels[kPresetCount] = {
        "W,A,S,D+E", "Arrows + Return", "I,J,K,L+O", "5,1,2,3+4 (Numpad)",
        "Gamepad1",  "Gamepad2",        "Gamepad3",  "Gamepad4"};
    return index >= 0 && index < kPresetCount ? kLabels[index] : "?";
}

void PlayerInputManager::Start() {
    ApplyControls();
}

void PlayerInputManager::ApplyControls() {
    // Touch input belongs to the mobile build only; elsewhere the stick would follow the mouse.
    if (GameSettings::CurrentPlatform == GameSettings::Platform::Mobile) InitMobileInput(true);
    GetInputsFromSettings();
    if (UseHardCodedPresets) SetControlsHard();
    // Every character gets its preset, on or off, so a player who joins later has the right
    // keys at once; then the players taking part are switched on.
    for (size_t i = 0; i < PlayerControllers.size(); ++i) {
        if (!PlayerControllers[i]) continue;
        // A character beyond the settings' list gets preset 0.
        const int preset = i < UsedInputPresets->size() ? (*UsedInputPresets)[i] : 0;
        if (i < applied_.size()) {
            // Only a real change drops the pad binding: going from preset 4 to 5 does, the same
            // preset again does not, nor does an entry that is still negative.
            if (applied_[i] >= 0 && applied_[i] != preset) {
                PlayerDevices::Current().Unbind(PlayerControllers[i]->PlayerIndex);
            }
            applied_[i] = preset;
        }
        InitControls(PlayerControllers[i], preset);
    }
    for (size_t i = 0; i < PlayerControllers.size(); ++i) {
        if (!PlayerControllers[i] || i >= GameSettings::PlayersEnabled.size()) continue;
        PlayerControllers[i]->gameObject()->SetActive(GameSettings::PlayersEnabled[i]);
    }
}

void PlayerInputManager::GetInputsFromSettings() {
    // A scene started on its own (without the start-up scene) reads the stored record first,
    // so the players get their chosen presets rather than all the first one.
    if (!SaveFileManager::SaveStringArr) SaveFileManager::LoadGame();
    GameSettings::LoadInputs();
    // Points at the settings' own list instead of copying it, so ApplyControls must not read it
    // before this line has run.
    UsedInputPresets = &GameSettings::PlayerInputPresets;
}

void PlayerInputManager::SetControlsHard() {
    // Only ever grows the list; entries past kPresetCount stay as they are.
    if (InputPresets.size() < static_cast<size_t>(kPresetCount)) InputPresets.resize(kPresetCount);
    using K = KeyCode;
    // Arguments run left, right, up, down, action, so the keys read A, D, W, S here and not in the
    // label's order.
    InputPresets[0] = Preset(K::A, K::D, K::W, K::S, K::E, "", "");
    InputPresets[1] =
        Preset(K::LeftArrow, K::RightArrow, K::UpArrow, K::DownArrow, K::Return, "", "");
    InputPresets[2] = Preset(K::J, K::L, K::I, K::K, K::O, "", "");
    InputPresets[3] = Preset(K::Keypad1, K::Keypad3, K::Keypad5, K::Keypad2, K::Keypad4, "", "");
    // Pad presets have no direction keys; the number in the button and axis names picks the pad,
    // and InitControls reads it back from the horizontal axis.
    InputPresets[4] =
        Preset(K::None, K::None, K::None, K::None, K::Joystick1Button0, "Horizontal1", "Vertical1");
    InputPresets[5] =
        Preset(K::None, K::None, K::None, K::None, K::Joystick2Button0, "Horizontal2", "Vertical2");
    InputPresets[6] =
        Preset(K::None, K::None, K::None, K::None, K::Joystick3Button0, "Horizontal3", "Vertical3");
    InputPresets[7] =
        Preset(K::None, K::None, K::None, K::None, K::Joystick4Button0, "Horizontal4", "Vertical4");
}

void PlayerInputManager::InitControls(PlayerController* playcon, int presetindex) {
    if (!playcon) return;
    if (presetindex < 0 || presetindex >= kPresetCount ||
        presetindex >= static_cast<int>(InputPresets.size())) {
        const int fallback = DefaultPreset(playcon->PlayerIndex);
        Debug::LogWarning("Player " + std::to_string(playcon->PlayerIndex + 1) +
                          " has no control preset " + std::to_string(presetindex) +
                          "; using preset " + std::to_string(fallback));
        presetindex = fallback;
        // The list can be shorter when UseHardCodedPresets is off; if even the fallback is
        // missing, the character keeps the controls it had.
        if (presetindex >= static_cast<int>(InputPresets.size())) return;
    }
    const InputPreset& p = InputPresets[static_cast<size_t>(presetindex)];
    playcon->KeyLeft = p.KeyLeft;
    playcon->KeyRight = p.KeyRight;
    playcon->KeyUp = p.KeyUp;
    playcon->KeyDown = p.KeyDown;
    playcon->KeyAction = p.KeyAction;
    playcon->HorizontalAxis = p.HorizontalAxis;
    playcon->VerticalAxis = p.VerticalAxis;
    // "Horizontal3" gives index 2. A keyboard preset, with its empty axis name, ends at -1, which
    // PadLossWatcher skips.
    if (p.HorizontalAxis == "Horizontal1") {
        playcon->GamepadIndex = 0;
    } else if (p.HorizontalAxis == "Horizontal2") {
        playcon->GamepadIndex = 1;
    } else if (p.HorizontalAxis == "Horizontal3") {
        playcon->GamepadIndex = 2;
    } else if (p.HorizontalAxis == "Horizontal4") {
        playcon->GamepadIndex = 3;
    } else {
        playcon->GamepadIndex = -1;
    }
}

// With false only the touch objects are switched off; the two other lists are changed for true
// alone and not put back.
void PlayerInputManager::InitMobileInput(bool state) {
    for (auto& o : MobileInputObjects) {
        if (o) o->SetActive(state);
    }
    if (!state) return;
    for (auto& o : MobileEnabledObjects) {
        if (o) o->SetActive(true);
    }
    for (auto& o : MobileDisabledObjects) {
        if (o) o->SetActive(false);
    }
}
