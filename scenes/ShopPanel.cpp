/*
 * Builds the upgrade shop inside a given panel: a frame with a header, a message line and five
 * tabbed pages, with its widgets wired to the managers that react to them. BuildShopPanel loads
 * the item table, gathers the shared managers in a Context and hands both to the page builders.
 * The station, decoration and character pages turn table entries into cards through MakeCard,
 * which copies an entry's settings into a ShopItemInfo and sends buy clicks to it. The tooltip
 * manager and the message line must be in the Context before the pages are built, because a card
 * takes those pointers at that moment. Nothing here runs again after the build; later changes go
 * through the components and button listeners.
 */
#include "scenes/ShopPanel.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/input/GamepadMenuManager.h"
#include "game/menus/GiftCodeManager.h"
#include "game/menus/MenuManager.h"
#include "game/menus/ShopItemInfo.h"
#include "game/menus/ShopItemTable.h"
#include "game/menus/ShopMessageLine.h"
#include "game/menus/ShopPageSwitcher.h"
#include "game/menus/TooltipManager.h"
#include "game/menus/TooltipTrigger.h"
#include "scenes/MainMenuShop.h"
#include "scenes/ShopWidgets.h"

using namespace engine;
using shopui::kGold;
using shopui::kInk;
using shopui::kLight;

