#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The scene's panel and number animations. A panel that opens drops in from above the screen,
// a panel that closes slides down out of it; each slide takes 1 / AnimationSpeed seconds. One
// opening and one closing slide may run at once (a panel switch), never two of a kind: a
// request that comes while a slide of its kind runs is dropped. The two static flags tell back
// buttons and panel switches to wait. Numbers on the results screen count up in game time.
//
// Panels are placed by their RectTransform's anchored position (an object without one by its
// local position); 1080 canvas units is the reference canvas's height, so a panel at 1080 lies
// just above the screen and one at -1080 just below it.
class UIAnimationManager : public engine::Behaviour {
public:
    // Slide progress per second.
    static constexpr float AnimationSpeed = 3.0f;
    // How far above (opening) or below (closing) the screen a sliding panel starts or ends.
    static constexpr float SlideOffset = 1080.0f;

    // An opening / a closing slide is running somewhere in the scene.
    inline static bool EnableAnimationRunning = false;
    inline static bool DisableAnimationRunning = false;

    // Opens `go` with the drop-in slide, unless an opening slide is already running.
    void EnableUIObject(engine::GameObject* go);
    // Closes `go` with the slide-out (it ends deactivated), unless a closing slide is running.
    void DisableUIObject(engine::GameObject* go);
    // Counts `targetText` up from `startNumber` to `endNumber`: it shows the start for `delay`
    // seconds, then steps up to the end over `countTime` seconds whatever the distance; any key
    // or button held down finishes the count at the next step. Game time throughout, so a
    // paused game holds the count.
    engine::Coroutine CountNumberTextUp(engine::Text* targetText, int startNumber, int endNumber,
                                        float countTime, float delay);

    // Whether this manager is sliding `go` in, or out, right now.
    bool IsOpening(const engine::GameObject* go) const;
    bool IsClosing(const engine::GameObject* go) const;

    // A new scene never inherits a running slide.
    void Start() override;

private:
    engine::Routine OpenSlide(engine::Ref<engine::GameObject> go);
    engine::Routine CloseSlide(engine::Ref<engine::GameObject> go);
    engine::Routine CountUp(engine::Ref<engine::Text> target, int startNumber, int endNumber,
                            float countTime, float delay);

    float _enableProgress = 0.0f;
    float _disableProgress = 0.0f;
    engine::Ref<engine::GameObject> opening_;
    engine::Ref<engine::GameObject> closing_;
    engine::Coroutine openRoutine_;
    engine::Coroutine closeRoutine_;
};
