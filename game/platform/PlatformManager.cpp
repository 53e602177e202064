/*
 * Runs scene changes and the fades around them. LoadScene either loads directly or starts
 * ChangeSceneWithFade, which calls FadeScreen on both sides of the load and sets _isLoading for
 * its whole length. The coroutine runs on the registered instance, and the fader only starts each
 * fade; the waits here keep the timing.
 */
#include "game/platform/PlatformManager.h"

#include <sstream>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/platform/Log.h"

namespace Tarnwick::Platform {

engine::Ref<PlatformManager> PlatformManager::_instance;

namespace {
const char* TrueFalse(bool b) {
    return b ? "True" : "False";
}
// Stream formatting drops trailing zeros: 0.5 gives "0.5", where std::to_string would give
// "0.500000".
std::string Decimal(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}
}  // namespace

PlatformManager* PlatformManager::Instance() {
    return _instance.get();
}

void PlatformManager::SetInstance(PlatformManager* manager) {
    _instance = manager;
}

void PlatformManager::Awake() {
    PlatformManager* registered = _instance.get();
    if (!registered) {
        SetInstance(this);
        engine::DontDestroyOnLoad(gameObject());
    } else if (registered != this) {
        engine::Destroy(gameObject());
    }
}

void PlatformManager::OnDestroy() {
    // A duplicate destroyed by Awake also comes through here and must not clear the registration
    // of the first manager.
    if (_instance.get() == this) _instance = nullptr;
}

void PlatformManager::LoadScene(int sceneIndex, bool withFade) {
    // A request made during a faded change is dropped, not queued.
    if (_isLoading) return;
    const std::string text =
        "LoadScene(" + std::to_string(sceneIndex) + ", fade=" + TrueFalse(withFade) + ")";
    Log::InfoEnter(this, text);
    if (withFade) {
        // The registered instance is preferred because Awake marks its object to survive the load
        // in the middle of the coroutine.
        PlatformManager* runner = _instance ? _instance.get() : this;
        runner->StartCoroutine(runner->ChangeSceneWithFade(sceneIndex, DEFAULT_TOTAL_FADE_TIME));
    } else {
        engine::SceneManager::LoadScene(sceneIndex);
    }
    Log::InfoExit(this, text);
}

void PlatformManager::FadeScreen(bool fadeIn, float time) {
    Log::InfoEnter(this, std::string("FadeScreen(fadeIn: ") + TrueFalse(fadeIn) +
                             ", time: " + Decimal(time) + ")");
    if (_instance && ScreenFaderControl) {
        ScreenFaderControl->StartFading(fadeIn, time);
        Log::InfoExit(this, "FadeScreen()");
    } else {
        // Only logged: a faded scene change without a fader still loads its scene after the same
        // waits.
        Log::Error(this, "Could not fade screen, instance or fader mising");
    }
}

// The waits are real time: a scene that starts paused (a tutorial holding the game) must still
// fade in, or it would stay black behind its own pause.
engine::Routine PlatformManager::ChangeSceneWithFade(int sceneIndex, float fadeTime) {
    Log::DebugEnter(this, "ChangeSceneWithFade(" + std::to_string(sceneIndex) +
                              ", fadeTime=" + Decimal(fadeTime) + ")");
    _isLoading = true;
    FadeScreen(false, fadeTime * 0.25f);
    // Twice the length of the fade, so the screen is fully black before the load. With 2 seconds
    // in all: black at 0.5, load at 1.0, fade in from 1.5 to 2.0.
    co_await engine::WaitForSecondsRealtime{fadeTime * 0.5f};
    engine::Debug::Log("PlatformManager - Fading - fade out complete");
    engine::SceneManager::LoadScene(sceneIndex);
    co_await engine::WaitForSecondsRealtime{fadeTime * 0.25f};
    engine::Debug::Log("PlatformManager - Fading - load scene complete");
    FadeScreen(true, fadeTime * 0.25f);
    co_await engine::WaitForSecondsRealtime{fadeTime * 0.25f};
    _isLoading = false;
    Log::DebugExit(this, "ChangeSceneWithFade()");
}

}  // namespace Tarnwick::Platform
