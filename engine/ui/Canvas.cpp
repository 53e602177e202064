/*
 * Works out a canvas's scale and size, finds the outermost canvas above it, and keeps it
 * registered with the UI system while enabled. scaleFactor drives size and depends on
 * isRootCanvas, so a nested canvas reports a scale of 1. Awake makes sure there is a RectTransform
 * to lay out.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/render/Display.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

float Canvas::scaleFactor() const {
    if (!isRootCanvas()) return 1.0f;
    float rw = referenceResolution.x > 0 ? referenceResolution.x : 1920.0f;
    float rh = referenceResolution.y > 0 ? referenceResolution.y : 1080.0f;
    float lw = std::log2(Display::kLogicalWidth / rw), lh = std::log2(Display::kLogicalHeight / rh);
    // Blends in log space, so doubling one axis and halving the other cancel out at 0.5. With a
    // 960 x 1080 reference the logs are 1 and 0, giving 2^0.5, about 1.41, where a plain average
    // would give 1.5.
    return std::exp2(Mathf::LerpUnclamped(lw, lh, Mathf::Clamp01(matchWidthOrHeight)));
}

Vector2 Canvas::size() const {
    float s = scaleFactor();
    return {Display::kLogicalWidth / s, Display::kLogicalHeight / s};
}

bool Canvas::isRootCanvas() const {
    UISystem* ui = UISystem::TryCurrent();
    for (GameObject* g = gameObject()->ParentObject(); g; g = g->ParentObject()) {
        if (ui ? ui->nodes().Of(g).canvas != nullptr : g->GetComponent<Canvas>() != nullptr) {
            return false;
        }
    }
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (GameObject* g = gameObject()->ParentObject(); g; g = g->ParentObject()) {
        // No early exit: the last canvas found on the way up is the outermost.
        if (auto* c = g->GetComponent<Canvas>()) root = c;
    }
    return root;
}

Canvas* Canvas::CreateWorldSpace(const std::string& name, Transform* target, Vector3 offset,
                                 Vector2 size) {
    RectTransform* rt = RectTransform::Create(name, target);
    rt->set_sizeDelta(size);
    auto* c = rt->gameObject()->AddComponent<Canvas>();
    // worldTarget stays unset, so followed() falls back to the parent, which is `target`.
    c->renderMode = RenderMode::WorldSpace;
    c->worldOffset = offset;
    return c;
}

Transform* Canvas::followed() const {
    if (Transform* t = worldTarget.get()) return t;
    return transform()->parent();
}

RectTransform* Canvas::rectTransform() {
    RectTransform* rt = GetComponent<RectTransform>();
    return rt ? rt : gameObject()->AddComponent<RectTransform>();
}

void Canvas::Awake() {
    rectTransform();
}
void Canvas::OnEnable() {
    UISystem::Current().Register(this);
}
void Canvas::OnDisable() {
    if (UISystem* ui = UISystem::TryCurrent()) ui->Unregister(this);
}

void Canvas::ForceUpdateCanvases() {
    if (UISystem* ui = UISystem::TryCurrent()) ui->UpdateLayout();
}

}  // namespace engine
