#include "game/presentation/UIAnimationManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using engine::GameObject;
using engine::Ref;
using engine::Routine;
using engine::Vector2;

namespace {

void Place(GameObject* go, Vector2 at) {
    if (auto* rt = go->GetComponent<engine::RectTransform>()) {
        rt->set_anchoredPosition(at);
        return;
    }
    engine::Vector3 p = go->transform()->localPosition();
    go->transform()->set_localPosition({at.x, at.y, p.z});
}

// Clears a running-slide flag however the slide ends: finished, stopped, or its manager
// switched off or removed with the scene. A flag left set would hold every back button.
struct FlagGuard {
    bool& flag;
    explicit FlagGuard(bool& f) : flag(f) { flag = true; }
    ~FlagGuard() { flag = false; }
    FlagGuard(const FlagGuard&) = delete;
    FlagGuard& operator=(const FlagGuard&) = delete;
};

void Show(const Ref<engine::Text>& label, int value) {
    if (label) label->set_text(std::to_string(value));
}

}  // namespace

void UIAnimationManager::Start() {
    // A slide this manager was asked for before its first frame is its own, not inherited.
    if (!openRoutine_.IsRunning()) EnableAnimationRunning = false;
    if (!closeRoutine_.IsRunning()) DisableAnimationRunning = false;
}

void UIAnimationManager::EnableUIObject(GameObject* go) {
    if (EnableAnimationRunning) return;
    if (!go) {
        engine::Debug::LogWarning("UIAnimationManager: no object to show");
        return;
    }
    openRoutine_ = StartCoroutine(OpenSlide(go));
}

void UIAnimationManager::DisableUIObject(GameObject* go) {
    if (DisableAnimationRunning) return;
    if (!go) {
        engine::Debug::LogWarning("UIAnimationManager: no object to hide");
        return;
    }
    closeRoutine_ = StartCoroutine(CloseSlide(go));
}

bool UIAnimationManager::IsOpening(const GameObject* go) const {
    return openRoutine_.IsRunning() && go && opening_.get() == go;
}

bool UIAnimationManager::IsClosing(const GameObject* go) const {
    return closeRoutine_.IsRunning() && go && closing_.get() == go;
}

// Slides go by the frame's real length, so a panel that opens as the game pauses (a tutorial)
// still arrives.
Routine UIAnimationManager::OpenSlide(Ref<GameObject> go) {
    FlagGuard running(EnableAnimationRunning);
    opening_ = go;
    _enableProgress = 0.0f;
    const Vector2 origin{0.0f, SlideOffset};
    const Vector2 destination{0.0f, 0.0f};
    Place(go, origin);
    go->SetActive(true);
    while (_enableProgress < 1.0f) {
        if (!go) co_return;
        _enableProgress += engine::Time::unscaledDeltaTime() * AnimationSpeed;
        Place(go, Vector2::Lerp(origin, destination, engine::Mathf::Clamp01(_enableProgress)));
        co_await engine::NextFrame{};
    }
    if (go) Place(go, destination);
    opening_ = nullptr;
}

Routine UIAnimationManager::CloseSlide(Ref<GameObject> go) {
    FlagGuard running(DisableAnimationRunning);
    closing_ = go;
    _disableProgress = 0.0f;
    const Vector2 origin{0.0f, 0.0f};
    const Vector2 destination{0.0f, -SlideOffset};
    Place(go, origin);
    while (_disableProgress < 1.0f) {
        if (!go) co_return;
        _disableProgress += engine::Time::unscaledDeltaTime() * AnimationSpeed;
        Place(go, Vector2::Lerp(origin, destination, engine::Mathf::Clamp01(_disableProgress)));
        co_await engine::NextFrame{};
    }
    if (go) {
        Place(go, destination);
        go->SetActive(false);
    }
    closing_ = nullptr;
}

engine::Coroutine UIAnimationManager::CountNumberTextUp(engine::Text* targetText, int startNumber,
                                                        int endNumber, float countTime,
                                                        float delay) {
    if (endNumber < startNumber) {
        // Counting up from above the end would never meet it; show where it was meant to end.
        engine::Debug::LogWarning("UIAnimationManager: count from " + std::to_string(startNumber) +
                                  " up to " + std::to_string(endNumber) + " shows the end at once");
        startNumber = endNumber;
    }
    return StartCoroutine(CountUp(targetText, startNumber, endNumber, countTime, delay));
}

// The steps are kept on the clock from the start of the count rather than one wait after
// another, so the count ends on time even when a step is not a whole number of frames; a
// frame that comes after several steps shows the latest.
Routine UIAnimationManager::CountUp(Ref<engine::Text> target, int startNumber, int endNumber,
                                    float countTime, float delay) {
    const double countStart = engine::Time::timeAsDouble() + delay;
    Show(target, startNumber);
    co_await engine::WaitForSeconds{delay};

    const int distance = endNumber - startNumber;
    const double step = distance > 0 ? static_cast<double>(countTime) / distance : 0.0;
    int value = startNumber;
    while (true) {
        if (!target) co_return;
        if (value == endNumber) {
            co_await engine::NextFrame{};
            co_return;
        }
        double wait = step;
        if (engine::Input::anyKey() || step <= 0.0) {
            value = endNumber;
        } else {
            const double elapsed = engine::Time::timeAsDouble() - countStart;
            const double due = 1.0 + std::floor(std::max(0.0, elapsed) / step + 1e-9);
            const double reached = std::min<double>(endNumber, startNumber + due);
            value = std::max(value + 1, static_cast<int>(reached));
            const double next = countStart + static_cast<double>(value - startNumber) * step;
            wait = std::max(0.0, next - engine::Time::timeAsDouble());
        }
        Show(target, value);
        co_await engine::WaitForSeconds{static_cast<float>(wait)};
    }
}
