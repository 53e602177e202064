#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class RectTransform;
class Transform;

// The root of a user interface drawn over the world. Its rectangle is the whole frame in canvas
// units: the 1920 x 1080 frame scaled from `referenceResolution` (matching width and height in
// the proportion `matchWidthOrHeight`, 0 width, 1 height), so layouts made for 1920 x 1080 fill
// the frame. Canvases draw by `sortingOrder` (higher over lower); a canvas inside another is
// part of it.
//
// A world-space canvas hangs over a point of the floor instead: every frame it is placed where
// the main camera shows `worldTarget` (none: the object it is a child of) plus `worldOffset` (in
// world units; +z is up the screen). Its RectTransform's sizeDelta is its size in logical pixels
// (times the camera's zoom with `scaleWithCamera`) and its pivot is the point that sits there.
// World canvases draw under every screen canvas, by `sortingOrder` and then from the top of the
// screen down (nearer the bottom is in front, as on the floor); one wholly off screen, or whose
// target is gone or inactive, is neither drawn nor hit.
class Canvas : public Behaviour {
public:
    enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

    int sortingOrder = 0;
    Vector2 referenceResolution{1920.0f, 1080.0f};
    float matchWidthOrHeight = 0.5f;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Transform> worldTarget;
    Vector3 worldOffset;
    bool scaleWithCamera = false;

    // A world-space canvas as a child of `target` (so it goes with it), `size` logical pixels,
    // centred `offset` world units from it. Build its widgets under canvas->transform().
    static Canvas* CreateWorldSpace(const std::string& name, Transform* target, Vector3 offset = {},
                                    Vector2 size = {100.0f, 100.0f});
    bool isWorldSpace() const { return renderMode == RenderMode::WorldSpace; }
    // The transform it follows this frame (worldTarget, else its parent), or nullptr.
    Transform* followed() const;
    // World space: whether the last layout put it (partly) on screen, and where its anchor
    // point was in the logical frame.
    bool isOnScreen() const { return onScreen_; }
    Vector2 logicalAnchor() const { return logicalAnchor_; }

    float scaleFactor() const;
    // Its size in canvas units.
    Vector2 size() const;
    bool isRootCanvas() const;
    Canvas* rootCanvas();
    RectTransform* rectTransform();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Lays out every canvas now (rectangles, layout groups, fitted sizes).
    static void ForceUpdateCanvases();

private:
    friend class UISystem;
    unsigned sequence_ = 0;
    bool onScreen_ = true;
    Vector2 logicalAnchor_;
};

}  // namespace engine
