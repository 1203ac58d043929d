/*
 * Builds the shop's template objects in code, in layers: Rect places a named object, Panel paints
 * one, Label puts text on one, and RewardRow and BuyButton are put together from these. The names
 * given here are a contract, because ShopCell::Find later looks up parts such as "Price", "Buy"
 * and "Coins" by the same strings. KeyLabel leaves a KeyText mark on its label, and
 * RefreshKeyTexts walks those marks to set the texts again through the localize function it is
 * given.
 */
#include "game/shop/ui/internal/template_parts.h"

#include <algorithm>
#include <cctype>

#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"
#include "sdk/ui/standard/language_font.h"
#include "sdk/ui/standard/template_builder.h"

namespace Harrowdeck::Shop::Internal {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
using Engine::UI::RectTransform;

const Color Backdrop{0.11f, 0.23f, 0.17f, 1};
const Color CellColor{0.96f, 0.93f, 0.86f, 1};
const Color BarColor{0.07f, 0.15f, 0.11f, 1};
const Color BuyColor{0.16f, 0.55f, 0.29f, 1};
const Color SaleColor{0.85f, 0.22f, 0.18f, 1};
const Color Dark{0.16f, 0.14f, 0.12f, 1};
const Color Light{1, 1, 1, 1};

namespace Templates = Quillfern::UI::Templates;

std::shared_ptr<GameObject> Rect(const std::string& name, GameObject& parent, Vector2 center, Vector2 size) {
    return Templates::Centered(parent, name, size, center);
}

std::shared_ptr<GameObject> Panel(const std::string& name, GameObject& parent, Vector2 center, Vector2 size,
                                  Color color) {
    auto o = Rect(name, parent, center, size);
    Templates::Paint(*o, color);
    return o;
}

Engine::UI::Text* Label(const std::string& name, GameObject& parent, Vector2 center, Vector2 size,
                        const std::string& text, float fontSize, Color color, Engine::HorizontalAlignment align) {
    return Templates::Label(*Rect(name, parent, center, size), text, fontSize, color, align);
}

Engine::UI::Text* KeyLabel(const std::string& name, GameObject& parent, Vector2 center, Vector2 size,
                           const std::string& key, const std::string& text, float fontSize, Color color,
                           Engine::HorizontalAlignment align) {
    auto* label = Label(name, parent, center, size, text, fontSize, color, align);
    // The mark goes on the label's own object, since RefreshKeyTexts looks for the Text on the
    // object that holds the mark.
    label->GetGameObject().AddComponent<KeyText>()->key = key;
    return label;
}

void RefreshKeyTexts(const GameObject& root, const std::function<std::string(const std::string&)>& localize) {
    // Inactive labels are included, so a part hidden during a language change does not come back
    // with its old text.
    for (const auto& mark : root.GetComponentsInChildren<KeyText>(Engine::IncludeInactive::Yes)) {
        auto text = mark->GetGameObject().GetComponent<Engine::UI::Text>();
        if (!text) continue;
        const auto value = localize(mark->key);
        text->SetText(mark->upperCase ? UpperAscii(value) : value);
    }
}

std::string UpperAscii(std::string text) {
    for (auto& c : text) {
        // Bytes from 0x80 up belong to multi-byte UTF-8 characters and must stay whole. The cast
        // to unsigned char is needed because toupper is undefined for negative values other than
        // EOF.
        if (static_cast<unsigned char>(c) < 0x80) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

void RewardRow(GameObject& cell, float left, float y, Color textColor) {
    struct Item {
        const char* name;
        const char* letter;
        Color icon;
        float width;
    };
    // The coins first and wider (up to "99,999"), then the three boosters (up to two digits).
    const Item items[] = {{"Coins", "", Color{0.98f, 0.78f, 0.18f, 1}, 56},
                          {"Joker", "J", Color{0.85f, 0.85f, 0.95f, 1}, 22},
                          {"Hint", "H", Color{0.95f, 0.9f, 0.6f, 1}, 22},
                          {"Undo", "U", Color{0.8f, 0.92f, 0.85f, 1}, 22}};
    float x = left;
    for (const auto& item : items) {
        // The first 20 units hold the 18-unit icon and a small gap, the rest the text. With left
        // at 0 the coins box is 76 wide and centred at 38, and the joker box starts at 78.
        const float width = 20 + item.width;
        // The box takes the "Item" suffix so that a search for "Coins" reaches the text below it
        // and not the box, which has no Text.
        auto box = Rect(std::string(item.name) + "Item", cell, {x + width / 2, y}, {width, 24});
        auto icon = Panel("Icon", *box, {-width / 2 + 9, 0}, {18, 18}, item.icon);
        if (*item.letter != '\0') Label("Letter", *icon, {0, 0}, {18, 18}, item.letter, 11, Dark);
        // Centred at 10 and 20 narrower than the box, the text runs from just after the icon to
        // the box's right edge.
        Label(item.name, *box, {10, 0}, {width - 20, 24}, "", 14, textColor, Engine::HorizontalAlignment::Left);
        x += width + 2;
    }
}

// A button named "Buy" with its label "Price".
void BuyButton(GameObject& cell, Vector2 center, Vector2 size, float fontSize) {
    auto button = Panel("Buy", cell, center, size, BuyColor);
    button->AddComponent<Engine::UI::Button>();
    // The label keeps a little room on each side of the button.
    auto* price = Label("Price", *button, {0, 0}, {size.x - 8, size.y}, "", fontSize, Light);
    // The settings are read, changed and written back whole, so what Label already set stays in
    // place.
    auto settings = price->Settings();
    settings.wrap = false;
    settings.autoSize = true;
    // Keeps the minimum from passing the maximum: a font size of 15 shrinks down to 10, while a
    // size of 8 stays at 8.
    settings.minSize = std::min(10.0f, fontSize);
    settings.maxSize = fontSize;
    price->SetSettings(settings);
}

std::shared_ptr<GameObject> TemplateRoot(const std::string& name, Color backdrop) {
    auto root = RectTransform::Create(name);
    root->SetActive(false);
    root->AddComponent<Quillfern::UI::LanguageFonts>();
    // Anchors on opposite corners with a zero size delta make the root as large as its parent,
    // whatever the screen.
    Templates::Rect(*root).SetAnchors({0, 0}, {1, 1});
    Templates::Rect(*root).SetSizeDelta({0, 0});
    Templates::Paint(*root, backdrop);
    return root;
}

}  // namespace Harrowdeck::Shop::Internal
