#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/platform/IScreenFader.h"

namespace engine {
class CanvasGroup;
}

namespace Tarnwick::Platform {

// The screen fader of the game: a black image over everything (a canvas of its own, drawn last)
// whose group opacity runs from 0 to 1 or back in real time, so a paused game still fades. It
// catches the pointer only while it is not fully clear.
class ScreenFader : public engine::Behaviour, public IScreenFader {
public:
    engine::Ref<engine::CanvasGroup> Group;

    // A fader on a new object with its own canvas, kept over scene loads by its caller.
    static ScreenFader* Create(engine::GameObject* parent);

    void StartFading(bool fadeIn, float time) override;
    float Opacity() const;

private:
    engine::Routine Fade(float from, float to, float time);
    engine::Coroutine _fade;
};

}  // namespace Tarnwick::Platform
