#include <gtest/gtest.h>

#include <string>

#include "engine/input/InputState.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/presentation/ButtonClickSound.h"
#include "tests/game/presentation/AudioSceneFixture.h"

using engine::Button;
using engine::GameObject;
using engine::Toggle;
using engine::Vector2;

namespace {

// A menu on a canvas with an event system, under the audio scene; clicks go through the real
// pointer path (move, press, release). Points are logical pixels from the top-left corner of the
// 1920 x 1080 headless screen.
class ButtonClickSoundTest : public AudioScene {
protected:
    void SetUp() override {
        AudioScene::SetUp();
        canvas = engine::RectTransform::Create("Canvas")->gameObject()->AddComponent<engine::Canvas>();
        GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }

    // A 160 x 60 widget with an image to hit, centred on a point.
    template <class W>
    W* Widget(const std::string& name, Vector2 centre) {
        engine::RectTransform* rt = engine::RectTransform::Create(name, canvas->transform());
        rt->Place({0, 1}, {centre.x, -centre.y}, {160, 60});
        rt->gameObject()->AddComponent<engine::Image>();
        return rt->gameObject()->AddComponent<W>();
    }

    void Click(Vector2 at) {
        engine::InputState::Current().SetMousePosition({at.x, 1080.0f - at.y, 0.0f});
        Frames(1);
        engine::InputState::Current().SetMouseButton(0, true);
        Frames(1);
        engine::InputState::Current().SetMouseButton(0, false);
        Frames(1);
    }
    size_t Clicks() const { return mixer.PlaysOf("ButtonClick").size(); }
    static int SoundsOn(const GameObject* go) {
        return static_cast<int>(go->GetComponents<ButtonClickSound>().size());
    }

    engine::Canvas* canvas = nullptr;
};

TEST_F(ButtonClickSoundTest, EveryButtonAndToggleClicksOnceTheManagerHasStarted) {
    SetVolumes(0.5f, 1.0f);
    Button* play = Widget<Button>("Play", {300, 200});
    Toggle* fullscreen = Widget<Toggle>("Fullscreen", {300, 400});
    Button* hidden = Widget<Button>("Hidden", {300, 600});
    hidden->gameObject()->SetActive(false);
    Button* credits = Widget<Button>("Credits", {300, 800});
    credits->gameObject()->AddComponent<ButtonClickSound>();  // the scene gave it one already
    Build();

    Frames(1);
    EXPECT_EQ(SoundsOn(play->gameObject()), 1);
    EXPECT_EQ(SoundsOn(fullscreen->gameObject()), 1);
    EXPECT_EQ(SoundsOn(hidden->gameObject()), 1) << "inactive widgets get one too";
    EXPECT_EQ(SoundsOn(credits->gameObject()), 1) << "never a second one";
    EXPECT_EQ(SoundsOn(canvas->gameObject()), 0);
    Button* late = Widget<Button>("Late", {1000, 200});  // made after the manager started
    EXPECT_EQ(Clicks(), 0u) << "nothing clicks by itself";

    Click({300, 200});
    ASSERT_EQ(Clicks(), 1u);
    EXPECT_FLOAT_EQ(mixer.PlaysOf("ButtonClick")[0].volume, 0.5f) << "at the sound volume";

    // A toggle clicks when switched on and again when switched off.
    Click({300, 400});
    EXPECT_TRUE(fullscreen->isOn());
    EXPECT_EQ(Clicks(), 2u);
    Click({300, 400});
    EXPECT_FALSE(fullscreen->isOn());
    EXPECT_EQ(Clicks(), 3u);
    // Switched from code, it clicks too; without notification it stays quiet.
    fullscreen->set_isOn(true);
    EXPECT_EQ(Clicks(), 4u);
    fullscreen->SetIsOnWithoutNotify(false);
    EXPECT_EQ(Clicks(), 4u);

    Click({300, 800});
    EXPECT_EQ(Clicks(), 5u) << "one sound per click on a widget that had its own";

    // The hidden button hooks itself up once it is shown.
    hidden->gameObject()->SetActive(true);
    Frames(1);
    Click({300, 600});
    EXPECT_EQ(Clicks(), 6u);

    Click({1000, 200});
    EXPECT_EQ(Clicks(), 6u) << "a widget made later has no click sound";
    EXPECT_EQ(SoundsOn(late->gameObject()), 0);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(ButtonClickSoundTest, AWidgetThatOutlivesItsClickSoundStaysQuiet) {
    Button* back = Widget<Button>("Back", {300, 200});
    Toggle* music = Widget<Toggle>("Music", {300, 400});
    Build();
    Frames(1);
    Click({300, 200});
    ASSERT_EQ(Clicks(), 1u);

    engine::Destroy(back->GetComponent<ButtonClickSound>());
    engine::Destroy(music->GetComponent<ButtonClickSound>());
    Frames(1);
    int clicks = 0;
    back->onClick.AddListener([&] { ++clicks; });
    Click({300, 200});
    Click({300, 400});
    EXPECT_EQ(clicks, 1) << "the button still works";
    EXPECT_TRUE(music->isOn());
    EXPECT_EQ(Clicks(), 1u);
}

}  // namespace
