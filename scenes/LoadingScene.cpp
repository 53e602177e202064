/*
 * Builds the loading scene in one pass: a camera with a dark background colour, a canvas with one
 * label, then the localisation and loading screen managers.
 */
#include "scenes/LoadingScene.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/LoadingScreenManager.h"
#include "game/menus/LocaLanguages.h"
#include "scenes/ShopWidgets.h"

using namespace engine;

void BuildLoadingScene(Scene&) {
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    camGo->AddComponent<Camera>()->backgroundColor = Color(0.07f, 0.05f, 0.07f, 1.0f);
    RectTransform* canvas = RectTransform::Create("Canvas");
    canvas->gameObject()->AddComponent<Canvas>();
    RectTransform* line = RectTransform::Create("LoadingText", canvas);
    // Anchor and pivot are both the bottom right corner, so the box's own corner sits 60 units in
    // from the right and bottom edges.
    line->Place({1, 0}, {-60, 60}, {600, 80}, {1, 0});
    shopui::Label(line->transform(), "Text", "@Loading", 44, TextAnchor::MiddleRight,
                  shopui::kLight);
    CreateLocaManager();
    GameObject::Create("LoadingScreenManager")->AddComponent<LoadingScreenManager>();
}