namespace shoppanel {

namespace {

const Color kDim{0.0f, 0.0f, 0.0f, 0.6f};
const Color kLockVeil{0.08f, 0.05f, 0.06f, 0.82f};
const Color kHeldVeil{0.10f, 0.07f, 0.05f, 0.72f};
const Color kSoldOutTint{0.62f, 0.60f, 0.58f, 1.0f};
// The label tag the localisation leaves alone (typed text).
constexpr const char* kIgnoreLoca = "IgnoreLoca";

// Card sizes: stations and decorations stand in a 5 x 2 grid of upright cards; characters and
// skills lie in rows of two wide cards, five rows a column, two columns.
constexpr Vector2 kCardSize{320, 330};
// A step of 350 leaves 30 units between cards 320 wide. Five cards span 4 * 350 + 320 = 1720,
// which fits the 1760 of the grid, so a wider card or step soon overflows the page.
constexpr float kCardStepX = 350;
// Two rows span 350 + 330 = 680 of the page's 700 units of height.
constexpr float kCardStepY = 350;
constexpr Vector2 kRowSize{860, 128};
// Two wide cards and the gap of 8 between them take 856 of the row's 860 units.
constexpr Vector2 kWideCardSize{424, 124};
// Rows 128 high stand 8 apart, and five of them span 4 * 136 + 128 = 672 of the page's 700 units.
constexpr float kRowStepY = 136;
// The distance of each column's centre from the middle of the page. With rows 860 wide, the left
// column covers -875 to -15 and the right one 15 to 875.
constexpr float kRowColumnX = 445;

std::shared_ptr<SpriteAtlas> AtlasNamed(const std::string& name) {
    return SpriteAtlas::Load("sprites/" + name + ".atlas");
}

// Returns null, after a warning, when either the atlas or the sprite in it is missing. The build
// goes on regardless, so whoever uses the result must cope with null, as FittedPicture does.
std::shared_ptr<Sprite> SpriteOf(const ShopItemTable::Picture& p) {
    auto atlas = AtlasNamed(p.atlas);
    auto sprite = atlas ? atlas->GetSprite(p.sprite) : nullptr;
    if (!sprite) Debug::LogWarning("Upgrade shop: no sprite " + p.atlas + ":" + p.sprite);
    return sprite;
}

// An empty rectangle with no graphic of its own, used to position or group what is put under it.
RectTransform* Box(Transform* parent, const std::string& name, Vector2 anchor, Vector2 at,
                   Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->Place(anchor, at, size, pivot);
    return rt;
}

// A full-size veil over `parent`, drawn over what came before it; it takes no clicks, so the
// buy button under it still explains a refusal.
RectTransform* Veil(Transform* parent, const std::string& name, Color color) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->Stretch(6);
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->color = color;
    image->raycastTarget = false;
    return rt;
}

// The listener outlives the build, so what it captures must live as long as the button. The
// callers here capture component pointers or plain values, not references to locals.
Button* Bind(Button* b, std::function<void()> fn) {
    b->onClick.AddListener(std::move(fn));
    return b;
}

// The tooltip of a card: the pointer over the card or the pad's focus on its buy button (the
// gamepad navigation hands a focused "BuyButton" on to its card).
void AddTooltip(GameObject* card, const ShopItemTable::Entry& e, const Context& c) {
    auto* trigger = card->AddComponent<TooltipTrigger>();
    trigger->manager = c.tooltips;
    // The order of the tests matters: a fixed tooltip slot wins even for a skill, and slot 0 means
    // that the entry has none. An entry that is neither keeps the trigger's default kind and is
    // found by its alias.
    if (e.tooltipSlot != 0) {
        trigger->kind = TooltipTrigger::Kind::HardFixed;
        trigger->Index = e.tooltipSlot;
    } else if (e.group == ShopItemTable::Group::Skill) {
        trigger->kind = TooltipTrigger::Kind::SkillVariable;
        // Skill numbers count from 1 and the tooltip index from 0, so skill 3 asks for index 2.
        trigger->Index = ShopItemTable::NumberOf(e.slot) - 1;
    } else {
        trigger->Alias = e.tooltipAlias;
    }
}

struct Card {
    GameObject* root = nullptr;
    ShopItemInfo* info = nullptr;
};

// What every card has: the entry's settings from the table, its pictures, the buy button with
// the coin and the price, the lock veil and the veil of an entry held back by another.
Card MakeCard(Transform* parent, const ShopItemTable::Entry& e, const Context& c, Vector2 at,
              bool wide) {
    const Vector2 size = wide ? kWideCardSize : kCardSize;
    const std::string slotName = SaveFileConstants::SlotName(static_cast<int>(e.slot));
    RectTransform* root = shopui::SlicedPanel(parent, "Shop_" + slotName, "ui_panel_dark", 3.0f);
    root->Place({0.5f, 0.5f}, at, size);
    // The background takes the pointer so that the tooltip also answers outside the buy button.
    root->gameObject()->GetComponent<Image>()->raycastTarget = true;
    Transform* t = root->transform();

    auto* info = root->gameObject()->AddComponent<ShopItemInfo>();
    info->ItemSaveIndex = e.slot;
    info->Price = e.price;
    info->IncreasePerBuyFactor = e.factor;
    info->MaximumStackCount = e.maximum;
    info->UnlockLevel = e.unlockLevel;
    info->isSkill = e.group == ShopItemTable::Group::Skill;
    info->isSkin = e.group == ShopItemTable::Group::Skin;
    info->menumanager = c.menu;
    info->tooltipmanager = c.tooltips;
    info->messageLine = c.message;
    info->ItemSoldOutButtonBackground = shopui::UiAtlas()->GetSprite("ui_button_disabled");
    info->ItemSoldOutButtonColor = kSoldOutTint;
    info->AffordableColor = kInk;

    // Pictures: the layers of the entry's picture, one over the other.
    const Vector2 pictureAt = wide ? Vector2{-size.x / 2 + 58, 0} : Vector2{0, 38};
    // On a wide card the picture is centred at -424 / 2 + 58 = -154 and reaches to -110. The name
    // begins at -106, so a wider box would run into the text.
    const Vector2 pictureBox = wide ? Vector2{88, 100} : Vector2{170, 150};
    RectTransform* pictures = Box(t, "Pictures", {0.5f, 0.5f}, pictureAt, pictureBox);
    for (size_t i = 0; i < e.layers.size(); ++i) {
        Image* image = FittedPicture(pictures->transform(), e.layers[i].atlas, e.layers[i].sprite,
                                     {0, 0}, pictureBox);
        // Images, ImageSprites and ImageColors are filled together, so one index means the same
        // layer in all three. A layer without a tint of its own gets white, which keeps the lists
        // equally long.
        info->Images.push_back(image);
        info->ImageSprites.push_back(image->sprite);
        info->ImageColors.push_back(i < e.tints.size() ? e.tints[i] : Color::white());
    }
    // Here the sprite list changes meaning: its index becomes the number of items remaining
    // instead of the layer. The layer sprites collected above are therefore dropped first, while
    // Images and ImageColors stay as they are.
    if (!e.byRemaining.empty()) {
        info->useMultipleUnlockGraphics = true;
        info->ImageSprites.clear();
        for (const auto& p : e.byRemaining) info->ImageSprites.push_back(SpriteOf(p));
        // Index 0 is also the first picture's own sprite (Init shows it before the count).
        while (info->ImageSprites.size() < info->Images.size()) {
            // The current length is the index of the first layer still without a sprite. With
            // three layers and one picture by count, the sprites of layers 1 and 2 are added and
            // the list ends at three.
            info->ImageSprites.push_back(info->Images[info->ImageSprites.size()]->sprite);
        }
    }
    // The trigger made by AddTooltip gets the same slot number; the info also needs the texts that
    // go with the remaining count.
    if (e.tooltipSlot != 0) {
        info->MultipleHardToolTipIndex = e.tooltipSlot;
        info->MultipleToolTopEntries = e.tooltipsByRemaining;
    }
    if (info->isSkill && !info->Images.empty()) {
        // The highest level's badge: the first child of the first picture, shown at MAX.
        Transform* first = info->Images[0]->transform();
        // FittedPicture gives a picture no children, so the star becomes the first child. Anything
        // else put under the first picture must come after it.
        Image* star = shopui::Icon(first, "icon_star", {1, 1}, {-6, -6}, 2.5f);
        star->gameObject()->SetActive(false);
    }

    // The name, and what is left or the level.
    if (wide) {
        // The name and the count share a column from 106 to 262 units off the card's left edge.
        // The buy button begins at 268, which is why these boxes are so narrow.
        Text* title = BoxLabel(t, "Name", e.nameAlias, 30, {0, 0.5f}, {184, 24}, {156, 44},
                               TextAnchor::MiddleLeft, kLight);
        title->fontStyle = Text::FontStyle::Bold;
        title->resizeTextForBestFit = true;
        title->resizeTextMinSize = 28;
        title->resizeTextMaxSize = 30;
        Text* count = BoxLabel(t, "Count", "", 30, {0, 0.5f}, {184, -24}, {156, 40},
                               TextAnchor::MiddleLeft, kGold);
        info->CountTexts.push_back(count);
    } else {
        Text* title = BoxLabel(t, "Name", e.nameAlias, 30, {0.5f, 1}, {0, -30}, {300, 44},
                               TextAnchor::MiddleCenter, kLight);
        title->fontStyle = Text::FontStyle::Bold;
        title->horizontalOverflow = Text::HorizontalWrapMode::Wrap;
        title->resizeTextForBestFit = true;
        title->resizeTextMinSize = 28;
        title->resizeTextMaxSize = 30;
        // The count covers 18 to 98 units from the right edge, below the title's box, which ends
        // 52 units from the top. It is still empty here and goes to the info to be filled.
        Text* count = BoxLabel(t, "Count", "", 30, {1, 1}, {-58, -82}, {80, 40},
                               TextAnchor::MiddleRight, kGold);
        info->CountTexts.push_back(count);
    }

    // The veil of an entry another entry holds back.
    RectTransform* held = Veil(t, "NeedLockPanel", kHeldVeil);
    Text* heldText =
        BoxLabel(held->transform(), "Text", "@ShopHeldBack", 28, {0.5f, 0.5f},
                 wide ? Vector2{-40, 0} : Vector2{0, 40},
                 wide ? Vector2{300, 110} : Vector2{280, 160}, TextAnchor::MiddleCenter, kLight);
    heldText->horizontalOverflow = Text::HorizontalWrapMode::Wrap;
    // Every card gets this veil, hidden, whether or not its entry depends on another; only an
    // entry with a need also gets the index to check.
    held->gameObject()->SetActive(false);
    info->needLockPanel = held->gameObject();
    if (e.needs) {
        info->needsOtherSaveIndex = true;
        // The need is dereferenced only inside the test, because an entry may have none.
        info->needSaveIndex = *e.needs;
    }

    // The lock veil: the lock, the level needed and what opens it.
    RectTransform* lock = Veil(t, "LockedPanel", kLockVeil);
    // Both branches set UnlockLevelText, but only the upright card sets UnlockReasonText, so code
    // using the info must not count on a reason label.
    if (wide) {
        // No room for words here: the lock and the level; a click says what opens it.
        shopui::Icon(lock->transform(), "icon_lock", {0, 0.5f}, {58, 0}, 3.5f);
        Text* level = BoxLabel(lock->transform(), "UnlockLevel", "", 36, {0, 0.5f}, {184, 0},
                               {156, 50}, TextAnchor::MiddleLeft, kGold);
        level->fontStyle = Text::FontStyle::Bold;
        shopui::PixelCaption(*level);
        info->UnlockLevelText = level;
    } else {
        shopui::Icon(lock->transform(), "icon_lock", {0.5f, 0.5f}, {0, 90}, 4.0f);
        Text* level = BoxLabel(lock->transform(), "UnlockLevel", "", 36, {0.5f, 0.5f}, {0, 20},
                               {280, 48}, TextAnchor::MiddleCenter, kGold);
        level->fontStyle = Text::FontStyle::Bold;
        shopui::PixelCaption(*level);
        info->UnlockLevelText = level;
        Text* why = BoxLabel(lock->transform(), "Reason", "", 28, {0.5f, 0.5f}, {0, -30}, {290, 44},
                             TextAnchor::MiddleCenter, kLight);
        info->UnlockReasonText = why;
    }
    // The lock starts hidden as well; the info holds the object so that it can be shown later.
    lock->gameObject()->SetActive(false);
    info->LockedPanel = lock->gameObject();

    // The buy button, over both veils so that its focus frame shows.
    const Vector2 buyAt = wide ? Vector2{size.x / 2 - 82, 0} : Vector2{0, -size.y / 2 + 54};
    // On an upright card the button's centre is at -165 + 54 = -111, so its lower edge at -153
    // stays 12 units inside the card. On a wide card the centre is at 212 - 82 = 130, and the
    // right edge at 204 leaves 8.
    const Vector2 buySize = wide ? Vector2{148, 84} : Vector2{250, 84};
    Button* buy = shopui::MenuButton(t, "BuyButton", "", buyAt, buySize);
    // This relies on MenuButton making a child called "Label" that carries the Text; renaming that
    // child there breaks the cards and the tabs here.
    Text* price = buy->transform()->Find("Label")->gameObject()->GetComponent<Text>();
    price->fontSize = wide ? 32 : 36;
    price->alignment = TextAnchor::MiddleCenter;
    // The left inset keeps the price clear of the coin, whose centre is at 30 on a wide card and
    // 42 on an upright one. Move the two together.
    price->rectTransform()->set_offsetMin({wide ? 44.0f : 56.0f, 0});
    price->rectTransform()->set_offsetMax({-10, 0});
    shopui::Icon(buy->transform(), "icon_coin", {0, 0.5f}, {wide ? 30.0f : 42.0f, 0},
                 wide ? 2.5f : 3.0f);
    info->PriceTexts.push_back(price);
    info->BuyButton = buy;
    // The info sits on the card that holds the button, so the captured pointer belongs to the same
    // object tree.
    Bind(buy, [info] { info->BuyItem(); });

    AddTooltip(root->gameObject(), e, c);
    return {root->gameObject(), info};
}

// Stations or decorations: every child of the grid is an entry.
void BuildGrid(RectTransform* page, const std::vector<const ShopItemTable::Entry*>& entries,
               const Context& c) {
    RectTransform* grid = Box(page->transform(), "Entries", {0.5f, 0.5f}, {0, 0}, {1760, 700});
    // Cards fill the upper row from left to right, then the lower one. Entry 0 lands at (-700,
    // 175), and entry 7 has column 7 % 5 = 2, so it lands at (0, -175).
    for (size_t i = 0; i < entries.size() && i < 10; ++i) {
        const float x = (static_cast<float>(i % 5) - 2.0f) * kCardStepX;
        const float y = i < 5 ? kCardStepY / 2 : -kCardStepY / 2;
        MakeCard(grid->transform(), *entries[i], c, {x, y}, false);
    }
    // Twelve entries, for example, give ten cards and a warning that 2 are left out.
    if (entries.size() > 10) {
        Debug::LogWarning("Upgrade shop: a page shows ten entries; " +
                          std::to_string(entries.size() - 10) + " are left out");
    }
}

// Characters: one row per character, its skill (when it has levels) beside it.
void BuildCharacters(RectTransform* page, const ShopItemTable& table, const Context& c) {
    RectTransform* grid = Box(page->transform(), "Rows", {0.5f, 0.5f}, {0, 0}, {1760, 700});
    // At least one of the two is set. The pointers lead into the table's entries, so the table
    // must stay alive and unchanged while the rows are in use.
    struct Row {
        const ShopItemTable::Entry* skin = nullptr;
        const ShopItemTable::Entry* skill = nullptr;
    };
    std::vector<Row> rows;
    // Pairing depends on table order, since a skill is compared only with the latest row. Skin 1,
    // skill 1, skin 2, skin 3, skill 3 gives three rows, the second without a skill. Entries of
    // other groups in between do no harm.
    for (const ShopItemTable::Entry& e : table.entries) {
        if (e.group == ShopItemTable::Group::Skin) {
            rows.push_back({&e, nullptr});
        } else if (e.group == ShopItemTable::Group::Skill) {
            const int n = ShopItemTable::NumberOf(e.slot);
            // The skill joins the last row only if that row has a skin with the same number and no
            // skill yet. The empty check must come first, because back() on an empty vector is
            // undefined. A skill that fails the test gets a row of its own.
            if (!rows.empty() && !rows.back().skill && rows.back().skin &&
                ShopItemTable::NumberOf(rows.back().skin->slot) == n) {
                rows.back().skill = &e;
            } else {
                rows.push_back({nullptr, &e});
            }
        }
    }
    // Rows run down the left column first, then down the right. Row index 6 has i % 5 = 1, so it
    // stands at x = 445 and y = (2 - 1) * 136 = 136.
    for (size_t i = 0; i < rows.size() && i < 10; ++i) {
        const float x = i < 5 ? -kRowColumnX : kRowColumnX;
        const float y = (2.0f - static_cast<float>(i % 5)) * kRowStepY;
        RectTransform* row =
            Box(grid->transform(), "Row" + std::to_string(i + 1), {0.5f, 0.5f}, {x, y}, kRowSize);
        // Half a card plus half the gap: 212 + 4 = 216. The skin covers -428 to -4 and the skill 4
        // to 428. Where one is missing its half stays blank, so skins and skills keep to their own
        // sides.
        const float half = kWideCardSize.x / 2 + 4;
        if (rows[i].skin) MakeCard(row->transform(), *rows[i].skin, c, {-half, 0}, true);
        if (rows[i].skill) MakeCard(row->transform(), *rows[i].skill, c, {half, 0}, true);
    }
}

// Builds the code field, the result line and the redeem button around one GiftCodeManager, which
// reads the field and has the result label to write to.
void BuildGiftCodes(RectTransform* page, const Context& c) {
    RectTransform* box =
        shopui::SlicedPanel(page->transform(), "GiftCodeBox", "ui_panel_dark", 3.0f);
    box->Place({0.5f, 0.5f}, {0, 20}, {1000, 560});
    Text* title = BoxLabel(box->transform(), "Title", "@GiftCodeTitle", 44, {0.5f, 1}, {0, -60},
                           {900, 60}, TextAnchor::MiddleCenter, kGold);
    title->fontStyle = Text::FontStyle::Bold;
    shopui::PixelCaption(*title);
    Text* about = BoxLabel(box->transform(), "About", "@TooltipGiftCode", 30, {0.5f, 1}, {0, -130},
                           {880, 60}, TextAnchor::MiddleCenter, kLight);
    about->horizontalOverflow = Text::HorizontalWrapMode::Wrap;

    RectTransform* fieldRt =
        Box(box->transform(), "CodeInputField", {0.5f, 0.5f}, {0, 20}, {640, 96});
    auto* back = fieldRt->gameObject()->AddComponent<Image>();
    back->sprite = shopui::UiAtlas()->GetSprite("ui_panel_inset");
    back->type = Image::Type::Sliced;
    back->pixelsPerUnitMultiplier = 4.0f;
    Text* typed = shopui::Label(fieldRt->transform(), "Text", "", 40, TextAnchor::MiddleLeft, kInk);
    // Both insets keep typed text 28 units off the frame; the hint below uses the same left inset
    // so that the two begin at the same place.
    typed->rectTransform()->set_offsetMin({28, 0});
    typed->rectTransform()->set_offsetMax({-28, 0});
    // The tag keeps the localisation from treating what the player types as a text to translate;
    // the result line below is tagged too.
    typed->gameObject()->tag = kIgnoreLoca;
    Text* hint = shopui::Label(fieldRt->transform(), "Placeholder", "@GiftCodeEnter", 36,
                               TextAnchor::MiddleLeft, Color(0.45f, 0.38f, 0.32f, 1));
    hint->fontStyle = Text::FontStyle::Italic;
    hint->rectTransform()->set_offsetMin({28, 0});
    auto* field = fieldRt->gameObject()->AddComponent<InputField>();
    // The field needs its background, text and hint to exist already, so the component is added
    // after them.
    field->targetGraphic = back;
    field->textComponent = typed;
    field->placeholder = hint;
    field->characterLimit = 32;
    field->caretColor = kInk;

    auto* gifts = box->gameObject()->AddComponent<GiftCodeManager>();
    gifts->CodeInputField = field;
    gifts->menumanager = c.menu;
    Text* result = BoxLabel(box->transform(), "MatchingText", "", 34, {0.5f, 0}, {0, 190},
                            {900, 50}, TextAnchor::MiddleCenter, kLight);
    result->gameObject()->tag = kIgnoreLoca;
    gifts->MatchingText = result;
    Button* redeem = shopui::MenuButton(box->transform(), "RedeemButton", "@GiftCodeRedeem",
                                        {0, -200}, {360, 96});
    // The button and the Return key end in the same call, so both ways of redeeming behave alike.
    Bind(redeem, [gifts] { gifts->CheckGiftCodes(); });
    // Return in the field redeems too.
    field->onSubmit.AddListener([gifts](const std::string&) { gifts->CheckGiftCodes(); });
}

}  // namespace

