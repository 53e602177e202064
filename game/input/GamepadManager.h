#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/input/Gamepad.h"
#include "game/input/GamePadControls.h"

// The shared, numbered list of the connected gamepads, in the order the input layer lists
// them, rebuilt on every device change it reports (and when a scene's registry starts and finds
// it out of date). A player's control preset names a gamepad
// number; the player takes the pad at that place the first time it reads it and keeps that
// device from then on (PlayerPad), so unplugging one pad never hands another player's pad over,
// and an unplugged pad returns to its own player.
class GamepadManager : public engine::Behaviour {
public:
    // Gamepad number i is entry i. Shared by every scene.
    inline static std::vector<engine::Gamepad> Gamepads;
    std::unique_ptr<GamePadControls> controls;

    static void UpdateGamepadOrder();
    // Entry `index`; nothing (and no log line) when the index is outside the list.
    static std::optional<engine::Gamepad> GetGamepad(int index);
    // 0 <= index < the number of entries.
    static bool GamepadExist(int index);
    // At least one unplugged device still holds a number.
    static bool DeviceDisconnected();
    // The pad player `player` (0 to 3) plays with on gamepad number `number`: the device it
    // holds (neutral while unplugged), else the pad at that place, which becomes its own. A
    // default handle when there is none.
    static engine::Gamepad PlayerPad(int player, int number);
    // Neutral values and a log line (none for the button) when the pad cannot be read.
    static engine::Vector2 LeftStickValue(int index);
    static engine::Vector2 DPadValue(int index);
    static float SouthButtonValue(int index);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    int listener_ = 0;
    // Devices already reported as disconnected, so each loss is logged once.
    std::vector<engine::Gamepad> reportedLost_;
};
