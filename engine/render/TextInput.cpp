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
    if (!was) {
        text_.clear();
        edits_.clear();
    }
    if (driver_) driver_(true, area);
}

void TextInput::End() {
    if (!active_) return;
    active_ = false;
    text_.clear();
    edits_.clear();
    if (driver_) driver_(false, {});
}

void TextInput::PushText(const std::string& utf8) {
    if (active_) text_ += utf8;
}

void TextInput::PushEdit(Edit e) {
    if (active_) edits_.push_back(e);
}

std::string TextInput::TakeText() {
    std::string out;
    out.swap(text_);
    return out;
}

std::vector<TextInput::Edit> TextInput::TakeEdits() {
    std::vector<Edit> out;
    out.swap(edits_);
    return out;
}

void TextInput::SetDriver(std::function<void(bool, const Rect&)> driver) {
    driver_ = std::move(driver);
}

}  // namespace engine
