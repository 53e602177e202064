#pragma once

namespace engine {
class Scene;
}

inline constexpr const char* kMainMenuScene = "MainMenu";

// The main menu: title screen, lobby with the walking characters, settings, end-of-game panel
// and the place of the upgrade shop (MainMenuShop.h). Layout and texts are described where they
// are made, in MainMenuScene.cpp.
void BuildMainMenuScene(engine::Scene& scene);
