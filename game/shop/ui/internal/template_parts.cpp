#include "game/shop/ui/internal/template_parts.h"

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

// A button named "Buy" with its label "Price".
void BuyButton(GameObject& cell, Vector2 center, Vector2 size) {
    auto button = Panel("Buy", cell, center, size, BuyColor);
    button->AddComponent<Engine::UI::Button>();
    Label("Price", *button, {0, 0}, size, "", 15, Light);
}

std::shared_ptr<GameObject> TemplateRoot(const std::string& name, Color backdrop) {
    auto root = RectTransform::Create(name);
    root->SetActive(false);
    root->AddComponent<Quillfern::UI::LanguageFonts>();
    Templates::Rect(*root).SetAnchors({0, 0}, {1, 1});
    Templates::Rect(*root).SetSizeDelta({0, 0});
    Templates::Paint(*root, backdrop);
    return root;
}

}  // namespace Harrowdeck::Shop::Internal
