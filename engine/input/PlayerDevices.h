#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/GamepadRegistry.h"

namespace engine {

class Engine;

enum class PlayerDeviceChange {
    Bound,     // the player took a pad (Bind, or PadFor's first read)
    Unbound,   // the player let go of their pad
    Lost,      // the player's pad was unplugged; the player reads neutral
    Returned,  // the player's pad was plugged in again
};

const char* PlayerDeviceChangeName(PlayerDeviceChange c);

// Which pad each player holds. The registry's list numbers pads by their place, and places shift
// when a pad is unplugged; a player here holds a device instead, so unplugging one pad never
// hands another player's controller over. While a player's pad is away the player reads neutral
// (the handle reads zero); when the same device comes back (the registry knows it by its
// product id) it is that player's again. Players are numbered from 0.
//
//   PlayerDevices& players = PlayerDevices::Of(engine);
//   Gamepad pad = players.PadFor(player, gamepadNumber);  // binds on the first read
//   if (Gamepad free = players.FreePadPressed(GamepadButton::South); free.valid()) {
//       players.Bind(player, free);                       // another pad takes this player
//   }
//
// Each change is logged once ("Player 2 lost their pad 'X' ...") and told to the listeners.
class PlayerDevices {
public:
    using Listener = std::function<void(int player, const Gamepad& pad, PlayerDeviceChange)>;
    static constexpr int kMaxPlayers = 8;

    static PlayerDevices& Of(Engine& engine);
    static PlayerDevices& Current();

    // The player's pad, connected or away; a default handle when the player holds none.
    Gamepad pad(int player) const;
    bool bound(int player) const { return pad(player).valid(); }
    // The player holds a pad and it is plugged in.
    bool connected(int player) const { return pad(player).connected(); }
    // The player holding `pad`, or -1.
    int PlayerOf(const Gamepad& pad) const;

    // `player` takes `pad`. A player who held that pad before gets `player`'s previous pad
    // instead (they swap), so a pad never belongs to two players. Unknown players and default
    // handles are ignored (logged).
    void Bind(int player, const Gamepad& pad);
    void Unbind(int player);
    void UnbindAll();

    // The pad of a player who plays with gamepad number `gamepadNumber` (a place in the
    // registry's list): their own pad when they hold one (neutral while it is away); otherwise
    // the pad at that place, which becomes theirs, when nobody holds it. A default handle when
    // there is none.
    Gamepad PadFor(int player, int gamepadNumber);

    // A connected pad nobody holds whose `button` went down this frame (a pad that asks to
    // take a player); a default handle when there is none.
    Gamepad FreePadPressed(GamepadButton button) const;

    int AddListener(Listener listener);
    void RemoveListener(int id);

private:
    void OnRegistryChange(const Gamepad& pad, GamepadChange change);
    void Tell(int player, const Gamepad& pad, PlayerDeviceChange change);
    static bool Valid(int player) { return player >= 0 && player < kMaxPlayers; }

    Engine* engine_ = nullptr;
    std::vector<Gamepad> pads_ = std::vector<Gamepad>(kMaxPlayers);
    std::vector<std::pair<int, Listener>> listeners_;
    int nextListener_ = 1;
};

}  // namespace engine
