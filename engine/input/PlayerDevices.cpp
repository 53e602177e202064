/*
 * Keeps one pad handle per player in pads_ and tells listeners when a player's pad changes hands,
 * goes away or comes back. Of creates the object when the engine has none and hooks it to the
 * gamepad registry, whose changes arrive in OnRegistryChange. A lost pad leaves its slot
 * untouched, which is how its return finds the same player. PadFor and FreePadPressed go through
 * engine_, so they need an object obtained from Of or Current.
 */
#include "engine/input/PlayerDevices.h"

#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/input/GamepadRegistry.h"

namespace engine {

const char* PlayerDeviceChangeName(PlayerDeviceChange c) {
    switch (c) {
        case PlayerDeviceChange::Bound:
            return "Bound";
        case PlayerDeviceChange::Unbound:
            return "Unbound";
        case PlayerDeviceChange::Lost:
            return "Lost";
        case PlayerDeviceChange::Returned:
            return "Returned";
    }
    return "";
}

namespace {
// Players count from 0 in code and from 1 in the log: player 1 is "Player 2".
std::string PlayerName(int player) {
    return "Player " + std::to_string(player + 1);
}
}  // namespace

PlayerDevices& PlayerDevices::Of(Engine& engine) {
    if (PlayerDevices* p = engine.Service<PlayerDevices>()) return *p;
    auto owned = std::make_shared<PlayerDevices>();
    PlayerDevices* p = engine.SetService(owned);
    p->engine_ = &engine;
    // The registry's listener holds a weak pointer, so it doesn't keep this object alive and does
    // nothing once the object is gone.
    std::weak_ptr<PlayerDevices> weak = owned;
    GamepadRegistry::Of(engine).AddChangeListener([weak](const Gamepad& g, GamepadChange c) {
        if (auto self = weak.lock()) self->OnRegistryChange(g, c);
    });
    return *p;
}

PlayerDevices& PlayerDevices::Current() {
    return Of(Engine::Current());
}

Gamepad PlayerDevices::pad(int player) const {
    return Valid(player) ? pads_[static_cast<size_t>(player)] : Gamepad();
}

int PlayerDevices::PlayerOf(const Gamepad& pad) const {
    // Empty slots hold default handles, so without this test a default handle could match a player
    // who has no pad.
    if (!pad.valid()) return -1;
    for (int p = 0; p < kMaxPlayers; ++p) {
        if (pads_[static_cast<size_t>(p)] == pad) return p;
    }
    return -1;
}

void PlayerDevices::Bind(int player, const Gamepad& pad) {
    if (!Valid(player) || !pad.valid()) {
        Debug::LogWarning("Can't give " +
                          (pad.valid() ? "pad '" + pad.name() + "'" : std::string("no pad")) +
                          " to player number " + std::to_string(player));
        return;
    }
    Gamepad& mine = pads_[static_cast<size_t>(player)];
    if (mine == pad) return;
    // Looked up before the slot is written, as the search could find `player` itself afterwards.
    // `mine` is a reference, so the old pad is copied out too. If player 0 holds A and player 1
    // holds B, Bind(0, B) leaves 0 with B and 1 with A; had 0 held nothing, 1 would end up with no
    // pad.
    const int other = PlayerOf(pad);
    Gamepad previous = mine;
    mine = pad;
    Debug::Log(PlayerName(player) + " now plays with pad '" + pad.name() + "'");
    Tell(player, pad, PlayerDeviceChange::Bound);
    if (other < 0) return;
    pads_[static_cast<size_t>(other)] = previous;
    if (previous.valid()) {
        Debug::Log(PlayerName(other) + " now plays with pad '" + previous.name() + "'");
        Tell(other, previous, PlayerDeviceChange::Bound);
    } else {
        Debug::Log(PlayerName(other) + " has no pad now");
        Tell(other, pad, PlayerDeviceChange::Unbound);
    }
}

void PlayerDevices::Unbind(int player) {
    if (!Valid(player) || !pads_[static_cast<size_t>(player)].valid()) return;
    // Copied because listeners hear which pad was let go after the slot has been emptied.
    Gamepad old = pads_[static_cast<size_t>(player)];
    pads_[static_cast<size_t>(player)] = Gamepad();
    Tell(player, old, PlayerDeviceChange::Unbound);
}

void PlayerDevices::UnbindAll() {
    for (int p = 0; p < kMaxPlayers; ++p) Unbind(p);
}

Gamepad PlayerDevices::PadFor(int player, int gamepadNumber) {
    if (!Valid(player)) return Gamepad();
    const Gamepad& mine = pads_[static_cast<size_t>(player)];
    // The number counts only while the player holds nothing; once bound, shifts in the registry's
    // list can't change the player's pad.
    if (mine.valid()) return mine;
    const std::vector<Gamepad>& list = GamepadRegistry::Of(*engine_).devices();
    if (gamepadNumber < 0 || gamepadNumber >= static_cast<int>(list.size())) return Gamepad();
    const Gamepad candidate = list[static_cast<size_t>(gamepadNumber)];
    if (PlayerOf(candidate) >= 0) return Gamepad();  // another player's pad
    Bind(player, candidate);
    return candidate;
}

Gamepad PlayerDevices::FreePadPressed(GamepadButton button) const {
    for (const Gamepad& g : GamepadRegistry::Of(*engine_).devices()) {
        if (PlayerOf(g) < 0 && g.WasPressedThisFrame(button)) return g;
    }
    return Gamepad();
}

int PlayerDevices::AddListener(Listener listener) {
    // Ids start at 1 and go up by one, so removing a listener doesn't free its id for another.
    listeners_.emplace_back(nextListener_, std::move(listener));
    return nextListener_++;
}

void PlayerDevices::RemoveListener(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void PlayerDevices::OnRegistryChange(const Gamepad& pad, GamepadChange change) {
    const int player = PlayerOf(pad);
    if (player < 0 || change == GamepadChange::Added) return;
    if (change == GamepadChange::Removed) {
        Debug::Log(PlayerName(player) + " lost their pad '" + pad.name() +
                   "'; their input reads neutral until it is plugged in again");
        Tell(player, pad, PlayerDeviceChange::Lost);
    } else {
        Debug::Log(PlayerName(player) + "'s pad '" + pad.name() + "' is back");
        Tell(player, pad, PlayerDeviceChange::Returned);
    }
}

void PlayerDevices::Tell(int player, const Gamepad& pad, PlayerDeviceChange change) {
    // A listener may add or remove listeners, which would invalidate a loop over listeners_
    // itself. One removed during the round is still called in it, and one added is not.
    auto copy = listeners_;
    for (auto& [id, fn] : copy) fn(player, pad, change);
}

}  // namespace engine
