#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Rect.h"

namespace engine {

class Engine;

// Typed text for the text field that has the focus. The SDL backend feeds it from the
// keyboard's text events (editing keys come with key repeat); scripted input and tests push
// directly. Text arriving while no field listens is dropped.
class TextInput {
public:
    enum class Edit { Backspace, Delete, Left, Right, Home, End, Submit };
    // Typed text or an editing key, in the order they came.
    struct Event {
        bool isText = false;
        std::string text;
        Edit edit = Edit::Submit;
    };

    static TextInput& Of(Engine& engine);
    static TextInput& Current();

    // A field starts and stops listening; `area` is where it is (logical pixels), for the
    // system's input method window.
    void Begin(const Rect& area);
    void End();
    bool active() const { return active_; }

    void PushText(const std::string& utf8);
    void PushEdit(Edit edit);
    // What arrived since the last call.
    std::vector<Event> TakeEvents();

    // The backend hears when listening starts and stops.
    void SetDriver(std::function<void(bool active, const Rect& area)> driver);
    // Expires with this service (the backend checks it before pushing).
    std::weak_ptr<const int> lifetime() const { return alive_; }

private:
    bool active_ = false;
    std::vector<Event> events_;
    std::function<void(bool, const Rect&)> driver_;
    std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

}  // namespace engine
