/*
 * Keeps a static copy of the registry's device list and answers reads by index from it, with
 * neutral results for an index outside it. Each instance adds a change listener in Awake that
 * rebuilds the copy, and removes it in OnDestroy. Enabling and disabling the component switches
 * the action map along with it.
 */
#include "game/input/GamepadManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/input/GamepadRegistry.h"
#include "engine/input/PlayerDevices.h"

using namespace engine;

namespace {
bool Holds(const std::vector<Gamepad>& list, const Gamepad& pad) {
    return std::find(list.begin(), list.end(), pad) != list.end();
}
}  // namespace

void GamepadManager::UpdateGamepadOrder() {
    const std::vector<Gamepad>& live = GamepadRegistry::Current().devices();
    Debug::Log("____________________________________UPDATEDGP" + std::to_string(live.size()));
    Gamepads.clear();
    for (size_t i = 0; i < live.size(); ++i) {
        Debug::Log("added " + std::to_string(i));
        Gamepads.push_back(live[i]);
    }
    Debug::Log("____________________________________LIST" + std::to_string(Gamepads.size()));
}

// The result is a copy of the handle, so a later rebuild of the list does not invalidate it.
std::optional<Gamepad> GamepadManager::GetGamepad(int index) {
    if (!GamepadExist(index)) return std::nullopt;
    return Gamepads[static_cast<size_t>(index)];
}

// Rejecting negative numbers here is what lets the readers below cast the index to size_t.
bool GamepadManager::GamepadExist(int index) {
    return index >= 0 && index < static_cast<int>(Gamepads.size());
}

// A pad counts if it is on the registry's disconnected list and also still in Gamepads; once a
// rebuild has dropped it, it no longer does.
bool GamepadManager::DeviceDisconnected() {
    for (const Gamepad& g : GamepadRegistry::Current().disconnected()) {
        if (Holds(Gamepads, g)) return true;
    }
    return false;
}

Gamepad GamepadManager::PlayerPad(int player, int number) {
    // A negative number gives a default handle before PlayerDevices is asked, so the player takes
    // no device through it.
    if (number < 0) return Gamepad();
    return PlayerDevices::Current().PadFor(player, number);
}

Vector2 GamepadManager::LeftStickValue(int index) {
    if (!GamepadExist(index)) {
        Debug::Log("REEEEEEEEEE");
        return {0, 0};
    }
    return Gamepads[static_cast<size_t>(index)].leftStick();
}

Vector2 GamepadManager::DPadValue(int index) {
    if (!GamepadExist(index)) {
        Debug::Log("Could not read DPad from controller: " + std::to_string(index));
        return {0, 0};
    }
    return Gamepads[static_cast<size_t>(index)].dpad();
}

float GamepadManager::SouthButtonValue(int index) {
    if (!GamepadExist(index)) return 0.0f;
    return Gamepads[static_cast<size_t>(index)].southButton();
}

void GamepadManager::Awake() {
    controls = std::make_unique<GamePadControls>();
    // The lambda captures no instance, since the list it rebuilds is static. The id is kept for
    // OnDestroy.
    listener_ = GamepadRegistry::Current().AddChangeListener(
        [](const Gamepad&, GamepadChange) { UpdateGamepadOrder(); });
}

void GamepadManager::OnEnable() {
    if (controls) controls->Action().Enable();
}

void GamepadManager::OnDisable() {
    if (controls) controls->Action().Disable();
}

void GamepadManager::Start() {
    // The list is shared across scenes and kept as it is found, unless pads came or went while
    // no scene listened (during a loading screen, or with another engine): then it names pads
    // that are gone and misses new ones, and is built anew.
    if (Gamepads.empty() || Gamepads != GamepadRegistry::Current().devices()) UpdateGamepadOrder();
}

void GamepadManager::Update() {
    const std::vector<Gamepad>& lost = GamepadRegistry::Current().disconnected();
    for (const Gamepad& g : lost) {
        if (!Holds(reportedLost_, g)) Debug::Log(g.name());
    }
    // Copying the whole list also forgets pads that came back, so a second loss of the same pad is
    // logged again.
    reportedLost_ = lost;
}

void GamepadManager::OnDestroy() {
    // An id of 0 means no listener was added, for example when Awake did not run.
    if (listener_ != 0) GamepadRegistry::Current().RemoveChangeListener(listener_);
    listener_ = 0;
    controls.reset();
}
