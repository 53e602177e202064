/*
 * Builds a small potion shop and an interface that changes it while it runs. BuildWorld creates
 * the camera with its effects, the floor and the props, and returns handles to the parts that can
 * be changed. BuildInterface reads starting values from those handles and copies them into the
 * widget listeners, so it has to run second. After that, input reaches the scene through the
 * listeners, while the small behaviours move the walker, the clock and the fade from the engine's
 * time.
 */
#include "scenes/EngineShowcaseScene.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/platform/Assets.h"
#include "engine/render/Animator.h"
#include "engine/render/Antialiasing.h"
#include "engine/render/Bloom.h"
#include "engine/render/Camera.h"
#include "engine/render/ContrastEnhance.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Vignette.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "scenes/EngineShowcaseArt.h"
#include "scenes/EngineShowcaseUI.h"

using namespace engine;
using namespace showcase;

namespace {

// Walks a circle around where it started, facing the way it goes.
class CircleWalker : public Behaviour {
public:
    float radius = 2.2f;
    float speed = 0.6f;  // radians a second

    // The path is centred on the position at Start, so the object must be placed before that.
    void Start() override { centre_ = transform()->position(); }
    void Update() override {
        float a = Time::time() * speed;
        // Depth is scaled by 0.7, so the path is an ellipse: with radius 2.2 it reaches 2.2 to the
        // sides and 1.54 in z. One lap at 0.6 radians a second takes about 10.5 seconds.
        transform()->set_position(centre_ + Vector3(std::cos(a), 0, std::sin(a) * 0.7f) * radius);
        // x follows the cosine, whose slope is minus the sine, so x falls while the sine is
        // positive. This holds for a positive speed.
        if (auto* sr = GetComponent<SpriteRenderer>()) sr->flipX = std::sin(a) > 0;  // moving left
    }

private:
    Vector3 centre_;
};

// A clock that counts the game's time: the label changes every frame, the ring fills every ten
// seconds and the mood bar swings.
class ShopClock : public Behaviour {
public:
    // The parts this clock drives. Update tests each one by itself, so a clock with only some of
    // them set still works.
    Ref<Text> label;
    Ref<Image> ring;
    Ref<Image> mood;

