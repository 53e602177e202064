#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/platform/IScreenFader.h"

namespace Tarnwick::Platform {

// Loads scenes by build index, at once or behind a fade to black and back. One instance
// registers itself and survives scene loads; a later one removes its own object. Subclasses may
// add to the creation step and to LoadScene.
class PlatformManager : public engine::Behaviour {
public:
    static constexpr float DEFAULT_TOTAL_FADE_TIME = 2.0f;

    // The fader to use; may be absent.
    IScreenFader* ScreenFaderControl = nullptr;

    static PlatformManager* Instance();
    bool IsLoading() const { return _isLoading; }

    virtual void LoadScene(int sceneIndex, bool withFade);
    void FadeScreen(bool fadeIn, float time);

    void Awake() override;
    void OnDestroy() override;

protected:
    static void SetInstance(PlatformManager* manager);
    void SetIsLoading(bool loading) { _isLoading = loading; }

private:
    engine::Routine ChangeSceneWithFade(int sceneIndex, float fadeTime);

    bool _isLoading = false;
    static engine::Ref<PlatformManager> _instance;
};

}  // namespace Tarnwick::Platform
