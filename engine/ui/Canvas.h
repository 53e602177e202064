#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace engine {

class RectTransform;

// The root of a user interface drawn over the world. Its rectangle is the whole frame in canvas
// units: the 1920 x 1080 frame scaled from `referenceResolution` (matching width and height in
// the proportion `matchWidthOrHeight`, 0 width, 1 height), so layouts made for 1920 x 1080 fill
// the frame. Canvases draw by `sortingOrder` (higher over lower); a canvas inside another is
// part of it.
class Canvas : public Behaviour {
public:
    int sortingOrder = 0;
    Vector2 referenceResolution{1920.0f, 1080.0f};
    float matchWidthOrHeight = 0.5f;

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
};

}  // namespace engine
