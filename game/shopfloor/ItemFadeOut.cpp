/*
 * Waits three seconds, fades the sprite and its partners over about one more, then destroys the
 * object.
 */
#include "game/shopfloor/ItemFadeOut.h"

#include "engine/core/Engine.h"

using namespace engine;

void ItemFadeOut::Start() {
    if (!rend) rend = GetComponent<SpriteRenderer>();
    StartCoroutine(FadeOut());
}

Routine ItemFadeOut::FadeOut() {
    co_await WaitForSeconds{3.0f};
    // The renderer is checked again after each wait; if it has gone, the object is destroyed
    // without further fading.
    while (rend && rend->color.a >= 0.0f) {
        rend->color.a -= 0.1f;
        // The sprite's partners (an outline, a highlight) fade along with it.
        for (auto* other : GetComponentsInChildren<SpriteRenderer>()) {
            if (other != rend.get()) other->color.a = rend->color.a;
        }
        co_await WaitForSeconds{0.1f};
    }
    Destroy(gameObject());
}
