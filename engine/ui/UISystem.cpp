/*
 * Lays out, draws and hit-tests the registered canvases. The overlay that Of installs runs layout
 * first, then the widgets' visual state, then drawing. Layout leaves behind the rectangles,
 * onScreen_ and logicalAnchor_, which Draw, Raycast and the sort in RootCanvases read, so these
 * work from the latest UpdateLayout. The three tree walks look components up through nodes_ and
 * hand inherited state (parent rectangle, alpha, clip, blocking) down as arguments, so nothing
 * leaks between siblings.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/NineSlice.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

UISystem::UISystem() = default;

// The first call for an engine creates the service and adds the overlay; later calls find the
// service and return early, so the overlay is added once. The lambda holds plain pointers to both
// systems, so they must outlive it.
UISystem& UISystem::Of(Engine& engine) {
    if (UISystem* s = engine.Service<UISystem>()) return *s;
    UISystem* s = engine.SetService(std::make_shared<UISystem>());
    RenderSystem& rs = RenderSystem::Of(engine);
    rs.AddOverlay(0, [s, &rs](DrawList& out) {
        s->UpdateLayout();
        // Loops over a copy, because a widget that registers or unregisters during the update
        // would otherwise invalidate the iteration.
        auto widgets = s->selectables_;
        for (Selectable* w : widgets) w->UpdateVisualState();
        if (rs.drawing()) s->Draw(out);
    });
    return *s;
}

UISystem& UISystem::Current() {
    return Of(Engine::Current());
}

UISystem* UISystem::TryCurrent() {
    Engine* e = Engine::TryCurrent();
    return e ? e->Service<UISystem>() : nullptr;
}

void UISystem::Register(Canvas* c) {
    if (std::find(canvases_.begin(), canvases_.end(), c) != canvases_.end()) return;
    // The number settles ties in RootCanvases: among equals, the canvas registered later is drawn
    // on top. Registering twice keeps the number, while unregistering and registering again gives
    // a new one.
    c->sequence_ = nextCanvas_++;
    canvases_.push_back(c);
}
void UISystem::Unregister(Canvas* c) {
    std::erase(canvases_, c);
}
void UISystem::Register(Selectable* s) {
    if (std::find(selectables_.begin(), selectables_.end(), s) == selectables_.end()) {
        selectables_.push_back(s);
    }
}
void UISystem::Unregister(Selectable* s) {
    std::erase(selectables_, s);
}
void UISystem::Register(EventSystem* e) {
    if (std::find(eventSystems_.begin(), eventSystems_.end(), e) == eventSystems_.end()) {
        eventSystems_.push_back(e);
    }
}
void UISystem::Unregister(EventSystem* e) {
    std::erase(eventSystems_, e);
}

EventSystem* UISystem::eventSystem() const {
    // Registration order decides: the first active and enabled one is used, and null means there
    // is none.
    for (EventSystem* e : eventSystems_) {
        if (e->isActiveAndEnabled()) return e;
    }
    return nullptr;
}

std::vector<Canvas*> UISystem::RootCanvases() const {
    std::vector<Canvas*> roots;
    for (Canvas* c : canvases_) {
        if (c->isRootCanvas() && c->isActiveAndEnabled()) roots.push_back(c);
    }
    // World canvases first (under the screen's), back to front: by order, then from the top of
    // the screen down; screen canvases by order.
    std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) {
        if (a->isWorldSpace() != b->isWorldSpace()) return a->isWorldSpace();
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        // The anchor dates from the canvas's last layout, so when UpdateLayout itself asks for the
        // roots, this order comes from the previous pass.
        if (a->isWorldSpace() && a->logicalAnchor_.y != b->logicalAnchor_.y) {
            return a->logicalAnchor_.y < b->logicalAnchor_.y;
        }
        return a->sequence_ < b->sequence_;
    });
    return roots;
}

// ---------------------------------------------------------------- layout

void UISystem::UpdateLayout() {
    // Pruning comes before the walk, since LayoutNode holds references into the cache that erasing
    // could leave dangling. At 60 passes a second, 600 passes are ten seconds.
    if (++passesSincePrune_ >= kPrunePasses) {
        passesSincePrune_ = 0;
        nodes_.Prune();
    }
    const float w = static_cast<float>(Display::kLogicalWidth);
    const float h = static_cast<float>(Display::kLogicalHeight);
    const Camera* camera = Camera::main();
    const WorldView view = camera ? camera->view() : WorldView{};
    for (Canvas* c : RootCanvases()) {
        if (c->isWorldSpace()) {
            // With no main camera the view is null, which leaves world canvases hidden while
            // screen canvases are laid out as usual.
            LayoutWorldCanvas(*c, camera ? &view : nullptr);
            continue;
        }
        RectTransform* rt = c->rectTransform();
        Transform* t = c->transform();
        float s = c->scaleFactor();
        // The root fills the frame: centred, scaled, the frame's size in canvas units.
        rt->SetAnchors({0, 0}, {0, 0});
        rt->set_pivot({0.5f, 0.5f});
        // Size and scale cancel out: at a scale of 2 the root is half the frame in canvas units,
        // and the local scale of 2 makes it fill the frame again.
        rt->set_sizeDelta({w / s, h / s});
        if (!(t->localScale() == Vector3(s, s, 1.0f))) t->set_localScale({s, s, 1.0f});
        // Under a parent the centre is set as a world position, so the parent's own place does not
        // shift it. Both anchors are at zero, so the empty parent rectangle adds nothing to the
        // size.
        if (t->parent()) {
            t->set_position({w * 0.5f, h * 0.5f, 0.0f});
            rt->Layout(Rect(), t->parent());
        } else {
            rt->set_anchoredPosition({w * 0.5f, h * 0.5f});
            rt->Layout(Rect(), nullptr);
        }
        for (Transform* child : t->children()) LayoutNode(child->gameObject(), rt->rect(), t);
    }
}

void UISystem::LayoutWorldCanvas(Canvas& c, const WorldView* view) {
    Transform* target = c.followed();
    // Cleared before the early return, so a canvas with no camera, no target or an inactive target
    // is skipped by Draw and Raycast.
    c.onScreen_ = false;
    if (!view || !target || !target->gameObject()->activeInHierarchy()) return;
    const float h = static_cast<float>(Display::kLogicalHeight);
    Vector2 anchor = view->ToLogical(target->position() + c.worldOffset);
    c.logicalAnchor_ = anchor;
    RectTransform* rt = c.rectTransform();
    Transform* t = c.transform();
    // Canvas units are logical pixels here, times the camera's zoom when asked.
    float s = c.scaleWithCamera ? view->pixelsPerUnit / kDefaultPixelsPerUnit : 1.0f;
    Vector3 scale(s, s, 1.0f);
    if (Transform* p = t->parent()) {
        // Undo the followed object's own turn and scale: widgets stay upright and sized.
        Vector3 ps = p->lossyScale();
        // Dividing by the parent's scale makes the product come out as s: with s = 1 under a
        // parent scaled by 2, the local scale is 0.5. A zero scale cannot be divided out, so s is
        // used as it is.
        scale = {ps.x != 0 ? s / ps.x : s, ps.y != 0 ? s / ps.y : s, 1.0f};
        if (!(t->rotation() == Quaternion::identity())) t->set_rotation(Quaternion::identity());
    } else if (!(t->localRotation() == Quaternion::identity())) {
        t->set_localRotation(Quaternion::identity());
    }
    if (!(t->localScale() == scale)) t->set_localScale(scale);
    rt->SetAnchors({0, 0}, {0, 0});
    // Logical y runs down from the top while transform y runs up, hence the flip: an anchor 100
    // pixels below the top lands at h - 100.
    t->set_position({anchor.x, h - anchor.y, 0.0f});
    rt->Layout(Rect(), t->parent());
    Rect shown = rt->logicalRect();
    // Visibility needs the rectangle just laid out. Off screen the children are left with their
    // old rectangles, which saves the walk, as Draw and Raycast skip the canvas.
    c.onScreen_ = view->Visible(shown);
    if (!c.onScreen_) return;
    for (Transform* child : t->children()) LayoutNode(child->gameObject(), rt->rect(), t);
}

// Works from the top down, because each child's rectangle is derived from its parent's. An object
// without a RectTransform passes its parent's rectangle and transform straight on to its children.
// Inactive objects are laid out too; only their layout group is skipped.
void UISystem::LayoutNode(GameObject* go, const Rect& parentRect, const Transform* parent) {
    const UINode& node = nodes_.Of(go);
    RectTransform* rt = node.rect;
    Rect mine = parentRect;
    const Transform* under = parent;
    if (rt) {
        rt->Layout(parentRect, parent);
        if (auto* fit = node.fitter; fit && fit->enabled()) {
            // When the fitter reports a change, the rectangle from the first Layout is out of date
            // and is worked out again before the group and the children use it.
            if (fit->Apply(*rt)) rt->Layout(parentRect, parent);
        }
        if (go->activeInHierarchy()) {
            // The group arranges before the loop below, so the children are laid out with whatever
            // it has set on them.
            if (auto* group = node.layoutGroup; group && group->enabled()) group->Arrange(*rt);
        }
        mine = rt->rect();
        under = go->transform();
    }
    for (Transform* child : go->transform()->children()) {
        LayoutNode(child->gameObject(), mine, under);
    }
}

// ---------------------------------------------------------------- drawing

void UISystem::Draw(DrawList& out) {
    // Focus is found afresh for each drawing, so these plain pointers are not carried over from an
    // earlier frame. They stay null unless the selected object has an active, interactable widget.
    focused_ = nullptr;
    focusStyle_ = nullptr;
    if (EventSystem* es = eventSystem(); es && es->focusFrame.enabled) {
        GameObject* sel = es->currentSelectedGameObject();
        Selectable* s = sel ? sel->GetComponent<Selectable>() : nullptr;
        if (s && s->isActiveAndEnabled() && s->IsInteractable()) {
            focused_ = sel;
            focusStyle_ = &es->focusFrame;
        }
    }
    for (Canvas* c : RootCanvases()) {
        if (c->isWorldSpace() && !c->onScreen_) continue;
        UIDrawContext ctx;
        ctx.sortingOrder = c->sortingOrder;
        DrawNode(c->gameObject(), ctx, out);
    }
}

// The context is a copy: changes to alpha and clip reach this object's graphics and its
// descendants, but not its siblings.
void UISystem::DrawNode(GameObject* go, UIDrawContext ctx, DrawList& out) {
    if (!go->activeInHierarchy()) return;
    const UINode& node = nodes_.Of(go);
    for (CanvasGroup* g : node.groups) {
        // Under an inherited alpha of 0.5, a group of 0.5 gives 0.25, or 0.5 if it ignores its
        // parents. Several groups on one object apply in component order.
        if (g->enabled()) ctx.alpha = g->ignoreParentGroups ? g->alpha : ctx.alpha * g->alpha;
    }
    if (ctx.alpha <= 0.0f) return;
    if (auto* m = node.mask; m && m->enabled()) {
        if (auto* rt = node.rect) {
            Rect r = rt->logicalRect();
            // Nested masks narrow the clip to their overlap. The first mask replaces it, since
            // intersecting with the unset rectangle would be meaningless.
            ctx.clip = ctx.clipped ? Rect::Intersect(ctx.clip, r) : r;
            ctx.clipped = true;
        }
    }
    if (ctx.clipped && ctx.clip.empty()) return;
    // By index: an entry found again while drawing refills its list in place.
    for (std::size_t i = 0; i < node.graphics.size(); ++i) {
        if (Graphic* g = node.graphics[i]; g->enabled()) g->Populate(out, ctx);
    }
    // Children come after the object's own graphics and so lie over them. The focus frame follows
    // the whole branch, though later siblings can still cover it.
    for (Transform* child : go->transform()->children()) DrawNode(child->gameObject(), ctx, out);
    if (go == focused_) DrawFocusFrame(go, ctx, out);
}

void UISystem::DrawFocusFrame(GameObject* go, const UIDrawContext& ctx, DrawList& out) {
    RectTransform* rt = go->GetComponent<RectTransform>();
    if (!rt || !focusStyle_) return;
    const FocusFrame& style = *focusStyle_;
    Color c = style.color;
    c.a *= ctx.alpha;
    if (c.a <= 0.0f) return;
    const float pad = style.padding;
    Rect r = rt->rect();
    // Padding grows each side and keeps the centre: 100 by 40 with a padding of 4 becomes 108 by
    // 48. A negative padding can leave nothing to draw.
    r = Rect(r.x - pad, r.y - pad, r.width + 2 * pad, r.height + 2 * pad);
    if (r.empty()) return;
    LocalToLogical map(*rt);
    Color32 vc = Color32::FromColor(c);
    DrawRecord& rec = out.Begin(DrawLayer::UI, DrawKind::Image);
    rec.color = c;
    rec.sortingOrder = ctx.sortingOrder;
    rec.objectId = go->GetInstanceID();
    rec.position = go->transform()->position();
    rec.clipped = ctx.clipped;
    rec.clip = ctx.clip;
    if (style.sprite && style.sprite->texture) {
        rec.sprite = style.sprite;
        rec.texture = out.TextureIndex(style.sprite->texture);
        SpriteBorder b = style.sprite->border;
        if (b.empty()) {
            AppendNineSlice(out, map, r, *style.sprite, {}, 1.0f, true, vc);
        } else {
            AppendNineSlice(out, map, r, *style.sprite, b, style.pixelScale, false, vc);
        }
    } else {
        // A plain outline: four bars inside the padded rectangle.
        if (!plainFrame_) plainFrame_ = Sprite::Create(nullptr, {0.5f, 0.5f}, 1.0f, "focus_frame");
        rec.sprite = plainFrame_;
        // Limited to half of each side so that opposite bars never overlap: in a rectangle 100 by
        // 6, an outline of 5 becomes 3 and the side bars shrink to no height.
        const float w = std::min({style.outlineWidth, r.width * 0.5f, r.height * 0.5f});
        // The top and bottom bars span the full width and the side bars fit between them. Corners
        // are thus covered once, which matters when the colour is translucent.
        const Rect bars[4] = {Rect(r.x, r.yMax() - w, r.width, w), Rect(r.x, r.y, r.width, w),
                              Rect(r.x, r.y + w, w, r.height - 2 * w),
                              Rect(r.xMax() - w, r.y + w, w, r.height - 2 * w)};
        for (const Rect& q : bars) {
            Vector2 corners[4] = {map(q.xMin(), q.yMax()), map(q.xMax(), q.yMax()),
                                  map(q.xMax(), q.yMin()), map(q.xMin(), q.yMin())};
            out.AddQuad(corners, vc, 0, 0, 1, 1);
        }
    }
    out.End(rec);
    // The bounds enclose all four mapped corners, because a turned or flipped rectangle need not
    // keep its lowest corner lowest.
    Vector2 lc[4] = {map(r.xMin(), r.yMin()), map(r.xMin(), r.yMax()), map(r.xMax(), r.yMax()),
                     map(r.xMax(), r.yMin())};
    rec.bounds = Rect::MinMaxRect(std::min({lc[0].x, lc[1].x, lc[2].x, lc[3].x}),
                                  std::min({lc[0].y, lc[1].y, lc[2].y, lc[3].y}),
                                  std::max({lc[0].x, lc[1].x, lc[2].x, lc[3].x}),
                                  std::max({lc[0].y, lc[1].y, lc[2].y, lc[3].y}));
}

// ---------------------------------------------------------------- pointer hits

std::vector<Graphic*> UISystem::Raycast(Vector2 logical) {
    std::vector<Graphic*> all;
    for (Canvas* c : RootCanvases()) {
        if (c->isWorldSpace() && !c->onScreen_) continue;
        std::vector<Graphic*> hits;
        // Each walk collects hits in drawing order, and they go to the front reversed. If the
        // first canvas gives a1, a2 and the next gives b1, the result is b1, a2, a1.
        RaycastNode(c->gameObject(), logical, false, false, Rect(), hits);
        // Later canvases and later elements are drawn on top.
        all.insert(all.begin(), hits.rbegin(), hits.rend());
    }
    return all;
}

// Follows the same order and the same mask rules as DrawNode, so what is hit matches what is seen.
// Changes to one walk usually belong in the other.
void UISystem::RaycastNode(GameObject* go, Vector2 p, bool blocked, bool clipped, const Rect& clip,
                           std::vector<Graphic*>& hits) {
    if (!go->activeInHierarchy()) return;
    Rect myClip = clip;
    const UINode& node = nodes_.Of(go);
    for (CanvasGroup* g : node.groups) {
        if (!g->enabled()) continue;
        // A blocked parent blocks its descendants until a group that ignores its parents decides
        // for itself. That is why the children of a blocked object are still visited.
        blocked = g->ignoreParentGroups ? !g->blocksRaycasts : (blocked || !g->blocksRaycasts);
    }
    if (auto* m = node.mask; m && m->enabled()) {
        if (auto* rt = node.rect) {
            Rect r = rt->logicalRect();
            myClip = clipped ? Rect::Intersect(clip, r) : r;
            clipped = true;
        }
    }
    if (clipped && !myClip.Contains(p)) {
        // Nothing clipped away takes the pointer, but children of another mask might reach out
        // only within it too, so the whole branch is done.
        return;
    }
    if (!blocked) {
        for (Graphic* g : node.graphics) {
            if (g->enabled() && g->raycastTarget && g->HitTest(p)) hits.push_back(g);
        }
    }
    for (Transform* child : go->transform()->children()) {
        RaycastNode(child->gameObject(), p, blocked, clipped, myClip, hits);
    }
}

}  // namespace engine
