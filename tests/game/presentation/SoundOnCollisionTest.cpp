#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/CommandLine.h"
#include "game/platform/BuildParameters.h"
#include "game/presentation/SoundOnCollision.h"
#include "tests/game/presentation/AudioSceneFixture.h"

using engine::GameObject;
using engine::Vector3;
using Tarnwick::Platform::BuildParameters;

namespace {

constexpr const char* kImpact = "DestroyGlass";

// A crate with an impact sound and its own audio source, in the audio scene (headless mixer,
// real clips), with debug lines on.
class ImpactScene : public AudioScene {
protected:
    void SetUp() override {
        AudioScene::SetUp();
        engine::CommandLine::Set({"fizzmarket"});
        BuildParameters::Reset();
        BuildParameters::DebugMode();  // its own start-up lines are not this test's business
        log.Clear();
    }
    void TearDown() override {
        BuildParameters::Reset();
        AudioScene::TearDown();
    }

    // A unit crate at `at`, a dynamic body unless `body` is false.
    SoundOnCollision* Crate(Vector3 at, bool body = true) {
        GameObject* go = Box("Crate", at);
        if (body) go->AddComponent<engine::Rigidbody>()->mass = 1.0f;
        go->AddComponent<engine::AudioSource>()->set_playOnAwake(false);
        auto* sound = go->AddComponent<SoundOnCollision>();
        sound->ImpactSound = engine::AudioClip::Load(engine::Assets::Find("audio/sfx/DestroyGlass.wav"));
        return sound;
    }
    static GameObject* Box(const std::string& name, Vector3 at, int layer = 0) {
        GameObject* go = GameObject::Create(name);
        go->layer = layer;
        go->transform()->set_position(at);
        go->AddComponent<engine::BoxCollider>();
        return go;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) e.Frame(0.02);
    }
    // The forces of the impact lines logged so far.
    std::vector<float> LoggedForces() const {
        std::vector<float> out;
        const std::string marker = "Impact sound played. Force=";
        for (const auto& l : log.lines) {
            const size_t at = l.text.find(marker);
            if (at != std::string::npos) out.push_back(std::stof(l.text.substr(at + marker.size())));
        }
        return out;
    }
};

struct HitCase {
    const char* name;
    float speed;     // the crate's speed towards the wall
    int wallLayer;
    bool sounds;
    float volume;    // roughly: the impulse of a unit mass stopped dead, over 10
};
void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }

class ImpactByForce : public ImpactScene, public ::testing::WithParamInterface<HitCase> {};

