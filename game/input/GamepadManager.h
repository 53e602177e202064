#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/input/Gamepad.h"
#include "game/input/GamePadControls.h"

// The shared, numbered list of gamepads: a player bound to gamepad number i (through its
// control preset) reads the stick, d-pad and south button of entry i. The list is rebuilt on
// every device change the input layer reports. A pad keeps its number while it is unplugged
// (its entry reads neutral and counts as lost) and takes it back when it returns, so the other
// pads never change hands; a new pad gets the first number nobody holds. A lost number can be
// handed to another pad with TakeOver.
class GamepadManager : public engine::Behaviour {
public:
    // Gamepad number i is entry i. Shared by every scene; an entry is a lost pad's handle while
    // that pad is unplugged.
    inline static std::vector<engine::Gamepad> Gamepads;
    std::unique_ptr<GamePadControls> controls;

    static void UpdateGamepadOrder();
    // Entry `index`; nothing (and no log line) when the index is outside the list.
    static std::optional<engine::Gamepad> GetGamepad(int index);
    // 0 <= index < the number of entries.
    static bool GamepadExist(int index);
    // Entry `index` holds a pad that is unplugged now.
    static bool GamepadLost(int index);
    // At least one unplugged device still holds a number.
    static bool DeviceDisconnected();
    // The number a connected pad holds, or -1.
    static int NumberOf(const engine::Gamepad& pad);
    // Gives number `index` to `pad` (a connected pad); the number it held before is freed.
    static bool TakeOver(int index, const engine::Gamepad& pad);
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
