/*
 * Looks up the widgets once at start, subscribes to whichever exist and keeps the listener ids for
 * removal on destruction. Both handlers request an unnamed, non-looping sound, so repeated clicks
 * can overlap, and they stay silent while no audio manager is alive.
 */
#include "game/presentation/ButtonClickSound.h"

#include "game/presentation/AudioManager.h"

void ButtonClickSound::Start() {
    button = GetComponent<engine::Button>();
    toggle = GetComponent<engine::Toggle>();
    if (engine::Button* b = button) {
        buttonListener_ = b->onClick.AddListener([this] { ButtonClick(); });
    }
    if (engine::Toggle* t = toggle) {
        toggleListener_ = t->onValueChanged.AddListener([this](bool on) { ToggleClick(on); });
    }
}

void ButtonClickSound::OnDestroy() {
    // The widgets may outlive this component; they must not call back into it.
    if (engine::Button* b = button; b && buttonListener_)
        b->onClick.RemoveListener(buttonListener_);
    if (engine::Toggle* t = toggle; t && toggleListener_) {
        t->onValueChanged.RemoveListener(toggleListener_);
    }
    // Zero means no listener is registered, which is what the checks above test.
    buttonListener_ = toggleListener_ = 0;
}

void ButtonClickSound::ButtonClick() {
    AudioManager::PlaySound(SOUNDTYPE::ButtonClick, false, "", 1.0f);
}

void ButtonClickSound::ToggleClick(bool /*value*/) {
    AudioManager::PlaySound(SOUNDTYPE::ButtonClick, false, "", 1.0f);
}
