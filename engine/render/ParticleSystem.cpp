/*
 * Simulates a particle effect and writes its living particles as quads into one draw record.
 * Update passes the frame's time to Simulate, which first ages and moves the particles, then emits
 * new ones by rate and bursts, and last advances the clock. Playing, emitting and paused are
 * separate flags: emission can end while particles live on, and a pause freezes both.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/WorldView.h"

namespace engine {

// Equal bounds return without drawing a random number, and swapped bounds are put in order.
float MinMax::Pick() const { return min == max ? min : Random::Range(std::min(min, max), std::max(min, max)); }

void ParticleSystem::Start() {
    // An effect that was already played by hand, even if stopped since, is not started again here.
    if (playOnAwake && !everPlayed_) Play();
}

void ParticleSystem::Play() {
    // Resuming keeps the clock and the owed fraction; they are reset below only when starting from
    // a stop.
    if (paused_) {
        paused_ = false;
        return;
    }
    if (!playing_) {
        time_ = 0.0f;
        pending_ = 0.0f;
    }
    playing_ = true;
    emitting_ = true;
    everPlayed_ = true;
}

void ParticleSystem::Stop(bool clear) {
    // Simulate moves particles before it tests this flag, so those still alive finish their flight
    // after a stop.
    playing_ = false;
    emitting_ = false;
    paused_ = false;
    if (clear) Clear();
}

void ParticleSystem::Pause() {
    if (playing_) paused_ = true;
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Spawn() {
    // At the limit new particles are dropped, not queued for later.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    Particle p;
    float angle = 0.0f;
    if (shape == Shape::Circle) {
        angle = Random::Range(0.0f, 2.0f * Mathf::PI);
    } else {
        // The sine goes into z, so a quarter turn points along +z and the cone spreads to both
        // sides of it.
        angle = Mathf::PI * 0.5f + Random::Range(-coneAngle, coneAngle) * Mathf::Deg2Rad;
    }
    Vector3 dir(std::cos(angle), 0.0f, std::sin(angle));
    Vector3 offset = dir * Random::Range(0.0f, std::max(0.0f, radius));
    Vector3 velocity = dir * startSpeed.Pick();
    // World particles are fixed in the world at birth and don't follow the object afterwards;
    // local ones are transformed on each draw and do.
    if (simulationSpace == Space::World) {
        const Transform* t = transform();
        p.position = t->TransformPoint(offset);
        p.velocity = t->TransformDirection(velocity);
    } else {
        p.position = offset;
        p.velocity = velocity;
    }
    // The lower limit keeps the division of age by lifetime in Draw away from zero.
    p.lifetime = std::max(0.01f, startLifetime.Pick());
    p.size = std::max(0.0f, startSize.Pick());
    p.color = Color::Lerp(startColor, startColorAlt, Random::value());
    particles_.push_back(p);
}

void ParticleSystem::Update() {
    Simulate(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void ParticleSystem::Simulate(float dt) {
    if (paused_ || dt <= 0.0f) return;
    // Age and move what lives.
    Vector3 gravity(0.0f, 0.0f, -gravityModifier);
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap, which avoids shifting the rest but changes their
            // order. The index stays put so the moved particle is also stepped.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        ++i;
    }
    if (!playing_) return;
    // Emission over this step, and the bursts whose time falls inside it.
    float from = time_, to = time_ + dt;
    if (emitting_ && emission.enabled) {
        // The fraction carries over between steps: 10 per second at 0.016 s adds 0.16 a step, so
        // the seventh step reaches 1.12, spawns one and keeps 0.12.
        pending_ += emission.rateOverTime * dt;
        int n = static_cast<int>(pending_);
        pending_ -= static_cast<float>(n);
        for (int i = 0; i < n; ++i) Spawn();
        float cycle = std::max(0.001f, duration);
        for (const Burst& b : emission.bursts) {
            // Burst times of every cycle in [from, to).
            float first = std::floor(from / cycle) * cycle + b.time;
            // With a 5 s cycle and a burst at 1 s, a step from 5.9 to 6.1 starts at 5 + 1 = 6 and
            // fires. Excluding the end of the step keeps a burst on the border of two steps from
            // firing twice.
            for (float at = first; at < to; at += cycle) {
                if (at >= from && (loop || at < cycle)) Emit(b.count);
                if (!loop) break;
            }
        }
    }
    time_ = to;
    // A one-shot effect stops emitting at its duration but counts as playing until its last
    // particle has died.
    if (!loop && time_ >= duration) {
        emitting_ = false;
        if (particles_.empty()) playing_ = false;
    }
}

void ParticleSystem::Draw(const WorldView& view, const Vector3& position, DrawList& out) {
    if (particles_.empty()) return;
    if (!sprite) sprite = RenderSystem::Current().DefaultParticleSprite();
    const Sprite& s = *sprite;
    DrawRecord& r = out.Begin(DrawLayer::World, DrawKind::Particles);
    r.blend = additive ? BlendMode::Additive : BlendMode::Alpha;
    r.texture = out.TextureIndex(s.texture);
    r.sortingOrder = sortingOrder;
    r.objectId = gameObject()->GetInstanceID();
    r.position = position;
    r.color = startColor;
    r.sprite = sprite;
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    const bool local = simulationSpace == Space::Local;
    const Transform* t = transform();
    const float u0 = s.u0(), u1 = s.u1(), v0 = s.v0(), v1 = s.v1();
    // The particle's size is the quad's height; the width follows the sprite's proportions.
    const float aspect = s.rect.height > 0 ? s.rect.width / s.rect.height : 1.0f;
    for (const Particle& p : particles_) {
        float k = p.age / p.lifetime;
        float size = p.size * Mathf::LerpUnclamped(1.0f, sizeAtEnd, k) * view.pixelsPerUnit;
        if (size <= 0.01f) continue;
        Color c = p.color * Color::Lerp(Color::white(), colorAtEnd, k);
        Vector3 wp = local ? t->TransformPoint(p.position) : p.position;
        Vector2 centre = view.ToLogical(wp);
        float hw = size * 0.5f * aspect, hh = size * 0.5f;
        Vector2 q[4] = {{centre.x - hw, centre.y - hh}, {centre.x + hw, centre.y - hh},
                        {centre.x + hw, centre.y + hh}, {centre.x - hw, centre.y + hh}};
        out.AddQuad(q, Color32::FromColor(c), u0, v0, u1, v1);
        minX = std::min(minX, q[0].x);
        minY = std::min(minY, q[0].y);
        maxX = std::max(maxX, q[2].x);
        maxY = std::max(maxY, q[2].y);
    }
    out.End(r);
    // If every particle was too small to draw, the record is removed again; its bounds would
    // otherwise come from the inverted starting values.
    if (r.indexCount == 0) {
        out.records.pop_back();
        return;
    }
    r.bounds = Rect::MinMaxRect(minX, minY, maxX, maxY);
}

}  // namespace engine
