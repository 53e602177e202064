/*
 * Sets up the opening screen: a dark camera, a canvas with the logo, title and byline under one
 * splash object, and the InitManager that receives the splash group and takes over from there. The
 * run-long services are ensured before anything else is created.
 */
#include "scenes/StartupScene.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/InitManager.h"
#include "scenes/PersistentServices.h"
#include "scenes/ShopWidgets.h"

using namespace engine;

void BuildStartupScene(Scene&) {
    EnsurePersistentServices();
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    camGo->AddComponent<Camera>()->backgroundColor = Color(0.07f, 0.05f, 0.07f, 1.0f);

    RectTransform* canvas = RectTransform::Create("Canvas");
    canvas->gameObject()->AddComponent<Canvas>();
    RectTransform* splash = RectTransform::Create("Splash", canvas);
    splash->Stretch();
    auto* group = splash->gameObject()->AddComponent<CanvasGroup>();
    // The group's alpha applies to everything below the splash, so icon, title and byline fade as
    // one. Zero keeps the first frame from flashing the logo.
    group->alpha = 0.0f;
    auto logo = SpriteAtlas::Load("sprites/logo.atlas");
    RectTransform* icon = RectTransform::Create("LogoIcon", splash);
    icon->Place({0.5f, 0.5f}, {0, 150}, {256, 256});
    icon->gameObject()->AddComponent<Image>()->sprite = logo->GetSprite("logo_icon");
    RectTransform* title = RectTransform::Create("LogoTitle", splash);
    // 861 by 224 units: the same whole factor on both sides keeps the title's proportions.
    title->Place({0.5f, 0.5f}, {0, -110}, {123 * 7, 32 * 7});
    title->gameObject()->AddComponent<Image>()->sprite = logo->GetSprite("logo_title");
    RectTransform* byline = RectTransform::Create("Byline", splash);
    byline->Place({0.5f, 0.5f}, {0, -290}, {900, 60});
    Text* by = shopui::Label(byline->transform(), "Text", "Tarnwick Games", 36,
                             TextAnchor::MiddleCenter, shopui::kLight);
    by->horizontalOverflow = Text::HorizontalWrapMode::Overflow;

    auto* init = GameObject::Create("InitManager")->AddComponent<InitManager>();
    init->splashGroup = group;
    init->useSplashScreen = true;
    // The Steam service's presence in the scene; the achievement service behind it is one of
    // the run-long services.
    GameObject* steam = GameObject::Create("SteamManager");
    // Starts inactive; the InitManager gets the reference, because a search by name may pass over
    // inactive objects.
    steam->SetActive(false);
    init->SteamManager = steam;
}