// The box carries the given name and the label is a child called "Text". The returned Text is on
// that child, so a tag or component added through its gameObject() lands there and not on the
// named box.
Text* BoxLabel(Transform* parent, const std::string& name, const std::string& text, int size,
               Vector2 anchor, Vector2 at, Vector2 box, TextAnchor align, Color color) {
    RectTransform* rt = Box(parent, name, anchor, at, box);
    Text* t = shopui::Label(rt->transform(), "Text", text, size, align, color);
    return t;
}

// Pixel art is enlarged by whole factors to keep its pixels even. A 32 x 48 sprite in an 88 x 100
// box could grow 2.08 times, is floored to 2 and becomes 64 x 96. The Image is returned even when
// its sprite is null, and then takes the whole box.
Image* FittedPicture(Transform* parent, const std::string& atlas, const std::string& sprite,
                     Vector2 at, Vector2 box) {
    RectTransform* rt = RectTransform::Create(sprite, parent);
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->sprite = SpriteOf({atlas, sprite});
    image->raycastTarget = false;
    Vector2 size = box;
    if (image->sprite && image->sprite->rect.width > 0 && image->sprite->rect.height > 0) {
        const float w = image->sprite->rect.width;
        const float h = image->sprite->rect.height;
        float scale = std::floor(std::min(box.x / w, box.y / h));
        // A sprite larger than its box would be floored to 0 and vanish, so the exact ratio is
        // used instead. At 200 x 100 in a 170 x 150 box it is 0.85, giving 170 x 85.
        if (scale < 1) scale = std::min(box.x / w, box.y / h);
        size = {w * scale, h * scale};
    }
    rt->Place({0.5f, 0.5f}, at, size);
    return image;
}

}  // namespace shoppanel

