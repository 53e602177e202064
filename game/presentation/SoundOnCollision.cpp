#include "game/presentation/SoundOnCollision.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "game/platform/Log.h"

namespace {

// Only bumps with objects on layers 0 and 1 make a sound.
constexpr int kHighestSoundingLayer = 1;

// The shortest decimal text that reads back as the same float: "5", "12.5", "0.125".
std::string Decimal(float value) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::to_string(value);
}

}  // namespace

void SoundOnCollision::Awake() {
    source_ = GetComponent<engine::AudioSource>();
}

void SoundOnCollision::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.gameObject && collision.gameObject->layer > kHighestSoundingLayer) return;
    const float force = collision.impulse.magnitude();
    if (!(force > ImpactThreshold)) return;

    engine::AudioSource* s = source_;
    if (!s) s = source_ = GetComponent<engine::AudioSource>();  // added after this component
    if (!s || !ImpactSound) {
        if (!warned_) {
            engine::Debug::LogWarning("SoundOnCollision on '" + gameObject()->name + "': " +
                                      (s ? "no impact sound" : "no audio source to play on"));
            warned_ = true;
        }
        return;
    }
    s->Stop();
    // A limit of 0 or less leaves no range to grow in: every impact is a full one.
    const float volume =
        MaxVolumeImpactForce > 0.0f ? std::clamp(force / MaxVolumeImpactForce, 0.0f, 1.0f) : 1.0f;
    s->PlayOneShot(ImpactSound, volume);
    Tarnwick::Platform::Log::DebugEvent(this, "Impact sound played. Force=" + Decimal(force));
}