// The crate slides into a wall 3 units away and stops against it.
TEST_P(ImpactByForce, LoudnessFollowsTheImpulseOfARealCollision) {
    const HitCase& c = GetParam();
    Box("Wall", {3, 0.5f, 0}, c.wallLayer);
    SoundOnCollision* crate = Crate({0, 0.5f, 0});
    crate->GetComponent<engine::Rigidbody>()->set_velocity({c.speed, 0, 0});
    Steps(static_cast<int>(3.0f / c.speed / 0.02f) + 10);
    ASSERT_GT(crate->transform()->position().x, 1.9f) << "the crate reached the wall";

    const auto plays = mixer.PlaysOf(kImpact);
    const auto forces = LoggedForces();
    if (!c.sounds) {
        EXPECT_TRUE(plays.empty());
        EXPECT_TRUE(forces.empty());
        return;
    }
    ASSERT_EQ(plays.size(), 1u) << "one impact, however long the crate rests on the wall";
    ASSERT_EQ(forces.size(), 1u);
    EXPECT_NEAR(forces[0], c.speed, 0.05f * c.speed + 0.05f);
    const float expected = std::min(forces[0] / 10.0f, 1.0f);
    EXPECT_FLOAT_EQ(plays[0].volume, expected) << "volume is force / 10 from the logged force";
    EXPECT_NEAR(plays[0].volume, c.volume, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(
    Impacts, ImpactByForce,
    ::testing::Values(HitCase{"Nudge", 0.5f, 0, false, 0.0f},
                      HitCase{"Knock", 3.0f, 0, true, 0.3f},
                      HitCase{"Bump", 5.0f, 0, true, 0.5f},
                      HitCase{"Crash", 8.0f, 1, true, 0.8f},
                      HitCase{"Smash", 25.0f, 0, true, 1.0f},
                      HitCase{"WallOnLayerTwo", 8.0f, 2, false, 0.0f},
                      HitCase{"WallOnLayerNine", 8.0f, 9, false, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// The collision reports built by hand, for the exact edges the physics cannot hit.
TEST_F(ImpactScene, ThresholdLayersVolumeCutAndLogLineAtTheEdges) {
    SoundOnCollision* crate = Crate({0, 0.5f, 0}, false);
    GameObject* floor = Box("Floor", {0, -1, 0}, 0);
    Frames(1);
    auto hit = [&](Vector3 impulse, int layer) {
        floor->layer = layer;
        engine::Collision c;
        c.gameObject = floor;
        c.collider = floor->GetComponent<engine::Collider>();
        c.transform = floor->transform();
        c.impulse = impulse;
        crate->OnCollisionEnter(c);
    };
    struct Row {
        Vector3 impulse;
        int layer;
        float volume;  // < 0: silent
        const char* force;
    };
    const Row rows[] = {
        {{1, 0, 0}, 0, -1, ""},           // exactly the threshold
        {{0, 0, -0.6f}, 0, -1, ""},       // below it
        {{0, 0, -1.25f}, 0, 0.125f, "1.25"},
        {{3, 0, 4}, 0, 0.5f, "5"},
        {{3, 0, 4}, 2, -1, ""},           // the floor on a silent layer
        {{0, 7.5f, 0}, 1, 0.75f, "7.5"},
        {{6, 0, 8}, 0, 1.0f, "10"},
        {{30, 0, 40}, 0, 1.0f, "50"},     // beyond the loudest: full volume
    };
    size_t played = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string("impulse length ") + std::to_string(r.impulse.magnitude()) +
                     " layer " + std::to_string(r.layer));
        log.Clear();
        hit(r.impulse, r.layer);
        const auto plays = mixer.PlaysOf(kImpact);
        if (r.volume < 0) {
            EXPECT_EQ(plays.size(), played);
            EXPECT_TRUE(log.lines.empty());
            continue;
        }
        ASSERT_EQ(plays.size(), played + 1);
        EXPECT_FLOAT_EQ(plays.back().volume, r.volume);
        if (played > 0) {
            EXPECT_TRUE(plays[played - 1].stopped) << "a new impact cuts the last";
        }
        ++played;
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0].type, engine::LogType::Log);
        EXPECT_EQ(log.WithoutTime()[0],
                  std::string("DEBUG -- [SoundOnCollision]'Crate' Impact sound played. Force=") +
                      r.force);
    }

    // Other limits; without debug lines the sound still plays, silently in the log.
    crate->ImpactThreshold = 5.0f;
    crate->MaxVolumeImpactForce = 20.0f;
    log.Clear();
    hit({3, 0, 4}, 0);
    EXPECT_EQ(mixer.PlaysOf(kImpact).size(), played);
    BuildParameters::DebugMode() = false;
    hit({0, 0, 6}, 0);
    ASSERT_EQ(mixer.PlaysOf(kImpact).size(), played + 1);
    EXPECT_FLOAT_EQ(mixer.PlaysOf(kImpact).back().volume, 0.3f);
    EXPECT_TRUE(log.lines.empty());
}

// Without a source or a clip nothing plays; it says so once, and nothing breaks.
TEST_F(ImpactScene, AMissingSourceOrClipIsReportedOnce) {
    SoundOnCollision* quiet = Crate({0, 0.5f, 0}, false);
    quiet->ImpactSound = nullptr;
    Frames(1);
    engine::Collision c;
    c.impulse = {0, 0, 5};
    quiet->OnCollisionEnter(c);
    quiet->OnCollisionEnter(c);
    EXPECT_TRUE(mixer.PlaysOf(kImpact).empty());
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
    EXPECT_TRUE(log.Has(engine::LogType::Warning, "no impact sound"));
    EXPECT_EQ(log.Count("Impact sound played"), 0);
}

}  // namespace
