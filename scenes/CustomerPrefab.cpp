/*
 * Builds one customer as a template whose closure fills an empty root object: the trigger volume
 * first, then the controller, then the sprites and the world canvases over the head. The parts are
 * wired by reference into CustomerController as they are made, and the payment's own parts go
 * through MoneyPopup. Overhead sizes are written in sheet pixels and pass through Px to become
 * canvas units. Bubble, ring, mood and payment all start unseen, but by different means, so code
 * that shows one must undo the matching switch. The layer is set last because it has to reach the
 * children made before it.
 */
#include "scenes/CustomerPrefab.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/npc/CustomerController.h"
#include "game/npc/SpriteAnimator.h"
#include "game/round/MoneyPopup.h"
#include "game/shopfloor/FloorLayers.h"

using namespace engine;

namespace {

constexpr const char* kCustomers = "sprites/customers.atlas";
constexpr int kCustomerOrder = 20;
// Each look supplies two walking frames, so the sheet must hold customer_look0 to customer_look10,
// which makes 22 sprites.
constexpr int kLooks = 11;
// The volume reaches from just behind the customer over the counter cell in front of it to the
// cell where a player stands.
const Vector3 kReachCentre{0.0f, 0.0f, -1.2f};
// Around the centre above, these full edge lengths span z from -2.55 to 0.15 and x from -0.65 to
// 0.65, measured from the customer.
const Vector3 kReachSize{1.3f, 1.0f, 2.7f};

std::shared_ptr<SpriteAtlas> Sheet() {
    return SpriteAtlas::Load(kCustomers);
}

// An empty sprite name gives a renderer without a picture; the body uses this because its pictures
// come from the animation frames.
SpriteRenderer* AddSprite(Transform* parent, const std::string& name, const std::string& sprite,
                          int order, Vector3 at = {}) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->set_localPosition(at);
    auto* sr = go->AddComponent<SpriteRenderer>();
    if (!sprite.empty()) sr->sprite = Sheet()->GetSprite(sprite);
    sr->sortingOrder = order;
    return sr;
}

// Canvas units of a world canvas that follows the camera's zoom are logical pixels at the
// default zoom of 108 a world unit; the sheets draw 32 pixels a unit.
constexpr float kPx = 108.0f / 32.0f;

Vector2 Px(Vector2 sheetPixels) {
    return {sheetPixels.x * kPx, sheetPixels.y * kPx};
}

// A world-space canvas over the customer, scaled with the floor; sizes are in sheet pixels.
Canvas* Overhead(Transform* customer, const std::string& name, Vector3 offset, Vector2 size) {
    // The offset is in world units from the customer, while the size is converted here, so callers
    // must not apply Px to it themselves.
    Canvas* canvas = Canvas::CreateWorldSpace(name, customer, offset, Px(size));
    canvas->scaleWithCamera = true;
    canvas->sortingOrder = 5;
    return canvas;
}

Image* AddImage(Transform* parent, const std::string& name, const std::string& sprite, Vector2 at,
                Vector2 size) {
    // Position and size are in sheet pixels, measured from the parent's centre. Raycasts are off
    // so that these pictures never take pointer input, and an empty sprite name leaves the image
    // without a picture.
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->Place({0.5f, 0.5f}, Px(at), Px(size));
    auto* img = rt->gameObject()->AddComponent<Image>();
    img->raycastTarget = false;
    if (!sprite.empty()) img->sprite = Sheet()->GetSprite(sprite);
    return img;
}

}  // namespace

