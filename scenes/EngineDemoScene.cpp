/*
 * Fills a scene with 200 circling objects and one spawner whose coroutine keeps making sparks that
 * are destroyed a second later. The movement is worked out from the clock and a stored centre, so
 * no error builds up from frame to frame. The save record is loaded before the audio manager is
 * created, because the volumes come from it.
 */
#include "scenes/EngineDemoScene.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/core/SaveFileManager.h"
#include "game/presentation/AudioManager.h"
#include "scenes/AudioSetup.h"

namespace {

using namespace engine;

// Walks in a circle around where it started.
class DemoWalker : public Behaviour {
public:
    float radius = 2.0f;
    float speed = 1.0f;

    // The centre is the position at Start, so an object must be placed before then.
    void Start() override { centre_ = transform()->position(); }
    void Update() override {
        float a = Time::time() * speed;
        transform()->set_position(centre_ + Vector3(std::cos(a), 0.0f, std::sin(a)) * radius);
    }

private:
    Vector3 centre_;
};

// Spawns a short-lived spark now and then.
class DemoSpawner : public Behaviour {
public:
    int spawned = 0;

    void Start() override { StartCoroutine(SpawnLoop()); }

private:
    Routine SpawnLoop() {
        Prefab spark("Spark", [](GameObject& root) { root.AddComponent<DemoWalker>()->speed = 4; });
        while (true) {
            co_await WaitForSeconds{0.25f};
            Vector3 at(Random::Range(-8.0f, 8.0f), 0.0f, Random::Range(-4.5f, 4.5f));
            GameObject* s = Instantiate(spark, at, Quaternion::identity());
            // With a spawn every 0.25 seconds and a life of one second, about four sparks exist at
            // a time.
            Destroy(s, 1.0f);
            AudioManager::PlaySound(SOUNDTYPE::SpawnItem);
            ++spawned;
        }
    }
};

}  // namespace

void BuildEngineDemoScene(Scene&) {
    for (int i = 0; i < 200; ++i) {
        GameObject* go = GameObject::Create("Walker " + std::to_string(i));
        // Twenty to a row: walker 45 is in column 5 of row 2 and starts at x -5, z -3.
        go->transform()->set_position(
            {static_cast<float>(i % 20) - 10.0f, 0.0f, static_cast<float>(i / 20) - 5.0f});
        auto* w = go->AddComponent<DemoWalker>();
        w->radius = 0.5f + static_cast<float>(i % 5) * 0.25f;
        w->speed = 0.5f + static_cast<float>(i % 7) * 0.2f;
    }
    GameObject::Create("Spawner")->AddComponent<DemoSpawner>();

    // Sound: the volumes come from the save record, so have one (a new game's when none).
    if (!SaveFileManager::SaveStringArr) SaveFileManager::LoadGame();
    CreateAudioManager(SceneMusic::Menu);
}
