#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/input/InputState.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

// A headless engine with one canvas and an event system, and scripted pointer and keys. Points
// are logical frame pixels (origin top-left); the headless screen is 1920 x 1080, so screen points
// only flip y.
class UITest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    UITest() {
        canvas = engine::RectTransform::Create("Canvas")->gameObject()->AddComponent<engine::Canvas>();
        events = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }

    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) e.Frame(kFrame);
    }
    void PointAt(engine::Vector2 logical) {
        engine::InputState::Current().SetMousePosition({logical.x, 1080.0f - logical.y, 0.0f});
    }
    void Mouse(bool down) { engine::InputState::Current().SetMouseButton(0, down); }
    void Click(engine::Vector2 logical) {
        PointAt(logical);
        Frame();
        Mouse(true);
        Frame();
        Mouse(false);
        Frame();
    }
    void Tap(engine::KeyCode key) {
        engine::InputState::Current().SetKey(key, true);
        Frame();
        engine::InputState::Current().SetKey(key, false);
        Frame();
    }
    void Hold(engine::KeyCode key, bool down) { engine::InputState::Current().SetKey(key, down); }

    // A box with an image: centred on a logical point of the frame, or, under a parent, on a point
    // measured from the parent's top-left corner.
    engine::RectTransform* Box(const std::string& name, engine::Vector2 centre, engine::Vector2 size,
                               engine::Transform* parent = nullptr) {
        engine::RectTransform* rt =
            engine::RectTransform::Create(name, parent ? parent : canvas->transform());
        rt->Place({0, 1}, {centre.x, -centre.y}, size);
        rt->gameObject()->AddComponent<engine::Image>();
        return rt;
    }
    const engine::DrawList& drawn() { return engine::RenderSystem::Current().lastFrame(); }
    const engine::DrawRecord* RecordOf(engine::GameObject* go) {
        for (const auto& r : drawn().records) {
            if (r.objectId == go->GetInstanceID()) return &r;
        }
        return nullptr;
    }

    engine::Engine e;
    engine::Canvas* canvas;
    engine::EventSystem* events;
};
