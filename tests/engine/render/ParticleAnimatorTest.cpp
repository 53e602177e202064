/*
 * Steps an engine frame by frame to check that particle systems emit, stop and die out at the
 * right moments, then drives an animator's state machine and reads the sprite it shows. The
 * particle tests count 0.02 s frames and compare particle counts. The animator test mostly calls
 * Step itself and lets the engine's own frames advance it only at the end. Each test builds its
 * own Engine before it creates objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 50.0;

void MakeCamera() {
    GameObject* go = GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    go->AddComponent<Camera>();
}

// The name goes to both texture and sprite, so a test can tell which animation frame is showing by
// sprite->name alone.
std::shared_ptr<Sprite> Frame(const std::string& name) {
    return Sprite::Create(Texture::Create(4, 4, {}, name), {0.5f, 0.5f}, 32.0f, name);
}

// Keeps the event names in the order they arrive. It sits on the same object as the Animator whose
// clip raises them.
class EventLog : public Behaviour, public IAnimationEventReceiver {
public:
    std::vector<std::string> heard;
    void OnAnimationEvent(const std::string& f) override { heard.push_back(f); }
};

}  // namespace

TEST(ParticleSystem, EmitsByRateAndBurstsAndDiesOut) {
    Engine e;
    Random::InitState(7);
    MakeCamera();
    GameObject* go = GameObject::Create("Sparks");
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->emission.rateOverTime = 10;
    ps->emission.bursts = {{0.5f, 20}};
    ps->duration = 1.0f;
    ps->loop = false;
    ps->startLifetime = 0.4f;
    // None has died yet: at 10 a second the first appears about 0.1 s in and lives 0.4 s.
    for (int i = 0; i < 20; ++i) e.Frame(kFrame);  // 0.4 s: about 4 from the rate
    EXPECT_NEAR(ps->particleCount(), 4, 1);
    for (int i = 0; i < 6; ++i) e.Frame(kFrame);   // past 0.5 s: the burst
    // The burst alone gives 20, so the check holds however many rate particles have died by 0.52
    // s.
    EXPECT_GE(ps->particleCount(), 20);
    EXPECT_TRUE(ps->isEmitting());
    // Drawn as one record with a quad per particle.
    const DrawRecord* r = RenderSystem::Current().lastFrame().FindFirst("particle");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->kind, DrawKind::Particles);
    EXPECT_EQ(r->indexCount, ps->particleCount() * 6);
    // 86 frames make 1.72 s. Emission ends at 1.0 s, and what was born last is gone by about 1.4
    // s.
    for (int i = 0; i < 60; ++i) e.Frame(kFrame);  // the cycle ends, the last ones die
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
    EXPECT_EQ(RenderSystem::Current().lastFrame().FindFirst("particle"), nullptr);
}

TEST(ParticleSystem, StopPauseAndTimeScale) {
    Engine e;
    MakeCamera();
    auto* ps = GameObject::Create("Smoke")->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;  // honoured: it waits until Play
    ps->emission.rateOverTime = 50;
    // Longer than the whole test runs, so no particle dies of age and the counts change only
    // through emission, Emit and Stop.
    ps->startLifetime = 10.0f;
    e.Frame(kFrame);
    EXPECT_FALSE(ps->isPlaying());
    ps->Play();
    for (int i = 0; i < 10; ++i) e.Frame(kFrame);
    int n = ps->particleCount();
    EXPECT_NEAR(n, 10, 1);
    Time::set_timeScale(0.0f);  // a paused game freezes its effects
    for (int i = 0; i < 10; ++i) e.Frame(kFrame);
    EXPECT_EQ(ps->particleCount(), n);
    Time::set_timeScale(1.0f);
    ps->Stop();
    for (int i = 0; i < 10; ++i) e.Frame(kFrame);
    EXPECT_EQ(ps->particleCount(), n);  // stopped: no new ones, the old ones live on
    EXPECT_TRUE(ps->IsAlive());
    // Emit works on a stopped system and counts at once, without a frame in between.
    ps->Emit(5);
    EXPECT_EQ(ps->particleCount(), n + 5);
    ps->Stop(true);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST(Animator, TriggersBoolsAndExitTimeDriveTheSprite) {
    Engine e;
    MakeCamera();
    auto idle = AnimationClip::Make("idle", {Frame("idle0"), Frame("idle1")}, 10);
    auto walk = AnimationClip::Make("walk", {Frame("walk0"), Frame("walk1"), Frame("walk2")}, 10);
    auto wave = AnimationClip::Make("wave", {Frame("wave0"), Frame("wave1")}, 10, false);
    wave->events = {{0.15f, "Waved"}};
    auto ctl = std::make_shared<AnimatorController>();
    ctl->AddState("Idle", idle);
    ctl->AddState("Walk", walk);
    ctl->AddState("Wave", wave);
    ctl->AddParameter("Walking", AnimatorParameterType::Bool);
    ctl->AddParameter("Hello", AnimatorParameterType::Trigger);
    ctl->AddTransition("Idle", "Walk").When(AnimatorConditionMode::If, "Walking");
    ctl->AddTransition("Walk", "Idle").When(AnimatorConditionMode::IfNot, "Walking");
    ctl->AddAnyStateTransition("Wave").When(AnimatorConditionMode::If, "Hello");
    // The exit time counts clip lengths, not seconds: 1.0 is the end of the 0.2 s wave, which is
    // why Idle is reached below after roughly 0.25 s.
    ctl->AddTransition("Wave", "Idle").After(1.0f);

    GameObject* go = GameObject::Create("Alchemist");
    auto* sr = go->AddComponent<SpriteRenderer>();
    auto* log = go->AddComponent<EventLog>();
    auto* anim = go->AddComponent<Animator>();
    anim->set_runtimeAnimatorController(ctl);
    // The first state added is the one entered, and its first frame is on the renderer before any
    // Step.
    EXPECT_EQ(anim->currentStateName(), "Idle");
    EXPECT_EQ(sr->sprite->name, "idle0");

    // At 10 frames a second 0.15 s falls in frame 1. The next step makes 0.25 s, which wraps round
    // the 0.2 s clip to 0.05 s, frame 0.
    anim->Step(0.15f);
    EXPECT_EQ(sr->sprite->name, "idle1");
    anim->Step(0.1f);
    EXPECT_EQ(sr->sprite->name, "idle0");  // loops

    anim->SetBool("Walking", true);
    anim->Step(0.01f);
    EXPECT_TRUE(anim->IsInState("Walk"));
    EXPECT_EQ(sr->sprite->name, "walk0");

    anim->SetTrigger("Hello");
    anim->Step(0.01f);
    EXPECT_TRUE(anim->IsInState("Wave"));
    EXPECT_FALSE(anim->GetBool("Hello"));  // used up
    anim->Step(0.1f);
    anim->Step(0.1f);  // passes 0.15 s: the clip's event
    EXPECT_EQ(log->heard, (std::vector<std::string>{"Waved"}));
    // Cleared before the wave ends, because Idle leads on to Walk while Walking is true.
    anim->SetBool("Walking", false);
    anim->Step(0.05f);  // the end of the clip leads back to Idle
    EXPECT_TRUE(anim->IsInState("Idle"));

    // The start is a fraction of the clip: half of 0.3 s is 0.15 s, so walk1 shows at once. The
    // zero step that follows moves no time but still tests the transitions.
    anim->Play("Walk", 0.5f);
    EXPECT_EQ(sr->sprite->name, "walk1");
    anim->Step(0.0f);
    EXPECT_TRUE(anim->IsInState("Idle"));  // Walking is false again

    // Frames follow the game's time in Update.
    anim->Play("Walk");
    anim->SetBool("Walking", true);
    for (int i = 0; i < 6; ++i) e.Frame(kFrame);  // 0.12 s
    EXPECT_EQ(anim->currentFrame(), 1);
}