    void Update() override {
        float t = Time::time();
        if (label) {
            char buf[32];
            // Splits the time into whole minutes and the remaining seconds: 75.5 gives 1 and 15.5,
            // shown as 01:15.5. The width of 4 pads small seconds with a zero, as in 05.2.
            int minutes = static_cast<int>(t) / 60;
            std::snprintf(buf, sizeof buf, "%02d:%04.1f", minutes, t - minutes * 60.0f);
            label->text = buf;
        }
        // At 23 seconds the remainder is 3, so the ring is 0.3 full; it drops back to empty at
        // each multiple of ten.
        if (ring) ring->fillAmount = Mathf::Repeat(t, 10.0f) / 10.0f;
        if (mood) {
            // Swings between 0.05 and 0.95, so the bar is never quite empty or full. The same
            // number blends the colour from red to green.
            mood->fillAmount = 0.5f + 0.45f * std::sin(t * 0.7f);
            mood->color = Color::Lerp(Color(1, 0.3f, 0.3f, 1), Color(0.4f, 1, 0.4f, 1), mood->fillAmount);
        }
    }
};

// Fades a panel in over a second when the scene starts.
class FadeIn : public Behaviour {
public:
    // Used as a divisor, so it must be above zero.
    float seconds = 1.0f;
    // Unscaled time keeps the fade at its normal pace even if the game's time is slowed or paused.
    void Start() override { from_ = Time::unscaledTime(); }
    void Update() override {
        // The alpha of the CanvasGroup covers the panel and its children together. Without that
        // component on the same object nothing happens.
        if (auto* g = GetComponent<CanvasGroup>()) {
            g->alpha = Mathf::Clamp01((Time::unscaledTime() - from_) / seconds);
        }
    }

private:
    float from_ = 0.0f;
};

// Looks the frames up in the order given, which is the order they play in. Four frames at 8 a
// second make a cycle of half a second.
std::shared_ptr<AnimationClip> Clip(SpriteAtlas& atlas, const std::string& name,
                                    const std::vector<std::string>& frames, float fps, bool loop = true) {
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (const std::string& f : frames) sprites.push_back(atlas.GetSprite(f));
    return AnimationClip::Make(name, sprites, fps, loop);
}

// Creates an object with a sprite at a position. With no name given it takes the sprite's own, so
// the sprite must not be null then. Sorting orders used here are -100 for the floor, 0 for props,
// 1 for lights, and 2 and 3 for smoke and sparkles.
SpriteRenderer* Place(const std::shared_ptr<Sprite>& sprite, Vector3 at, int order = 0,
                      const std::string& name = {}) {
    GameObject* go = GameObject::Create(name.empty() ? sprite->name : name);
    go->transform()->set_position(at);
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = sprite;
    sr->sortingOrder = order;
    return sr;
}

// What the interface needs from the world. The listeners copy single handles out of it, so the
// struct itself need not outlive the building of the scene.
struct World {
    Ref<Camera> camera;
    Ref<Bloom> bloom;
    Ref<ContrastEnhance> contrast;
    Ref<Vignette> vignette;
    Ref<Antialiasing> antialiasing;
    Ref<ParticleSystem> sparkles;
    Ref<Animator> plant;
    Ref<SpriteRenderer> brew;
    // Holds the plank tiles only; the stone aisle is left out and so keeps its look when the floor
    // style changes.
    std::vector<Ref<SpriteRenderer>> floor;
    std::shared_ptr<SpriteAtlas> atlas;
};

World BuildWorld() {
    World w;
    w.atlas = ShowcaseAtlas();
    SpriteAtlas& atlas = *w.atlas;

    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    // The shop lies flat on the x and z axes at y 0, with the camera 10 above it.
    camGo->transform()->set_position({0, 10, 0});
    auto* cam = camGo->AddComponent<Camera>();
    // Matches the middle entry of the zoom list, which the interface preselects.
    cam->orthographicSize = 5.0f;
    cam->backgroundColor = Color(0.05f, 0.04f, 0.07f, 1);
    w.camera = cam;
    auto* bloom = camGo->AddComponent<Bloom>();
    bloom->intensity = 0.7f;
    bloom->threshold = 0.55f;
    w.bloom = bloom;
    auto* contrast = camGo->AddComponent<ContrastEnhance>();
    // Starts off, like the smooth scaling below. The toggles are given their first values by hand
    // in BuildInterface, so a change here needs the same change there.
    contrast->set_enabled(false);
    w.contrast = contrast;
    auto* vignette = camGo->AddComponent<Vignette>();
    vignette->intensity = 0.5f;
    w.vignette = vignette;
    auto* aa = camGo->AddComponent<Antialiasing>();
    aa->set_enabled(false);
    w.antialiasing = aa;

    // The floor: planks, with a stone aisle down the middle.
    GameObject* floor = GameObject::Create("Floor");
    // Lays 13 rows of 21 tiles. The three middle columns are the aisle, which leaves 234 of the
    // 273 tiles in the list for restyling.
    for (int z = -6; z <= 6; ++z) {
        for (int x = -10; x <= 10; ++x) {
            bool aisle = x >= -1 && x <= 1;
            SpriteRenderer* tile = Place(atlas.GetSprite(aisle ? "floor_b" : "floor_a"),
                                         {static_cast<float>(x), 0, static_cast<float>(z)}, -100, "Tile");
            tile->transform()->SetParent(floor->transform());
            if (!aisle) w.floor.emplace_back(tile);
        }
    }

    // The cauldron, its glow, its smoke and its sparkles.
    Place(atlas.GetSprite("cauldron"), {0, 0, -0.2f}, 0, "Cauldron")->transform()->set_localScale({2, 1, 2});
    // The glow is a separate sprite just over the cauldron, so the colour swatches can tint the
    // brew without touching the pot.
    SpriteRenderer* brew = Place(atlas.GetSprite("lamp"), {0, 0, 1.55f}, 1, "Brew glow");
    brew->color = Color(0.55f, 1.0f, 0.85f, 0.9f);
    w.brew = brew;
    GameObject* smokeGo = GameObject::Create("Smoke");
    smokeGo->transform()->set_position({0, 0, 1.6f});
    auto* smoke = smokeGo->AddComponent<ParticleSystem>();
    smoke->shape = ParticleSystem::Shape::Cone;
    smoke->coneAngle = 15;
    // At 6 a second and a life of 2 to 3 seconds, some 12 to 18 puffs hang in the air. They swell
    // as they age, while the sparkles below shrink.
    smoke->emission.rateOverTime = 6;
    smoke->startLifetime = {2.0f, 3.0f};
    smoke->startSpeed = {0.4f, 0.7f};
    smoke->startSize = {0.5f, 0.9f};
    smoke->sizeAtEnd = 2.5f;
    smoke->startColor = Color(0.6f, 0.6f, 0.7f, 0.35f);
    smoke->startColorAlt = Color(0.4f, 0.45f, 0.5f, 0.25f);
    smoke->sortingOrder = 2;
    GameObject* sparkGo = GameObject::Create("Sparkles");
    sparkGo->transform()->set_position({0, 0, 1.5f});
    auto* sparks = sparkGo->AddComponent<ParticleSystem>();
    sparks->sprite = atlas.GetSprite("spark");
    sparks->shape = ParticleSystem::Shape::Cone;
    sparks->coneAngle = 35;
    sparks->emission.rateOverTime = 24;
    // An opening burst of 30 comes on top of the steady rate; the button in the interface emits
    // more through the stored handle.
    sparks->emission.bursts = {{0.0f, 30}};
    sparks->duration = 4.0f;
    sparks->startLifetime = {0.8f, 1.4f};
    sparks->startSpeed = {1.5f, 3.0f};
    sparks->startSize = {0.2f, 0.45f};
    sparks->sizeAtEnd = 0.2f;
    sparks->gravityModifier = 2.0f;
    sparks->startColor = Color(1.0f, 0.9f, 0.4f, 1);
    sparks->startColorAlt = Color(0.5f, 1.0f, 0.9f, 1);
    // Additive drawing adds the sparks' light to what is behind them, so overlapping sparks get
    // brighter.
    sparks->additive = true;
    sparks->sortingOrder = 3;
    w.sparkles = sparks;

    // Flasks bubbling on the shelf.
    auto bubble = std::make_shared<AnimatorController>();
    // The three flasks share this controller, but each has its own Animator and so its own
    // playback.
    bubble->AddState("Bubble", Clip(atlas, "bubble", {"flask_0", "flask_1", "flask_2", "flask_3"}, 6));
    const float shelf[3] = {-2.0f, 2.0f, 3.3f};
    for (int i = 0; i < 3; ++i) {
        SpriteRenderer* f = Place(atlas.GetSprite("flask_0"), {shelf[i], 0, 2.5f}, 0, "Flask");
        auto* anim = f->gameObject()->AddComponent<Animator>();
        // Speeds of 0.8, 1.05 and 1.3 let the flasks drift apart, so they do not bubble in step.
        anim->speed = 0.8f + 0.25f * i;
        anim->set_runtimeAnimatorController(bubble);
    }
    // Lamps whose light blooms.
    for (float x : {-3.2f, 3.2f}) {
        Place(atlas.GetSprite("lamp"), {x, 0, 3.9f}, 1, "Lamp")->color = Color(1, 0.95f, 0.7f, 1);
    }

    // A plant that grows one stage each time it is watered, then starts over.
    auto grow = std::make_shared<AnimatorController>();
    // Each stage is a clip of a single frame, so the picture changes only when the state does.
    grow->AddState("Seedling", Clip(atlas, "seedling", {"plant_0"}, 1));
    grow->AddState("Sprout", Clip(atlas, "sprout", {"plant_1"}, 1));
    grow->AddState("Bloom", Clip(atlas, "bloom", {"plant_2"}, 1));
    // A trigger is used up by the transition it fires, so one watering moves one stage. A plain
    // bool would stay set and let the plant run on through the stages.
    grow->AddParameter("Water", AnimatorParameterType::Trigger);
    grow->AddTransition("Seedling", "Sprout").When(AnimatorConditionMode::If, "Water");
    grow->AddTransition("Sprout", "Bloom").When(AnimatorConditionMode::If, "Water");
    grow->AddTransition("Bloom", "Seedling").When(AnimatorConditionMode::If, "Water");
    SpriteRenderer* plant = Place(atlas.GetSprite("plant_0"), {-3.0f, 0, -1.0f}, 0, "Plant");
    plant->transform()->set_localScale({1.5f, 1, 1.5f});
    auto* plantAnim = plant->gameObject()->AddComponent<Animator>();
    plantAnim->set_runtimeAnimatorController(grow);
    w.plant = plantAnim;

    // An alchemist walking around the cauldron, passing in front of and behind things.
    auto walkCtl = std::make_shared<AnimatorController>();
    walkCtl->AddState("Walk", Clip(atlas, "walk", {"walker_0", "walker_1", "walker_2", "walker_3"}, 8));
    // This spot becomes the centre of the walk, a little in front of the cauldron, because
    // CircleWalker reads it at Start.
    SpriteRenderer* walker = Place(atlas.GetSprite("walker_0"), {0, 0, -0.6f}, 0, "Alchemist");
    walker->transform()->set_localScale({1.6f, 1, 1.6f});
    walker->gameObject()->AddComponent<Animator>()->set_runtimeAnimatorController(walkCtl);
    walker->gameObject()->AddComponent<CircleWalker>();
    return w;
}

// ---------------------------------------------------------------- the interface

void BuildInterface(World& w) {
    auto* canvas = RectTransform::Create("Canvas")->gameObject()->AddComponent<Canvas>();
    Transform* root = canvas->transform();

    // The title banner.
    RectTransform* banner = Panel(root, "Banner", Color(0.07f, 0.05f, 0.10f, 0.92f));
    // Anchored to both top corners, so the banner follows the canvas width: the 0 in the size adds
    // nothing to that width and 90 is the height. The pivot at the top edge makes it hang down
    // from there.
    banner->SetAnchors({0, 1}, {1, 1});
    banner->set_pivot({0.5f, 1});
    banner->set_sizeDelta({0, 90});
    banner->set_anchoredPosition({0, 0});
    RectTransform* titleRt = RectTransform::Create("Title", banner);
    titleRt->Stretch();
    titleRt->set_offsetMin({40, 0});
    auto* title = titleRt->gameObject()->AddComponent<Text>();
    title->text = "<color=#ffcc44>Fizzmarket</color> engine showcase";
    title->fontSize = 46;
    title->fontStyle = Text::FontStyle::Bold;
    title->alignment = TextAnchor::MiddleLeft;
    title->color = kInk;
    // The shop name field further down rewrites this title through the handle.
    Ref<Text> titleRef(title);

    // Left: the controls.
    RectTransform* left = Panel(root, "Controls", kPanel);
    // Anchor and pivot are the top left corner, so the panel starts 110 below the top, 20 clear of
    // the 90 high banner.
    left->Place({0, 1}, {40, -110}, {500, 950}, {0, 1});
    auto* col = left->gameObject()->AddComponent<VerticalLayoutGroup>();
    col->padding = {20, 20, 14, 14};
    col->spacing = 6;
    col->childControlWidth = true;
    col->childControlHeight = true;
    // Rows keep their preferred heights and are not stretched to fill the column, so spare room
    // stays at the bottom.
    col->childForceExpandHeight = false;
    Transform* lt = left->transform();

    auto heading = [](Transform* under, const std::string& text) {
        return Label(under, text, 28, TextAnchor::MiddleLeft, kAccent, 36);
    };
    heading(lt, "World");
    Button* burst = MakeButton(lt, "Sparkle burst", 52);
    Text* bursts = Label(lt, "Bursts: 0", 22, TextAnchor::MiddleLeft, kInk, 30);
    Ref<Text> burstsRef(bursts);
    // The listener runs long after this function has returned, so the counter lives on the heap
    // and is owned by the listener's copy of the pointer. A reference to a local would dangle.
    auto count = std::make_shared<int>(0);
    Ref<ParticleSystem> sparks = w.sparkles;
    burst->onClick.AddListener([sparks, burstsRef, count] {
        if (sparks) sparks->Emit(40);
        ++*count;
        if (burstsRef) burstsRef->text = "Bursts: " + std::to_string(*count);
    });
    Button* water = MakeButton(lt, "Water the plant", 52);
    Ref<Animator> plant = w.plant;
    water->onClick.AddListener([plant] {
        if (plant) plant->SetTrigger("Water");
    });

    heading(lt, "Image effects");
    // Works for the different effect types because it only needs the common base with its enabled
    // flag. It reacts to changes only, so the toggle's first value must already match the effect.
    auto bindEffect = [](Toggle* t, Ref<Behaviour> effect) {
        t->onValueChanged.AddListener([effect](bool on) {
            if (effect) effect->set_enabled(on);
        });
    };
    bindEffect(MakeToggle(lt, "Bloom", true), Ref<Behaviour>(w.bloom.get()));
    // The slider starts from the bloom's current strength, so the handle must be set by now.
    Slider* intensity = MakeSlider(lt, 0.0f, 3.0f, w.bloom->intensity);
    Ref<Bloom> bloom = w.bloom;
    intensity->onValueChanged.AddListener([bloom](float v) {
        if (bloom) bloom->intensity = v;
    });
    bindEffect(MakeToggle(lt, "Contrast", false), Ref<Behaviour>(w.contrast.get()));
    bindEffect(MakeToggle(lt, "Vignette", true), Ref<Behaviour>(w.vignette.get()));
    bindEffect(MakeToggle(lt, "Smooth scaling", false), Ref<Behaviour>(w.antialiasing.get()));
    Toggle* full = MakeToggle(lt, "Full screen", Screen::fullScreen());
    full->onValueChanged.AddListener([](bool on) { Screen::set_fullScreen(on); });

    heading(lt, "Camera");
    Dropdown* zoom = MakeDropdown(lt, {"Close up", "Whole shop", "Far away"});
    // Shows "Whole shop" without raising a change, since the camera already has that size.
    zoom->SetValueWithoutNotify(1);
    Ref<Camera> cam = w.camera;
    zoom->onValueChanged.AddListener([cam](int v) {
        // In the order of the dropdown's entries; adding an entry needs a size here too. The clamp
        // keeps the index inside the array.
        static constexpr float kSizes[3] = {3.5f, 5.0f, 7.0f};
        if (cam) cam->orthographicSize = kSizes[std::clamp(v, 0, 2)];
    });

    heading(lt, "Shop name");
    InputField* name = MakeInputField(lt, "Type a name, press Return");
    name->characterLimit = 18;
    name->onSubmit.AddListener([titleRef](const std::string& s) {
        if (!titleRef) return;
        // An empty name brings the first title back. A name such as Moon gives "Moon potion shop"
        // with the name in the accent colour of the markup.
        titleRef->text = s.empty() ? "<color=#ffcc44>Fizzmarket</color> engine showcase"
                                   : "<color=#ffcc44>" + s + "</color> potion shop";
    });

    // Floor style: a toggle group, one of two.
    heading(lt, "Floor");
    auto* floorGroup = left->gameObject()->AddComponent<ToggleGroup>();
    Toggle* planks = MakeToggle(lt, "Wooden planks", true);
    Toggle* stone = MakeToggle(lt, "Stone tiles", false);
    // The group lets one of the two be on, so choosing one switches the other off.
    planks->set_group(floorGroup);
    stone->set_group(floorGroup);
    // A shared copy of the tile list, because the World passed in is a local of the caller and is
    // gone by the time the toggle is used.
    auto floorTiles = std::make_shared<std::vector<Ref<SpriteRenderer>>>(w.floor);
    std::shared_ptr<SpriteAtlas> atlas = w.atlas;
    // One listener is enough: choosing planks makes the group turn stone off, which arrives here
    // as false and puts the planks back.
    stone->onValueChanged.AddListener([floorTiles, atlas](bool on) {
        auto sprite = atlas->GetSprite(on ? "floor_b" : "floor_a");
        for (auto& t : *floorTiles) {
            if (t) t->sprite = sprite;
        }
    });

    // Right: a clock, a mood bar, recipes in a scroll view and colour swatches.
    RectTransform* right = Panel(root, "Shop", kPanel);
    right->Place({1, 1}, {-40, -120}, {480, 920}, {1, 1});
    // FadeIn looks for this group on its own object and changes its alpha.
    right->gameObject()->AddComponent<CanvasGroup>();
    right->gameObject()->AddComponent<FadeIn>();
    auto* rcol = right->gameObject()->AddComponent<VerticalLayoutGroup>();
    rcol->padding = {20, 20, 20, 20};
    rcol->spacing = 10;
    rcol->childControlWidth = true;
    rcol->childControlHeight = true;
    rcol->childForceExpandHeight = false;
    Transform* rt = right->transform();

    Label(rt, "Day clock", 30, TextAnchor::MiddleLeft, kAccent);
    RectTransform* clockRow = RectTransform::Create("Clock", rt);
    // The row has no content that would give it a height, so it states one; 110 leaves a little
    // room around the ring of 100.
    clockRow->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 110;
    RectTransform* ringBack = Panel(clockRow->transform(), "Ring back", Color(0.18f, 0.14f, 0.25f, 1));
    ringBack->Place({0, 0.5f}, {55, 0}, {100, 100});
    RectTransform* ringRt = RectTransform::Create("Ring", ringBack);
    ringRt->Stretch(6);
    auto* ring = ringRt->gameObject()->AddComponent<Image>();
    ring->color = kAccent;
    // The fill amount that ShopClock sets matters only for a filled image; the mood bar below
    // needs the same type.
    ring->type = Image::Type::Filled;
    ring->fillMethod = Image::FillMethod::Radial360;
    ring->fillOrigin = 2;
    RectTransform* timeRt = RectTransform::Create("Time", clockRow);
    timeRt->Stretch();
    // Starts the time to the right of the ring.
    timeRt->set_offsetMin({130, 0});
    auto* time = timeRt->gameObject()->AddComponent<Text>();
    time->fontSize = 44;
    time->alignment = TextAnchor::MiddleLeft;
    time->color = kInk;
    Label(rt, "Mood", 24, TextAnchor::MiddleLeft, kInk, 30);
    RectTransform* moodRow = RectTransform::Create("Mood", rt);
    moodRow->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 24;
    moodRow->gameObject()->AddComponent<Image>()->color = Color(0.18f, 0.14f, 0.25f, 1);
    RectTransform* moodFill = RectTransform::Create("Mood fill", moodRow);
    // An inset of 3 leaves the dark row behind visible as a border and as the empty part of the
    // bar.
    moodFill->Stretch(3);
    auto* mood = moodFill->gameObject()->AddComponent<Image>();
    mood->type = Image::Type::Filled;
    mood->fillMethod = Image::FillMethod::Horizontal;
    auto* clock = right->gameObject()->AddComponent<ShopClock>();
    // Set straight after the component is added, before its first Update.
    clock->label = time;
    clock->ring = ring;
    clock->mood = mood;

    Label(rt, "Recipes", 30, TextAnchor::MiddleLeft, kAccent);
    ScrollRect* recipes = MakeScrollView(rt, 300);
    const char* lines[] = {
        "<color=#ff4455>red</color> + <color=#ffdd33>yellow</color> = <color=#ff9922>orange</color>",
        "<color=#ffdd33>yellow</color> + <color=#3388ff>blue</color> = <color=#44cc55>green</color>",
        "<color=#ff4455>red</color> + <color=#3388ff>blue</color> = <color=#aa44dd>purple</color>",
        "any + <color=#ffffff>white</color> = lighter",
        "any + <color=#8a8a99>coal</color> = <color=#b0b0c0>black</color>",
        "herb + mortar = <b>dust</b>",
        "dust + water + flask = <b>potion</b>",
        "sugar + heat = <color=#ff88cc>candy</color>",
        "huge flask = <size=30>more gold</size>",
        "<i>ghosts</i> hate water",
        "slimes fear dust of their colour",
        "thieves run from a full bucket",
    };
    // The labels go under the scroll view's content, which is the part that moves. Twelve lines of
    // 36 come to 432 before spacing, more than the 300 of the view, so there is something to
    // scroll.
    for (const char* l : lines) Label(recipes->content->transform(), l, 22, TextAnchor::MiddleLeft, kInk, 36);

    Label(rt, "Brew colour", 30, TextAnchor::MiddleLeft, kAccent);
    RectTransform* grid = RectTransform::Create("Swatches", rt);
    grid->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 130;
    auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
    // Six cells of 60 with five gaps of 8 take 400, which fits the 440 left inside the panel's
    // padding. The twelve swatches make two rows of 128 in all, just within the 130 set above.
    g->cellSize = {60, 60};
    g->spacing = {8, 8};
    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g->constraintCount = 6;
    const Color swatches[] = {{1, 0.3f, 0.35f, 1}, {1, 0.6f, 0.2f, 1},  {1, 0.9f, 0.3f, 1},
                              {0.4f, 0.9f, 0.4f, 1}, {0.3f, 0.6f, 1, 1}, {0.7f, 0.4f, 1, 1},
                              {0.55f, 1, 0.85f, 1},  {1, 1, 1, 1},       {0.3f, 0.3f, 0.35f, 1},
                              {1, 0.55f, 0.8f, 1},   {0.6f, 0.4f, 0.2f, 1}, {0.2f, 0.8f, 0.8f, 1}};
    Ref<SpriteRenderer> brewRef = w.brew;
    for (const Color& c : swatches) {
        RectTransform* sw = RectTransform::Create("Swatch", grid);
        auto* img = sw->gameObject()->AddComponent<Image>();
        img->color = c;
        auto* b = sw->gameObject()->AddComponent<Button>();
        b->targetGraphic = img;
        // The tints go above 1 to brighten the swatch, as a tint of 1 would leave it unchanged.
        // The selected one is stronger, so it stands out from mere hovering.
        b->colors.highlightedColor = Color(1.2f, 1.2f, 1.2f, 1);
        b->colors.selectedColor = Color(1.35f, 1.35f, 1.35f, 1);
        // The colour is copied, because the array and the loop variable are gone when the click
        // comes. The alpha stays at 0.9, as in the glow's first colour.
        b->onClick.AddListener([brewRef, c] {
            if (brewRef) brewRef->color = Color(c.r, c.g, c.b, 0.9f);
        });
    }

    // The hint along the bottom.
    RectTransform* hintRt = RectTransform::Create("Hint", root);
    hintRt->Place({0.5f, 0}, {0, 24}, {1000, 40}, {0.5f, 0});
    auto* hint = hintRt->gameObject()->AddComponent<Text>();
    hint->text = "Mouse, or arrows / WASD with Return, Space and Escape, or a pad's stick with A and B";
    hint->fontSize = 22;
    hint->alignment = TextAnchor::MiddleCenter;
    hint->color = Color(0.85f, 0.82f, 0.95f, 0.9f);

    auto* events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    // Gives keys and pads a widget to start from, as they have no pointer to choose one with.
    events->firstSelectedGameObject = burst->gameObject();
    // Keys and pads see where they are: the ui sheet's frame around the selected widget.
    if (Assets::Exists("sprites/ui.atlas")) {
        // Both the file and the frame in it are checked first, so the showcase also runs without
        // the ui sheet, only without the frame.
        auto ui = SpriteAtlas::Load("sprites/ui.atlas");
        if (ui->Has("ui_selection_frame")) events->focusFrame.sprite = ui->GetSprite("ui_selection_frame");
    }
}

}  // namespace

void BuildEngineShowcaseScene(Scene&) {
    World w = BuildWorld();
    BuildInterface(w);
}
