#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// A value picked at random between two bounds (both included) for each new particle.
struct MinMax {
    float min = 0.0f;
    float max = 0.0f;
    MinMax() = default;
    MinMax(float v) : min(v), max(v) {}  // NOLINT: a constant reads as a plain number
    MinMax(float lo, float hi) : min(lo), max(hi) {}
    float Pick() const;
};

// A particle effect on the floor: particles are born at the object over time and in bursts,
// fly at their speed, shrink or grow and fade over their life, and are drawn as one batch of
// small quads facing the camera. It runs on the game's time (time scale 0 freezes it) unless
// `useUnscaledTime` is set.
class ParticleSystem : public Renderer {
public:
    enum class Shape { Circle, Cone };
    enum class Space { Local, World };
    struct Burst {
        float time = 0.0f;  // seconds into each cycle
        int count = 10;
    };
    struct Emission {
        bool enabled = true;
        float rateOverTime = 10.0f;  // particles per second
        std::vector<Burst> bursts;
    };

    // Main settings.
    float duration = 5.0f;  // one cycle; bursts repeat every cycle when looping
    bool loop = true;
    bool playOnAwake = true;
    MinMax startLifetime{1.0f};
    MinMax startSpeed{2.0f};
    MinMax startSize{0.3f};  // world units
    Color startColor = Color::white();
    Color startColorAlt = Color::white();  // each particle gets a colour between the two
    float gravityModifier = 0.0f;          // world units per second squared, down the screen
    int maxParticles = 500;
    Space simulationSpace = Space::World;
    bool useUnscaledTime = false;
    Emission emission;
    // Where they start and which way they fly.
    Shape shape = Shape::Circle;
    float radius = 0.1f;      // spawn distance from the centre
    float coneAngle = 25.0f;  // half angle around the object's z (up the screen), degrees
    // Over the particle's life (linear from start to end).
    float sizeAtEnd = 1.0f;              // multiplier of the start size at the end of life
    Color colorAtEnd = Color(1, 1, 1, 0);  // multiplier of the start colour at the end of life
    // Looks.
    std::shared_ptr<Sprite> sprite;  // nullptr: a soft round dot
    bool additive = false;

    void Start() override;
    void Update() override;

    void Play();
    // Stops emitting; living particles finish their lives unless `clear`.
    void Stop(bool clear = false);
    void Pause();
    void Clear();
    // Emits `count` particles at once (also while stopped).
    void Emit(int count);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isEmitting() const { return playing_ && !paused_ && emitting_; }
    // Playing, or particles still alive.
    bool IsAlive() const { return isEmitting() || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return time_; }

    // Advances the effect by `seconds` (Update does this with the frame's time).
    void Simulate(float seconds);
    void Draw(const WorldView& view, const Vector3& position, DrawList& out) override;

private:
    struct Particle {
        Vector3 position;  // world, or relative to the object in local space
        Vector3 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 0.3f;
        Color color;
    };
    void Spawn();

    std::vector<Particle> particles_;
    float time_ = 0.0f;
    float pending_ = 0.0f;  // fractional particles owed by the rate
    bool playing_ = false;
    bool paused_ = false;
    bool emitting_ = false;
    bool everPlayed_ = false;
};

}  // namespace engine
