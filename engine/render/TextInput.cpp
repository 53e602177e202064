/*
 * Queues typed text and editing keys, in order, for the field that is listening. Begin opens the
 * queue, the Push methods fill it and TakeEvents empties it; End discards what wasn't taken.
 */
#include "engine/render/TextInput.h"

#include <memory>

#include "engine/core/Engine.h"

namespace engine {

TextInput& TextInput::Of(Engine& engine) {
    if (TextInput* t = engine.Service<TextInput>()) return *t;
    return *engine.SetService(std::make_shared<TextInput>());
}

TextInput& TextInput::Current() { return Of(Engine::Current()); }

void TextInput::Begin(const Rect& area) {
    bool was = active_;
    active_ = true;
    // Calling Begin again while active keeps the queued events and just passes the new area to the
    // driver.
    if (!was) events_.clear();
    if (driver_) driver_(true, area);
}

void TextInput::End() {
    if (!active_) return;
    active_ = false;
    events_.clear();
    if (driver_) driver_(false, {});
}

void TextInput::PushText(const std::string& utf8) {
    if (!active_ || utf8.empty()) return;
    // Only neighbouring text is joined: "a", "b", Left, "c" becomes "ab", Left, "c".
    if (!events_.empty() && events_.back().isText) {
        events_.back().text += utf8;
    } else {
        events_.push_back({true, utf8, Edit::Submit});
    }
}

void TextInput::PushEdit(Edit e) {
    if (active_) events_.push_back({false, {}, e});
}

std::vector<TextInput::Event> TextInput::TakeEvents() {
    std::vector<Event> out;
    out.swap(events_);
    return out;
}

void TextInput::SetDriver(std::function<void(bool, const Rect&)> driver) {
    driver_ = std::move(driver);
}

}  // namespace engine
