#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/input/InputPreset.h"

class PlayerController;

// Gives every player character the keys or the gamepad of its control preset and switches the
// characters of the players taking part on (the others off). Runs before the first frame and
// again whenever the lobby changes a preset.
class PlayerInputManager : public engine::Behaviour {
public:
    static constexpr int kPresetCount = 8;

    // Index = player number 0 to 3.
    std::vector<engine::Ref<PlayerController>> PlayerControllers;
    // Preset index per player; after ApplyControls the settings' own array.
    std::array<int, 4>* UsedInputPresets = nullptr;
    // The preset table; entries 0 to 7 are rewritten when hard-coded presets are used.
    std::vector<InputPreset> InputPresets;
    bool UseHardCodedPresets = true;
    std::vector<engine::Ref<engine::GameObject>> MobileInputObjects;
    std::vector<engine::Ref<engine::GameObject>> MobileEnabledObjects;
    std::vector<engine::Ref<engine::GameObject>> MobileDisabledObjects;

    // The lobby's label of a preset; "?" for any other index.
    static std::string PresetLabel(int index);
    // The player's own preset when its stored one is damaged: player n starts on preset n.
    static int DefaultPreset(int player) { return player >= 0 && player < 4 ? player : 0; }

    void Start() override;
    void ApplyControls();
    void GetInputsFromSettings();
    void SetControlsHard();
    void InitControls(PlayerController* playcon, int presetindex);
    void InitMobileInput(bool state);

private:
    // The preset each player got from the last run; a player whose preset changes lets go of
    // the pad it held, so the new gamepad number picks its pad again.
    std::array<int, 4> applied_ = {-1, -1, -1, -1};
};
