/*
 * Collects what sources report about pads and turns it into one fixed state per frame. Between
 * frames, sources change only a slot's plugged flag and pending input and queue connects and
 * disconnects; the state that handles read waits for BeginFrame. BeginFrame applies the queue
 * first, then moves each record's now to before and fills now from pending, passes the readings to
 * the InputState and calls the listeners last. Slots are not removed, so an id stays tied to its
 * device.
 */
#include "engine/input/GamepadRegistry.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/InputState.h"

namespace engine {

const char* GamepadChangeName(GamepadChange c) {
    switch (c) {
        case GamepadChange::Added: return "Added";
        case GamepadChange::Removed: return "Removed";
        case GamepadChange::Reconnected: return "Reconnected";
    }
    return "";
}

GamepadRegistry& GamepadRegistry::Of(Engine& engine) {
    if (GamepadRegistry* r = engine.Service<GamepadRegistry>()) return *r;
    InputState::Of(engine);  // the registry hands its pads to the input state every frame
    GamepadRegistry* r = engine.SetService(std::make_shared<GamepadRegistry>());
    // BeginFrame dereferences engine_, so it is set before the system is added.
    r->engine_ = &engine;
    engine.AddSystem(FramePhase::FrameStart, FrameOrder::Gamepads, [r] { r->BeginFrame(); });
    return *r;
}

GamepadRegistry& GamepadRegistry::Current() { return Of(Engine::Current()); }

GamepadRegistry::~GamepadRegistry() {
    // Handles kept elsewhere (a game's static list) outlive the engine: they read neutral.
    for (Slot& s : slots_) {
        s.device->connected = false;
        s.device->now = {};
        s.device->before = {};
    }
}

GamepadRegistry::Slot* GamepadRegistry::SlotOf(int id) {
    // Ids start at 1: with three slots, 1 to 3 are found and 0 or 4 give null. The pointer aims
    // into slots_, so a later Connect that grows the vector can invalidate it.
    return id >= 1 && id <= static_cast<int>(slots_.size()) ? &slots_[static_cast<size_t>(id - 1)]
                                                           : nullptr;
}

const GamepadRegistry::Slot* GamepadRegistry::SlotOf(int id) const {
    return const_cast<GamepadRegistry*>(this)->SlotOf(id);
}

Gamepad GamepadRegistry::Find(int id) const {
    const Slot* s = SlotOf(id);
    return s ? Gamepad(s->device) : Gamepad();
}

bool GamepadRegistry::IsPlugged(int id) const {
    const Slot* s = SlotOf(id);
    return s && s->plugged;
}

int GamepadRegistry::AddChangeListener(Listener listener) {
    listeners_.emplace_back(nextListener_, std::move(listener));
    return nextListener_++;
}

void GamepadRegistry::RemoveChangeListener(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

int GamepadRegistry::Connect(const std::string& name, const std::string& product) {
    if (!product.empty()) {
        for (Slot& s : slots_) {
            // Only an unplugged slot can match, so two identical pads plugged in together get
            // separate devices.
            if (!s.plugged && s.device->product == product && s.device->name == name) {
                s.plugged = true;
                s.pending = {};
                s.pressedSinceFrame = {};
                changes_.push_back({s.device->id, true});
                return s.device->id;
            }
        }
    }
    Slot s;
    s.device = std::make_shared<detail::GamepadDevice>();
    s.device->id = static_cast<int>(slots_.size()) + 1;
    s.device->name = name;
    s.device->product = product;
    s.plugged = true;
    slots_.push_back(std::move(s));
    changes_.push_back({slots_.back().device->id, true});
    return slots_.back().device->id;
}

void GamepadRegistry::Disconnect(int id) {
    Slot* s = SlotOf(id);
    if (!s || !s->plugged) return;
    s->plugged = false;
    s->pending = {};
    s->pressedSinceFrame = {};
    changes_.push_back({id, false});
}

void GamepadRegistry::SetButton(int id, GamepadButton button, bool down) {
    Slot* s = SlotOf(id);
    if (!s || !s->plugged || button == GamepadButton::Count) return;
    auto i = static_cast<size_t>(button);
    s->pending.buttons[i] = down;
    // A release does not clear this flag, so a tap that is over before the next frame is not lost.
    if (down) s->pressedSinceFrame[i] = true;
}

void GamepadRegistry::SetAxis(int id, GamepadAxis axis, float value) {
    Slot* s = SlotOf(id);
    if (!s || !s->plugged || axis == GamepadAxis::Count) return;
    bool trigger = axis == GamepadAxis::LeftTrigger || axis == GamepadAxis::RightTrigger;
    // std::clamp would let NaN through, so it becomes 0 first; infinity also becomes 0, not 1.
    if (!std::isfinite(value)) value = 0.0f;
    s->pending.axes[static_cast<size_t>(axis)] = std::clamp(value, trigger ? 0.0f : -1.0f, 1.0f);
}

void GamepadRegistry::Neutralize(int id) {
    Slot* s = SlotOf(id);
    if (!s) return;
    s->pending = {};
    s->pressedSinceFrame = {};
}

void GamepadRegistry::NeutralizeAll() {
    for (Slot& s : slots_) {
        s.pending = {};
        s.pressedSinceFrame = {};
    }
}

void GamepadRegistry::BeginFrame() {
    std::vector<std::pair<Gamepad, GamepadChange>> reports;
    for (const Change& c : changes_) {
        auto& dev = SlotOf(c.id)->device;
        Gamepad g(dev);
        if (c.connect) {
            if (dev->connected) continue;
            // Being in the disconnected list is what tells a return from a first connection. An
            // unplug and replug between two frames therefore reports Removed, then Reconnected.
            bool back = std::erase(disconnected_, g) > 0;
            dev->connected = true;
            devices_.push_back(g);
            reports.emplace_back(g, back ? GamepadChange::Reconnected : GamepadChange::Added);
        } else {
            if (!dev->connected) continue;
            dev->connected = false;
            std::erase(devices_, g);
            disconnected_.push_back(g);
            reports.emplace_back(g, GamepadChange::Removed);
        }
    }
    changes_.clear();

    for (Slot& s : slots_) {
        detail::GamepadDevice& d = *s.device;
        // Done for unplugged pads too: a button held when the pad goes counts as released in this
        // frame, because before still has it.
        d.before = d.now;
        if (!d.connected) {
            d.now = {};
            continue;
        }
        bool used = false;
        for (size_t b = 0; b < d.now.buttons.size(); ++b) {
            // A press and release between two frames still reads as one frame held.
            d.now.buttons[b] = s.pending.buttons[b] || (s.pressedSinceFrame[b] && !d.before.buttons[b]);
            used = used || (d.now.buttons[b] && !d.before.buttons[b]);
        }
        for (size_t a = 0; a < d.now.axes.size(); ++a) {
            d.now.axes[a] = s.pending.axes[a];
            // Only crossing 0.5 counts as use: 0.4 to 0.6 does, 0.6 to 0.9 does not, so a stick
            // held over does not keep taking current_ from another pad.
            used = used || (std::fabs(d.now.axes[a]) >= 0.5f && std::fabs(d.before.axes[a]) < 0.5f);
        }
        s.pressedSinceFrame = {};
        // When two pads are used in one frame, the one with the higher id wins.
        if (used) current_ = Gamepad(s.device);
    }
    // Before any use, or once the current pad is unplugged, the first connected pad stands in.
    if (!current_.connected()) current_ = devices_.empty() ? Gamepad() : devices_.front();

    std::vector<const GamepadReading*> readings;
    readings.reserve(devices_.size());
    for (const Gamepad& g : devices_) readings.push_back(&g.reading());
    InputState::Of(*engine_).SetJoysticks(readings);

    for (const auto& [pad, change] : reports) {
        // The copy lets a listener add or remove listeners during the loop. It is taken anew for
        // each report, so one added now hears the next report of the same frame.
        auto copy = listeners_;
        for (auto& [id, fn] : copy) {
            // A listener removed by an earlier one in this round is not called.
            bool live = std::any_of(listeners_.begin(), listeners_.end(),
                                    [id = id](const auto& l) { return l.first == id; });
            if (live) fn(pad, change);
        }
    }
}

}  // namespace engine
