#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Component;
class ContentSizeFitter;
class GameObject;
class Graphic;
class Image;
class LayoutElement;
class LayoutGroup;
class RectMask2D;
class RectTransform;
class Text;

// The user-interface components of one object, found once. Flags such as `enabled` are read
// where they are used; only which components exist is cached.
struct UINode {
    RectTransform* rect = nullptr;
    Canvas* canvas = nullptr;
    ContentSizeFitter* fitter = nullptr;
    LayoutGroup* layoutGroup = nullptr;
    LayoutElement* layoutElement = nullptr;
    RectMask2D* mask = nullptr;
    Text* text = nullptr;    // the first
    Image* image = nullptr;  // the first
    std::vector<CanvasGroup*> groups;
    std::vector<Graphic*> graphics;
};

// Typed pointers to the user-interface components of each object, so the layout, drawing and
// pointer passes over the widget tree do not search every object's components every frame. An
// entry is checked against the object's component list on every look-up (pointers and
// liveness, no casts) and found again when a component came, went or was replaced; while the
// engine's objects keep their shape (no object or component came or went), not even that.
class UINodeCache {
public:
    const UINode& Of(GameObject* go);
    // Forgets objects that are gone (the user interface calls this now and then).
    void Prune();
    int size() const { return static_cast<int>(entries_.size()); }
    // How many times an entry was (re)built: for tests and profiling.
    long long builds() const { return builds_; }

private:
    struct Entry {
        Ref<GameObject> owner;
        std::vector<Ref<Component>> components;
        UINode node;
        unsigned long long shape = ~0ull;  // the engine's shape count when last checked
    };
    static bool Current(const Entry& e, const GameObject* go);
    void Build(Entry& e, GameObject* go);

    std::unordered_map<const GameObject*, Entry> entries_;
    // In front of the map: the entry last found for objects at each of a few thousand
    // addresses, one read instead of a hashed look-up (map entries never move until pruned).
    struct Slot {
        const GameObject* key = nullptr;
        Entry* entry = nullptr;
    };
    static constexpr std::size_t kSlots = 4096;
    std::vector<Slot> slots_ = std::vector<Slot>(kSlots);
    long long builds_ = 0;
};

}  // namespace engine
