/*
 * Sets a target of 60 frames per second at start and loads the scene it is given by name.
 */
#include "game/menus/TestButtonFunctions.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"

void TestButtonFunctions::Start() {
    engine::Application::set_targetFrameRate(60);
}

void TestButtonFunctions::LoadScene(const std::string& Name) {
    engine::Debug::Log("Start");
    engine::SceneManager::LoadScene(Name);
}
