/*
 * Keeps a chosen index in step with its caption and builds the open list from scratch each time it
 * is shown. Clicks and submits reach Show, which puts a blocker and a list of DropdownItems under
 * the root canvas; an item's click reaches Choose, which sets the value and hides the list. Hide
 * destroys both objects and may hand the selection back. Because they are children of the root
 * canvas rather than of this object, disabling and destroying the drop-down also call Hide.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/DropdownItem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

int Dropdown::value() const {
    if (options.empty()) return 0;
    // `options` is public and may shrink without value_ following: a stored 4 with three options
    // left reads as 2.
    return std::clamp(value_, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::set_value(int v) { Set(v, true); }
void Dropdown::SetValueWithoutNotify(int v) { Set(v, false); }

void Dropdown::Set(int v, bool notify) {
    int clamped = options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
    bool changed = clamped != value_;
    value_ = clamped;
    RefreshShownValue();
    // Runs last, so listeners find the value and caption already updated. Setting the index
    // already held refreshes the caption but does not notify.
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) options.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& more) {
    options.insert(options.end(), more.begin(), more.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    const OptionData* o = options.empty() ? nullptr : &options[value()];
    if (Text* t = captionText.get()) t->text = o ? o->text : std::string();
    if (Image* i = captionImage.get()) {
        i->sprite = o ? o->image : nullptr;
        i->set_enabled(o && o->image);
    }
}

void Dropdown::Start() { RefreshShownValue(); }

void Dropdown::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    Show();
}

void Dropdown::OnSubmit(BaseEventData&) {
    FlashPressed();
    Show();
}

void Dropdown::OnCancel(BaseEventData&) { Hide(); }

void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

void Dropdown::OnDestroy() { Hide(); }

void Dropdown::Show() {
    if (list_ || !isActiveAndEnabled() || !IsInteractable() || options.empty()) return;
    Canvas* canvas = GetComponentInParent<Canvas>();
    RectTransform* self = GetComponent<RectTransform>();
    if (!canvas || !self) return;
    canvas = canvas->rootCanvas();
    // The corners read below are only right once pending layout has been applied.
    Canvas::ForceUpdateCanvases();
    Transform* root = canvas->transform();
    Vector2 csize = canvas->size();

    // A see-through blocker over everything: a click outside the list closes it.
    RectTransform* blocker = RectTransform::Create("Blocker", root);
    blocker->Stretch();
    blocker->gameObject()->AddComponent<Image>()->color = Color(0, 0, 0, 0);
    auto* close = blocker->gameObject()->AddComponent<Button>();
    close->navigation.mode = Navigation::Mode::None;
    close->transition = Selectable::Transition::None;
    // The listeners hold a Ref and test it, so one that outlives the drop-down does nothing.
    Ref<Dropdown> me(this);
    close->onClick.AddListener([me] {
        if (me) me->Hide();
    });
    blocker_ = blocker->gameObject();

    // The list, under the drop-down (or over it when there is no room below).
    Vector3 corners[4];
    self->GetWorldCorners(corners);
    Vector3 bottomLeft = root->InverseTransformPoint(corners[0]);
    Vector3 topLeft = root->InverseTransformPoint(corners[1]);
    // World width divided by the root's scale gives canvas units: 300 across at scale 1.5 is 200.
    // The limits avoid a division by zero and a list of no width.
    float width = std::max(1.0f, corners[3].x - corners[0].x) / std::max(0.0001f, root->lossyScale().x);
    // Ten options with six visible at 44 each make 6 * 44 + 8 = 272; the 8 is the viewport's inset
    // of 4 at top and bottom.
    int shown = std::min(static_cast<int>(options.size()), std::max(1, maxVisibleItems));
    float height = shown * itemHeight + 8.0f;
    // Canvas-local coordinates run from the centre; the bottom edge is at -size.y / 2.
    bool below = bottomLeft.y - height >= -csize.y * 0.5f;
    RectTransform* list = RectTransform::Create("Dropdown List", root);
    list->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // The pivot is the corner that touches the drop-down: the list's top left when it hangs below,
    // its bottom left when it stands above. On a canvas 1080 high, a list 272 high fits below a
    // bottom edge at -200 (-472 against -540) but not at -300 (-572).
    list->set_pivot({0.0f, below ? 1.0f : 0.0f});
    list->set_sizeDelta({width, height});
    list->set_anchoredPosition({bottomLeft.x, below ? bottomLeft.y : topLeft.y});
    list->gameObject()->AddComponent<Image>()->color = listColor;
    list_ = list->gameObject();

    RectTransform* viewport = RectTransform::Create("Viewport", list);
    viewport->Stretch(4.0f);
    viewport->gameObject()->AddComponent<RectMask2D>();
    viewport->gameObject()->AddComponent<Image>()->color = Color(0, 0, 0, 0);
    RectTransform* content = RectTransform::Create("Content", viewport);
    // Pinned to the viewport's top at full width, so the content grows downwards.
    content->SetAnchors({0, 1}, {1, 1});
    content->set_pivot({0.5f, 1.0f});
    content->set_sizeDelta({0, options.size() * itemHeight});
    content->set_anchoredPosition({0, 0});
    auto* vlg = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    vlg->childControlWidth = true;
    vlg->childControlHeight = true;
    vlg->childForceExpandHeight = false;
    content->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    auto* scroll = list->gameObject()->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->viewport = viewport;
    scroll->horizontal = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll_ = scroll;

    items_.clear();
    for (size_t i = 0; i < options.size(); ++i) {
        RectTransform* item = RectTransform::Create("Item " + std::to_string(i) + ": " + options[i].text, content);
        item->gameObject()->AddComponent<LayoutElement>()->preferredHeight = itemHeight;
        auto* bg = item->gameObject()->AddComponent<Image>();
        bg->color = itemColor;
        auto* button = item->gameObject()->AddComponent<DropdownItem>();
        button->owner = this;
        button->index = static_cast<int>(i);
        button->targetGraphic = bg;
        button->colors.highlightedColor = itemHighlightColor * Color(1.6f, 1.6f, 1.6f, 1.0f);
        button->colors.selectedColor = itemHighlightColor * Color(1.8f, 1.8f, 1.8f, 1.0f);
        // Explicit links, filled in once all the items exist, keep arrows and pads inside the
        // list.
        button->navigation.mode = Navigation::Mode::Explicit;
        int index = static_cast<int>(i);
        button->onClick.AddListener([me, index] {
            if (me) me->Choose(index);
        });
        RectTransform* label = RectTransform::Create("Item Label", item);
        label->Stretch();
        label->set_offsetMin({36, 0});
        auto* t = label->gameObject()->AddComponent<Text>();
        t->text = options[i].text;
        t->font = itemFont;
        t->fontSize = itemFontSize;
        t->color = itemTextColor;
        t->alignment = TextAnchor::MiddleLeft;
        t->raycastTarget = false;
        if (static_cast<int>(i) == value()) {
            RectTransform* check = RectTransform::Create("Item Checkmark", item);
            check->SetAnchors({0, 0}, {0, 1});
            check->set_pivot({0, 0.5f});
            check->set_sizeDelta({32, 0});
            check->set_anchoredPosition({6, 0});
            auto* mark = check->gameObject()->AddComponent<Text>();
            mark->text = "\xE2\x9C\x93";  // a check mark
            mark->fontSize = itemFontSize;
            mark->color = itemTextColor;
            mark->alignment = TextAnchor::MiddleCenter;
            mark->raycastTarget = false;
        }
        items_.emplace_back(button);
    }
    for (size_t i = 0; i < items_.size(); ++i) {
        items_[i]->navigation.selectOnUp = i > 0 ? items_[i - 1].get() : nullptr;
        items_[i]->navigation.selectOnDown = i + 1 < items_.size() ? items_[i + 1].get() : nullptr;
    }
    // The new items need their rectangles before one is selected and scrolled to.
    Canvas::ForceUpdateCanvases();
    if (EventSystem* es = EventSystem::current()) {
        es->SetSelectedGameObject(items_[value()]->gameObject());
    }
    // Also needed when there is no event system, since then no item is selected to trigger the
    // scroll.
    ScrollToItem(value());
}

void Dropdown::ScrollToItem(int index) {
    ScrollRect* s = scroll_.get();
    int n = static_cast<int>(options.size());
    // A list that shows everything has nothing to scroll; returning here also keeps n - visible
    // above zero for the division.
    if (!s || n <= std::max(1, maxVisibleItems)) return;
    int visible = std::max(1, maxVisibleItems);
    // Centres the item where the ends allow. For index 5 of 10 with 6 visible, first is 5 - 2.5 =
    // 2.5 and the position 1 - 2.5 / 4 = 0.375; index 9 clamps to 4 and gives 0, the bottom.
    float first = std::clamp(static_cast<float>(index) - (visible - 1) * 0.5f, 0.0f,
                             static_cast<float>(n - visible));
    s->set_verticalNormalizedPosition(1.0f - first / static_cast<float>(n - visible));
}

void Dropdown::Choose(int index) {
    // Listeners run while the list is still open.
    Set(index, true);
    Hide();
}

void Dropdown::Hide() {
    // This and selectionInside must be read before the loop below clears list_.
    bool wasOpen = static_cast<bool>(list_);
    EventSystem* es = EventSystem::current();
    bool selectionInside = false;
    if (es && list_ && es->currentSelectedGameObject()) {
        selectionInside = es->currentSelectedGameObject()->transform()->IsChildOf(list_->transform());
    }
    for (Ref<GameObject>* r : {&list_, &blocker_}) {
        if (GameObject* go = r->get()) {
            go->SetActive(false);
            Destroy(go);
        }
        *r = nullptr;
    }
    items_.clear();
    scroll_ = nullptr;
    // The selection returns here only if it was in the list or is now empty; one moved elsewhere
    // is kept. wasOpen stops Hide on a closed drop-down from taking the selection, and a disabled
    // one never takes it.
    if (wasOpen && es && (selectionInside || !es->currentSelectedGameObject()) && isActiveAndEnabled()) {
        es->SetSelectedGameObject(gameObject());
    }
}

}  // namespace engine