using namespace shoppanel;

// Returns false before anything is added to the panel if the panel, the menu or the entries are
// missing. The focus and back buttons in parts are set only on success, so a caller must check the
// result before using them.
bool BuildShopPanel(ShopPanelParts& parts) {
    if (!parts.panel || !parts.menu) return false;
    // The page builders work with references and pointers into this table, so it has to live until
    // the last page is built.
    ShopItemTable table = ShopItemTable::Load();
    if (table.entries.empty()) {
        Debug::LogError("Upgrade shop: no entries to sell; the lobby goes without its shop");
        return false;
    }
    Transform* panel = parts.panel;
    MenuManager* menu = parts.menu;
    panel->gameObject()->AddComponent<Image>()->color = kDim;
    RectTransform* frame = shopui::SlicedPanel(panel, "Frame", "ui_panel", 4.0f);
    frame->Place({0.5f, 0.5f}, {0, 0}, {1860, 1040});
    Transform* f = frame->transform();

    Context c;
    c.menu = menu;
    c.navigation = parts.navigation;
    // Read once, here: a tooltip manager given to the menu later would not reach the cards.
    c.tooltips = menu->tooltipmanager.get();

    // Header: the title, the gold, the shop level and the way back.
    Text* title = BoxLabel(f, "Title", "@ShopTitle", 52, {0, 1}, {330, -62}, {560, 80},
                           TextAnchor::MiddleLeft, kInk);
    title->fontStyle = Text::FontStyle::Bold;
    shopui::PixelCaption(*title);
    RectTransform* gold = shopui::SlicedPanel(f, "MoneyPanel", "ui_panel_dark", 3.0f);
    gold->Place({0.5f, 1}, {40, -62}, {320, 88});
    shopui::Icon(gold->transform(), "icon_coin", {0, 0.5f}, {48, 0}, 3.5f);
    Text* money = shopui::Label(gold->transform(), "Money", "", 44, TextAnchor::MiddleLeft, kGold);
    money->rectTransform()->set_offsetMin({92, 0});
    money->fontStyle = Text::FontStyle::Bold;
    shopui::PixelCaption(*money);
    // The label starts empty and is registered with the menu, which has it from then on to show
    // the gold.
    menu->MoneyTexts.push_back(money);
    RectTransform* level = shopui::SlicedPanel(f, "ShopLevelPanel", "ui_panel_dark", 3.0f);
    level->Place({0.5f, 1}, {370, -62}, {280, 88});
    // The level panel has a tooltip of its own and must take the pointer for it.
    level->gameObject()->GetComponent<Image>()->raycastTarget = true;
    shopui::Icon(level->transform(), "icon_star", {0, 0.5f}, {48, 0}, 3.5f);
    Text* levelText =
        shopui::Label(level->transform(), "ShopLevel", "", 44, TextAnchor::MiddleLeft, kLight);
    levelText->rectTransform()->set_offsetMin({92, 0});
    shopui::PixelCaption(*levelText);
    // The shop level goes into SpecialMoneyTexts, so whatever is written to that list appears
    // beside the star.
    menu->SpecialMoneyTexts.push_back(levelText);
    auto* levelTip = level->gameObject()->AddComponent<TooltipTrigger>();
    levelTip->Alias = "@TooltipShopLevel";
    levelTip->manager = c.tooltips;
    Button* back = shopui::MenuButton(f, "ShopBackButton", "@MenuBack", {760, 458}, {260, 92});
    Bind(back, [menu] { menu->CloseShop(); });

    // The message line along the bottom.
    Text* messageText = BoxLabel(f, "MessageLine", "", 34, {0.5f, 0}, {0, 44}, {1600, 50},
                                 TextAnchor::MiddleCenter, kLight);
    messageText->gameObject()->tag = kIgnoreLoca;
    // The component sits on the label's own object, the "Text" child inside the "MessageLine" box.
    auto* message = messageText->gameObject()->AddComponent<ShopMessageLine>();
    message->MessageText = messageText;
    message->RefusedColor = Color(0.78f, 0.16f, 0.10f, 1.0f);
    message->InfoColor = kInk;
    // This must come before the page loop, since the cards copy the pointer while they are built.
    c.message = message;

    // Pages and their tabs.
    auto* pages = frame->gameObject()->AddComponent<ShopPageSwitcher>();
    pages->menumanager = menu;
    pages->messageLine = message;
    const char* tabs[] = {"@ShopStations", "@ShopDecorations", "@ShopCharacters",
                          "@ShopStageSelect", "@TitleGiftCode"};
    const char* names[] = {"StationsPage", "DecorationsPage", "CharactersPage", "StageSelectPage",
                           "GiftCodePage"};
    // One index ties together the tab, marker, page, name and switch case, and it is also the
    // number given to ShowPage. A new or moved page has to change in all of these places. Tabs
    // stand at -690, -345, 0, 345 and 690, with 15 units between them.
    for (int i = 0; i < 5; ++i) {
        const float x = (static_cast<float>(i) - 2.0f) * 345.0f;
        Button* tab =
            shopui::MenuButton(f, std::string(names[i]) + "Tab", tabs[i], {x, 350}, {330, 88});
        Text* caption = tab->transform()->Find("Label")->gameObject()->GetComponent<Text>();
        caption->fontSize = 32;
        // The index is captured by value; a reference would dangle once the loop has ended.
        Bind(tab, [pages, i] { pages->ShowPage(i); });
        pages->Tabs.push_back(tab);
        RectTransform* marker =
            Box(f, "Marker" + std::to_string(i), {0.5f, 0.5f}, {x, 296}, {300, 12});
        auto* bar = marker->gameObject()->AddComponent<Image>();
        bar->sprite = shopui::UiAtlas()->GetSprite("ui_bar_fill");
        bar->type = Image::Type::Sliced;
        bar->pixelsPerUnitMultiplier = 3.0f;
        bar->raycastTarget = false;
        // Markers start hidden, the first page's included, and are handed to the switcher to be
        // shown.
        marker->gameObject()->SetActive(false);
        pages->Markers.push_back(marker->gameObject());
        // The page reaches from -418 up to 282, which keeps it under the markers, whose lower edge
        // is at 290, and above the message line, whose box ends at -451.
        RectTransform* page = Box(f, names[i], {0.5f, 0.5f}, {0, -68}, {1760, 700});
        pages->Pages.push_back(page->gameObject());
        switch (i) {
            case 0:
                BuildGrid(page, table.Of(ShopItemTable::Group::Station), c);
                break;
            case 1:
                BuildGrid(page, table.Of(ShopItemTable::Group::Decoration), c);
                break;
            case 2:
                BuildCharacters(page, table, c);
                break;
            case 3:
                BuildStageSelect(page, c);
                break;
            default:
                BuildGiftCodes(page, c);
                break;
        }
        // Only the stations page starts visible; the others are built in full and then switched
        // off.
        page->gameObject()->SetActive(i == 0);
    }
    // The first tab belongs to the page that starts open, so focus begins there.
    parts.focusButton = pages->Tabs[0].get();
    parts.backButton = back;
    return true;
}
