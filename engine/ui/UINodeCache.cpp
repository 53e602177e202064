/*
 * Runs the dynamic_casts over an object's components once and keeps the typed pointers per object.
 * Of tries the cheap checks first: the slot table finds the entry, the engine's shape count may
 * vouch for it, and otherwise Current compares the component list. Only when that fails does Build
 * cast again. Slots point into the map, so Prune has to reset them when it erases entries.
 */
#include "engine/ui/UINodeCache.h"

#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

bool UINodeCache::Current(const Entry& e, const GameObject* go) {
    if (e.owner.get() != go) return false;
    const auto& comps = go->components();
    if (comps.size() != e.components.size()) return false;
    for (std::size_t i = 0; i < comps.size(); ++i) {
        // A destroyed component reads null, so one replaced at the same address is noticed.
        if (e.components[i].get() != comps[i].get()) return false;
    }
    return true;
}

// Refills the entry in place, so a reference handed out by Of stays valid but its contents change.
// The first component of a type wins, except groups and graphics, which are all kept in component
// order.
void UINodeCache::Build(Entry& e, GameObject* go) {
    ++builds_;
    e.owner = go;
    e.components.clear();
    e.node = UINode{};
    UINode& n = e.node;
    for (const auto& c : go->components()) {
        Component* comp = c.get();
        e.components.emplace_back(comp);
        if (!n.rect) n.rect = dynamic_cast<RectTransform*>(comp);
        if (!n.canvas) n.canvas = dynamic_cast<Canvas*>(comp);
        if (!n.fitter) n.fitter = dynamic_cast<ContentSizeFitter*>(comp);
        if (!n.layoutGroup) n.layoutGroup = dynamic_cast<LayoutGroup*>(comp);
        if (!n.layoutElement) n.layoutElement = dynamic_cast<LayoutElement*>(comp);
        if (!n.mask) n.mask = dynamic_cast<RectMask2D*>(comp);
        if (auto* g = dynamic_cast<CanvasGroup*>(comp)) n.groups.push_back(g);
        if (auto* g = dynamic_cast<Graphic*>(comp)) {
            n.graphics.push_back(g);
            if (!n.text) n.text = dynamic_cast<Text*>(g);
            if (!n.image) n.image = dynamic_cast<Image*>(g);
        }
    }
}

const UINode& UINodeCache::Of(GameObject* go) {
    // Addresses 65,536 bytes apart (4096 * 16) share a slot, and the later caller takes it over.
    Slot& slot = slots_[(reinterpret_cast<std::uintptr_t>(go) / 16) % kSlots];
    if (slot.key != go) slot = {go, &entries_[go]};
    Entry& e = *slot.entry;
    const Engine* engine = Engine::TryCurrent();
    // Without a current engine there is no count to compare, so the component list is checked on
    // each call.
    const unsigned long long shape = engine ? engine->shapeChanges() : ~0ull;
    if (engine && e.shape == shape) return e.node;
    if (!Current(e, go)) Build(e, go);
    e.shape = shape;
    return e.node;
}

void UINodeCache::Prune() {
    std::erase_if(entries_, [](const auto& kv) { return !kv.second.owner; });
    slots_.assign(kSlots, Slot{});
}

}  // namespace engine
