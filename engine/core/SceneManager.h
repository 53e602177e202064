#pragma once

#include <functional>
#include <string>

#include "engine/core/Scene.h"

namespace engine {

// Scene loading on the current engine. Loads happen at the end of the frame and replace every
// object except those kept with DontDestroyOnLoad.
class SceneManager {
public:
    static void AddScene(const std::string& name, std::function<void(Scene&)> builder);
    static void LoadScene(const std::string& name);
    static void LoadScene(int buildIndex);
    static Scene& GetActiveScene();
    static int sceneCountInBuildSettings();
    static bool HasScene(const std::string& name);
};

}  // namespace engine
