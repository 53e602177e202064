#include "game/input/GamepadManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/input/GamepadRegistry.h"

using namespace engine;

namespace {
bool Holds(const std::vector<Gamepad>& list, const Gamepad& pad) {
    return std::find(list.begin(), list.end(), pad) != list.end();
}
}  // namespace

void GamepadManager::UpdateGamepadOrder() {
    const std::vector<Gamepad>& live = GamepadRegistry::Current().devices();
    Debug::Log("____________________________________UPDATEDGP" + std::to_string(live.size()));
    // Numbers of pads that are gone from this run entirely (another engine's) are freed; an
    // unplugged pad of this run keeps its number.
    const GamepadRegistry& reg = GamepadRegistry::Current();
    for (Gamepad& g : Gamepads) {
        if (g.valid() && !(reg.Find(g.id()) == g)) g = Gamepad();
    }
    for (const Gamepad& pad : live) {
        if (Holds(Gamepads, pad)) continue;
        auto free = std::find_if(Gamepads.begin(), Gamepads.end(),
                                 [](const Gamepad& g) { return !g.valid(); });
        if (free != Gamepads.end()) {
            *free = pad;
        } else {
            Gamepads.push_back(pad);
        }
    }
    while (!Gamepads.empty() && !Gamepads.back().valid()) Gamepads.pop_back();
    for (size_t i = 0; i < Gamepads.size(); ++i) {
        if (Gamepads[i].connected()) Debug::Log("added " + std::to_string(i));
    }
    Debug::Log("____________________________________LIST" + std::to_string(Gamepads.size()));
}

std::optional<Gamepad> GamepadManager::GetGamepad(int index) {
    if (!GamepadExist(index)) return std::nullopt;
    return Gamepads[static_cast<size_t>(index)];
}

bool GamepadManager::GamepadExist(int index) {
    return index >= 0 && index < static_cast<int>(Gamepads.size());
}

bool GamepadManager::GamepadLost(int index) {
    return GamepadExist(index) && Gamepads[static_cast<size_t>(index)].valid() &&
           !Gamepads[static_cast<size_t>(index)].connected();
}

bool GamepadManager::DeviceDisconnected() {
    for (const Gamepad& g : GamepadRegistry::Current().disconnected()) {
        if (Holds(Gamepads, g)) return true;
    }
    return false;
}

int GamepadManager::NumberOf(const Gamepad& pad) {
    if (!pad.valid()) return -1;
    auto it = std::find(Gamepads.begin(), Gamepads.end(), pad);
    return it == Gamepads.end() ? -1 : static_cast<int>(it - Gamepads.begin());
}

bool GamepadManager::TakeOver(int index, const Gamepad& pad) {
    if (index < 0 || index >= 8 || !pad.connected()) return false;
    const int before = NumberOf(pad);
    if (before == index) return true;
    if (static_cast<int>(Gamepads.size()) <= index) Gamepads.resize(static_cast<size_t>(index) + 1);
    Gamepads[static_cast<size_t>(index)] = pad;
    if (before >= 0) Gamepads[static_cast<size_t>(before)] = Gamepad();
    while (!Gamepads.empty() && !Gamepads.back().valid()) Gamepads.pop_back();
    Debug::Log("Gamepad " + pad.name() + " takes number " + std::to_string(index));
    return true;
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
    if (Gamepads.empty()) UpdateGamepadOrder();
}

void GamepadManager::Update() {
    const std::vector<Gamepad>& lost = GamepadRegistry::Current().disconnected();
    for (const Gamepad& g : lost) {
        if (!Holds(reportedLost_, g)) Debug::Log(g.name());
    }
    reportedLost_ = lost;
}

void GamepadManager::OnDestroy() {
    if (listener_ != 0) GamepadRegistry::Current().RemoveChangeListener(listener_);
    listener_ = 0;
    controls.reset();
}
