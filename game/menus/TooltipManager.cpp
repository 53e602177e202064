#include "game/menus/TooltipManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/SaveFileManager.h"
#include "game/menus/LocaManager.h"

using engine::RectTransform;
using engine::Vector2;

namespace {

constexpr const char* kSkillAlias = "@SkillToolTip";
constexpr int kSkills = 10;

int SkillLevel(int skill) {
    return SaveFileManager::GetIntAtIndex(
        static_cast<SAVECONSTS>(static_cast<int>(SAVECONSTS::SHOP_SKILL_1) + skill));
}

// k for "@SkillToolTip" followed by exactly the digits of k, 1 to 10; 0 for anything else.
int SkillOfAlias(const std::string& alias) {
    const std::string prefix = kSkillAlias;
    if (alias.rfind(prefix, 0) != 0) return 0;
    const std::string digits = alias.substr(prefix.size());
    for (int k = 1; k <= kSkills; ++k) {
        if (digits == std::to_string(k)) return k;
    }
    return 0;
}

RectTransform* RectOf(engine::Transform* t) {
    return t ? t->gameObject()->GetComponent<RectTransform>() : nullptr;
}

}  // namespace

void TooltipManager::ShowToolTip(const std::string& text) {
    request_ = [this, text] { ShowToolTip(text); };
    Show(LocaManager::TranslateText(text));
}

void TooltipManager::ShowHardFixedToolTip(int index) {
    request_ = [this, index] { ShowHardFixedToolTip(index); };
    if (index < 0 || index >= static_cast<int>(HardToolTips.size())) {
        engine::Debug::LogWarning("TooltipManager: no fixed tooltip " + std::to_string(index));
        HideToolTip();
        return;
    }
    Show(LocaManager::TranslateText(HardToolTips[index]));
}

void TooltipManager::ShowHardToolTip(int index) {
    request_ = [this, index] { ShowHardToolTip(index); };
    const bool known = index >= 0 && index < static_cast<int>(HardToolTips.size());
    const int skill = known ? SkillOfAlias(HardToolTips[index]) : 0;
    if (skill > 0) {
        ShowSkillVariableToolTip(skill - 1);
    } else {
        Show(LocaManager::TranslateText(std::string(kSkillAlias) + "0"));
    }
}

void TooltipManager::ShowSkillVariableToolTip(int index) {
    request_ = [this, index] { ShowSkillVariableToolTip(index); };
    Show(SkillVariableText(index));
}

void TooltipManager::Update() {
    // A box shown before a language change still speaks the old language: ask again.
    if (!IsShown() || shownFile_ == LocaManager::GLOBALCURRENTLOCAFILE || !request_) return;
    std::function<void()> again = request_;
    again();
    if (placedBeside_) PlaceBeside(placedBeside_.get());
}

std::string TooltipManager::SkillVariableText(int index) {
    auto described = [this, index](int value) {
        const bool authored = index < static_cast<int>(SkillVarToolTips.size());
        return ShowValueToolTip(authored ? SkillVarToolTips[index] : std::string(), SkillVar,
                                value);
    };
    switch (index) {
        case 0:  // tips: gold a sale, one per level
            return described(SkillLevel(0));
        case 1:  // brewing, grinding, growing: one second of ten a level
        case 2:
        case 3:
        case 4:  // the furnace: two seconds of twenty a level
            return described(SkillLevel(index) * 10);
        case 6:  // walking: 6 % faster a level
            return described(SkillLevel(6) * 6);
        case 8:  // the next customer's pause: 5 % shorter a level
            return described(SkillLevel(8) * 5);
        case 5:
        case 7:
        case 9:
            return LocaManager::TranslateText(kSkillAlias + std::to_string(index + 1));
        default:
            return {};
    }
}

std::string TooltipManager::ShowValueToolTip(const std::string& text, char variable, int val) {
    const std::string translated = LocaManager::TranslateText(text);
    const std::string value = std::to_string(val);
    std::string out;
    for (char c : translated) {
        if (c == variable) {
            out += value;
        } else {
            out += c;
        }
    }
    return out;
}

void TooltipManager::Show(const std::string& text) {
    shownFile_ = LocaManager::GLOBALCURRENTLOCAFILE;
    if (text.empty()) {
        HideToolTip();
        return;
    }
    engine::Text* label = ToolTipText.get();
    if (label) {
        label->text = text;
        if (LocaManager* loca = engine::FindObjectOfType<LocaManager>(true)) {
            label->font = loca->CurrentFont();
        }
    }
    engine::GameObject* box = ToolTipObject.get();
    if (!box) return;
    box->SetActive(true);
    // The box never catches the pointer: appearing under it would take the pointer off the
    // element it explains and hide it again.
    for (engine::Graphic* g : box->GetComponentsInChildren<engine::Graphic>(true)) {
        g->raycastTarget = false;
    }
    RectTransform* boxRect = box->GetComponent<RectTransform>();
    if (!label || !boxRect) return;
    // The box fits the text: as wide as its longest line up to MaxWidth, then as tall as the
    // text wrapped at that width.
    engine::TextSettings s = label->settings();
    s.bestFit = false;
    s.truncate = false;
    s.extents = {100000.0f, 100000.0f};
    const float widest = std::ceil(engine::PreferredTextSize(text, s).x) + 1.0f;
    const float width = std::min(widest, std::max(1.0f, MaxWidth - 2.0f * Padding.x));
    s.extents.x = width;
    const float height = std::ceil(engine::LayoutText(text, s, false).height);
    boxRect->set_sizeDelta({width + 2.0f * Padding.x, height + 2.0f * Padding.y});
    if (label->transform()->parent() == box->transform()) {
        if (RectTransform* textRect = label->rectTransform()) textRect->Stretch();
        label->rectTransform()->set_offsetMin(Padding);
        label->rectTransform()->set_offsetMax({-Padding.x, -Padding.y});
    }
}

void TooltipManager::PlaceBeside(const RectTransform* target) {
    engine::GameObject* box = ToolTipObject.get();
    RectTransform* boxRect = box ? box->GetComponent<RectTransform>() : nullptr;
    RectTransform* screen = boxRect ? RectOf(boxRect->transform()->parent()) : nullptr;
    if (!target || !screen) return;
    placedBeside_ = const_cast<RectTransform*>(target);
    // Everything in the screen element's local space (origin at its pivot, y up).
    const engine::Rect area = screen->rect();
    const engine::Rect at = target->logicalRect();
    const Vector2 low = screen->LogicalToLocal({at.x, at.y + at.height});
    const Vector2 high = screen->LogicalToLocal({at.x + at.width, at.y});
    const Vector2 size = boxRect->sizeDelta();
    // The box hangs from its top-left corner below the element, or stands above it.
    float left = low.x;
    float top = low.y - Gap;
    if (top - size.y < area.yMin()) top = high.y + Gap + size.y;
    left = std::clamp(left, area.xMin(), std::max(area.xMin(), area.xMax() - size.x));
    top = std::clamp(top, std::min(area.yMax(), area.yMin() + size.y), area.yMax());
    boxRect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    boxRect->set_pivot({0.0f, 1.0f});
    boxRect->set_anchoredPosition({left - area.center().x, top - area.center().y});
}

bool TooltipManager::IsShown() const {
    return ToolTipObject && ToolTipObject->activeSelf();
}

void TooltipManager::HideToolTip() {
    ShownFor = nullptr;
    placedBeside_ = nullptr;
    if (ToolTipObject) ToolTipObject->SetActive(false);
}
