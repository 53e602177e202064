#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

// Gives the button and/or toggle on its object the click sound: a click, and every change of
// the toggle (on or off), plays ButtonClick through the audio manager. The audio manager adds
// one to every button and toggle of the scene when it starts.
class ButtonClickSound : public engine::Behaviour {
public:
    // The widgets on the same object, found before the first frame.
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Toggle> toggle;

    void Start() override;
    void OnDestroy() override;

private:
    void ButtonClick();
    // The toggle's handler: clicks whatever the new value is.
    void ToggleClick(bool value);

    int buttonListener_ = 0;
    int toggleListener_ = 0;
};