Prefab CustomerPrefab(const CustomerLook& look) {
    // The look is captured by value, so the template stays usable after the caller's CustomerLook
    // is gone.
    return Prefab{
        "Customer", [look](GameObject& root) {
            root.tag = "Untagged";
            auto* body = root.AddComponent<Rigidbody>();
            // A kinematic body is moved by code and not by forces, and the trigger box reports
            // overlaps without pushing anyone away.
            body->isKinematic = true;
            auto* reach = root.AddComponent<BoxCollider>();
            reach->isTrigger = true;
            reach->center = kReachCentre;
            reach->size = kReachSize;

            auto* customer = root.AddComponent<CustomerController>();
            customer->PossibleColorTypeWishes = look.wishes;
            customer->DestinationPoints = look.destinations;
            // This indexes DestinationPoints and is not checked here; the default of 1 needs a
            // list of at least two points.
            customer->TargetDestinationIndex = look.destinationIndex;
            Transform* t = root.transform();

            SpriteRenderer* shadow = AddSprite(t, "Shadow", "customer_shadow", kCustomerOrder - 1);
            customer->Shadow = shadow->gameObject();
            SpriteRenderer* bodySprite = AddSprite(t, "Body", "", kCustomerOrder);
            customer->CharacterSprite = bodySprite;
            auto* animator = bodySprite->gameObject()->AddComponent<SpriteAnimator>();
            animator->SpriteView = bodySprite;
            animator->TimeBetweenSprites = 0.25f;
            customer->spriteanimator = animator;
            auto sheet = Sheet();
            // Frames are stored flat in pairs: look i sits at 2i and 2i + 1, so look 3 has entries
            // 6 and 7. Adding a third frame would change that stride.
            for (int i = 0; i < kLooks; ++i) {
                const std::string base = "customer_look" + std::to_string(i) + "_walk";
                customer->AnimationSprites.push_back(sheet->GetSprite(base + "1"));
                customer->AnimationSprites.push_back(sheet->GetSprite(base + "2"));
            }

            GameObject* hand = GameObject::Create("HoldingItemSlot", t);
            hand->transform()->set_localPosition({0.3f, 0.0f, 0.4f});
            customer->HoldingItemSlot = hand->transform();

            // The wish bubble: the wished flask in the wished colour, and its glyph.
            Canvas* wish = Overhead(t, "WishBuble", {0.55f, 0.0f, 1.65f}, {26, 26});
            customer->WishBuble = wish->gameObject();
            Transform* w = wish->transform();
            // Fill, outline, flasks and glyph are made in drawing order, later siblings over
            // earlier ones. The controller gets only the fill; the outline is not handed over.
            customer->WishBubleSprite =
                AddImage(w, "Bubble", "customer_wish_bubble_fill", {0, 0}, {26, 26});
            AddImage(w, "Outline", "customer_wish_bubble_outline", {0, 0}, {26, 26});
            RectTransform* small = RectTransform::Create("SmallFlask", w);
            small->Place({0.5f, 0.5f}, Px({0, 2}), Px({11, 14}));
            // WishSprites and WishFlasks run in parallel: index 0 is the small flask and 1 the
            // huge one, so both lists must keep the same order.
            customer->WishSprites.push_back(AddImage(
                small->transform(), "Fill", "customer_wish_flask_small_fill", {0, 0}, {11, 14}));
            AddImage(small->transform(), "Glass", "customer_wish_flask_small_glass", {0, 0},
                     {11, 14});
            RectTransform* huge = RectTransform::Create("HugeFlask", w);
            huge->Place({0.5f, 0.5f}, Px({0, 2}), Px({17, 18}));
            customer->WishSprites.push_back(AddImage(
                huge->transform(), "Fill", "customer_wish_flask_huge_fill", {0, 0}, {17, 18}));
            AddImage(huge->transform(), "Glass", "customer_wish_flask_huge_glass", {0, 0},
                     {17, 18});
            customer->WishFlasks = {small->gameObject(), huge->gameObject()};
            // Disabled because it has no sprite yet. Centred 9 pixels right and 7 down, the 12
            // pixel glyph covers x from 3 to 15 and so sticks out 2 pixels past the bubble's edge
            // at 13.
            Image* glyph = AddImage(w, "Glyph", "", {9, -7}, {12, 12});
            glyph->set_enabled(false);
            customer->WishGlyph = glyph;
            wish->gameObject()->SetActive(false);

            // The patience ring.
            Canvas* timer = Overhead(t, "Timer", {-0.5f, 0.0f, 1.35f}, {20, 20});
            customer->TimerObject = timer->gameObject();
            AddImage(timer->transform(), "Back", "customer_timer_back", {0, 0}, {20, 20});
            Image* ring =
                AddImage(timer->transform(), "Ring", "customer_timer_fill", {0, 0}, {20, 20});
            // A filled image draws only the share given by its fill amount, so the ring can shrink
            // over the full one behind it.
            ring->type = Image::Type::Filled;
            ring->fillMethod = Image::FillMethod::Radial360;
            ring->fillOrigin = 2;
            ring->fillClockwise = false;
            customer->TimerImage = ring;
            timer->gameObject()->SetActive(false);

            // The mood after paying.
            Canvas* moodCanvas = Overhead(t, "Mood", {0.0f, 0.0f, 1.75f}, {18, 18});
            Image* mood = AddImage(moodCanvas->transform(), "MoodSprite", "customer_mood_happy",
                                   {0, 0}, {18, 18});
            // Only the picture is switched off here; its canvas stays active, so activating this
            // one object is enough to show a mood.
            mood->gameObject()->SetActive(false);
            customer->MoodSprite = mood;
            // The order runs from worst to best: 0 unhappy, 1 neutral, 2 happy.
            for (const char* m : {"unhappy", "neutral", "happy"})
                customer->MoodSprites.push_back(
                    sheet->GetSprite(std::string("customer_mood_") + m));

            // The payment rises from the customer's head and fades.
            Canvas* money = Overhead(t, "MoneyPopup", {0.0f, 0.0f, 2.0f}, {60, 48});
            Transform* mt = money->transform();
            // Start and End are markers without graphics. They sit 8 pixels inside the bottom and
            // top of a 48 pixel canvas, so the amount travels 32 pixels, one world unit at the
            // default zoom.
            RectTransform* start = RectTransform::Create("Start", mt);
            start->Place({0.5f, 0.0f}, Px({0, 8}), Px({1, 1}));
            RectTransform* end = RectTransform::Create("End", mt);
            end->Place({0.5f, 1.0f}, Px({0, -8}), Px({1, 1}));
            RectTransform* moving = RectTransform::Create("Amount", mt);
            moving->Place({0.5f, 0.0f}, Px({0, 8}), Px({60, 16}));
            auto* group = moving->gameObject()->AddComponent<CanvasGroup>();
            // Zero alpha hides the amount while its object stays active.
            group->alpha = 0.0f;
            auto* label = moving->gameObject()->AddComponent<Text>();
            // 11 times 3.375 is 37.125, cut to a font size of 37.
            label->fontSize = static_cast<int>(11 * kPx);
            label->fontStyle = Text::FontStyle::Bold;
            label->alignment = TextAnchor::MiddleCenter;
            label->color = Color(1.0f, 0.85f, 0.35f, 1.0f);
            label->raycastTarget = false;
            auto* popup = money->gameObject()->AddComponent<MoneyPopup>();
            popup->startPositionTarget = start->transform();
            popup->endPositionTarget = end->transform();
            popup->moveableObject = moving->transform();
            popup->canvasGroup = group;
            popup->texts.push_back(label);
            customer->moneyPopup = popup;
            FloorLayers::SetLayerRecursively(&root, FloorLayers::NPC);
        }};
}
