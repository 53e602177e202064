#pragma once

namespace engine {
class Scene;
}

inline constexpr const char* kShopScene = "1";

// The shop day: the floor (the one-player and the co-operative map, of which the round manager
// keeps one), the players, the camera, the managers of the day and its interface. It starts with
// what the save record holds (mode, players, control presets, skins) and the current story
// stage; a day started straight into this scene plays the stage the story has reached.
void BuildShopScene(engine::Scene& scene);
