/*
 * Static front for scene handling that keeps no state of its own: each call goes to whichever
 * engine is current, which holds the scene list and the active scene.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace engine {

void SceneManager::AddScene(const std::string& name, std::function<void(Scene&)> builder) {
    Engine::Current().RegisterScene(name, std::move(builder));
}

void SceneManager::LoadScene(const std::string& name) {
    // An unknown name is only logged; the caller gets no result, so HasScene is the way to ask
    // beforehand.
    if (!Engine::Current().RequestLoadScene(name)) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded: it is not in the scene list");
    }
}

void SceneManager::LoadScene(int buildIndex) {
    if (!Engine::Current().RequestLoadScene(buildIndex)) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                        " couldn't be loaded: it is not in the scene list");
    }
}

Scene& SceneManager::GetActiveScene() { return Engine::Current().activeScene(); }

int SceneManager::sceneCountInBuildSettings() { return Engine::Current().SceneCount(); }

bool SceneManager::HasScene(const std::string& name) { return Engine::Current().HasScene(name); }

// Roots are looked up by this scene's address, not by its name.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    return Engine::Current().RootsOf(this);
}

}  // namespace engine
