/*
 * Builds a progress bar from two images on a world-space canvas and forwards value, colours and
 * pictures to them. The fill is a child of the back, so it follows the back's rectangle. The bar
 * holds its parts through Ref, which reads null once a part is destroyed, so the setters check
 * before they write.
 */
#include "engine/ui/WorldProgressBar.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

WorldProgressBar* WorldProgressBar::Create(Transform* target, Vector3 offset, Vector2 size) {
    Canvas* canvas = Canvas::CreateWorldSpace("Progress Bar", target, offset, size);
    auto* bar = canvas->gameObject()->AddComponent<WorldProgressBar>();
    bar->canvas_ = canvas;

    RectTransform* back = RectTransform::Create("Back", canvas->transform());
    back->Stretch();
    Image* backImage = back->gameObject()->AddComponent<Image>();
    backImage->color = Color(0.12f, 0.09f, 0.10f, 0.85f);
    backImage->raycastTarget = false;
    bar->back_ = backImage;

    RectTransform* fill = RectTransform::Create("Fill", back->transform());
    // With the default size of 72 by 12, the padding of 2 on each side leaves a fill of 68 by 8.
    fill->Stretch(kPadding);
    Image* fillImage = fill->gameObject()->AddComponent<Image>();
    fillImage->type = Image::Type::Filled;
    fillImage->fillMethod = Image::FillMethod::Horizontal;
    fillImage->fillOrigin = 0;
    fillImage->color = Color(0.45f, 0.85f, 0.35f, 1.0f);
    fillImage->raycastTarget = false;
    bar->fill_ = fillImage;
    // Must come after fill_ is set, or the image would not receive the empty amount.
    bar->SetValue(0.0f);
    return bar;
}

void WorldProgressBar::SetValue(float value) {
    value_ = Mathf::Clamp01(value);
    if (Image* f = fill_.get()) f->fillAmount = value_;
}

void WorldProgressBar::SetTint(const Color& c) {
    if (Image* f = fill_.get()) f->color = c;
}

void WorldProgressBar::SetBackColor(const Color& c) {
    if (Image* b = back_.get()) b->color = c;
}

void WorldProgressBar::SetSprites(std::shared_ptr<Sprite> back, std::shared_ptr<Sprite> fill) {
    if (Image* b = back_.get()) {
        // The border is read before the pointer is moved away on the next statement.
        b->type = back && !back->border.empty() ? Image::Type::Sliced : Image::Type::Simple;
        b->sprite = std::move(back);
        // White replaces the dark plain colour, which would tint the picture; the fill keeps its
        // tint.
        b->color = Color::white();
    }
    if (Image* f = fill_.get()) f->sprite = std::move(fill);
}

void WorldProgressBar::Show(bool on) {
    if (Canvas* c = canvas_.get()) c->set_enabled(on);
}

bool WorldProgressBar::visible() const {
    Canvas* c = canvas_.get();
    return c && c->enabled();
}

}  // namespace engine
