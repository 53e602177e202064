#pragma once

#include <memory>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/render/Rect.h"
#include "engine/ui/UINodeCache.h"

namespace engine {

class Canvas;
class DrawList;
class Engine;
class EventSystem;
class GameObject;
class Graphic;
class Selectable;
class Sprite;
struct FocusFrame;
class Transform;
struct UIDrawContext;
struct WorldView;

// The engine's user interface: its canvases, widgets and event systems. Every frame it lays the
// canvases out and draws them over the world (an overlay of the render system); the event system
// asks it what the pointer hits.
class UISystem {
public:
    static UISystem& Of(Engine& engine);
    static UISystem& Current();
    static UISystem* TryCurrent();

    void Register(Canvas* c);
    void Unregister(Canvas* c);
    void Register(Selectable* s);
    void Unregister(Selectable* s);
    void Register(EventSystem* e);
    void Unregister(EventSystem* e);

    const std::vector<Selectable*>& selectables() const { return selectables_; }
    EventSystem* eventSystem() const;
    // Root canvases in drawing order.
    std::vector<Canvas*> RootCanvases() const;

    // Lays out every canvas (rectangles, fitted sizes, layout groups).
    void UpdateLayout();
    void Draw(DrawList& out);
    // The graphics under a logical point that take the pointer, topmost first.
    std::vector<Graphic*> Raycast(Vector2 logical);

    // Layout passes between forgetting the cached components of objects that are gone.
    static constexpr int kPrunePasses = 600;
    // The typed components of each user-interface object, found once.
    UINodeCache& nodes() { return nodes_; }

    UISystem();

private:
    // The logical pixels a world unit covers under the default camera; world canvases that
    // scale with the camera are at their size there.
    static constexpr float kDefaultPixelsPerUnit = 108.0f;
    void LayoutWorldCanvas(Canvas& c, const WorldView* view);
    void LayoutNode(GameObject* go, const Rect& parentRect, const Transform* parent);
    void DrawNode(GameObject* go, UIDrawContext ctx, DrawList& out);
    void DrawFocusFrame(GameObject* go, const UIDrawContext& ctx, DrawList& out);
    void RaycastNode(GameObject* go, Vector2 p, bool blocked, bool clipped, const Rect& clip,
                     std::vector<Graphic*>& hits);

    UINodeCache nodes_;
    int passesSincePrune_ = 0;
    std::vector<Canvas*> canvases_;
    unsigned nextCanvas_ = 1;
    std::vector<Selectable*> selectables_;
    std::vector<EventSystem*> eventSystems_;
    bool overlayAdded_ = false;
    // The selected widget whose frame this frame's drawing adds, and how.
    GameObject* focused_ = nullptr;
    const FocusFrame* focusStyle_ = nullptr;
    std::shared_ptr<Sprite> plainFrame_;
};

}  // namespace engine
