#include "game/shop/ui/internal/template_parts.h"

#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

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

std::shared_ptr<GameObject> Rect(const std::string& name, GameObject& parent, Vector2 center, Vector2 size) {
    auto o = RectTransform::Create(name, &parent.GetTransform());
    auto& rt = static_cast<RectTransform&>(o->GetTransform());
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(center);
    return o;
}

std::shared_ptr<GameObject> Panel(const std::string& name, GameObject& parent, Vector2 center, Vector2 size,
                                  Color color) {
    auto o = Rect(name, parent, center, size);
    o->AddComponent<Engine::UI::Image>()->SetColor(color);
    return o;
}

Engine::UI::Text* Label(const std::string& name, GameObject& parent, Vector2 center, Vector2 size,
                        const std::string& text, float fontSize, Color color, Engine::HorizontalAlignment align) {
    auto o = Rect(name, parent, center, size);
    auto label = o->AddComponent<Engine::UI::Text>();
    auto settings = label->Settings();
    settings.fontSize = fontSize;
    settings.horizontal = align;
    settings.vertical = Engine::VerticalAlignment::Middle;
    label->SetSettings(settings);
    label->SetColor(color);
    label->SetText(text);
    return label.get();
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
    auto& rt = static_cast<RectTransform&>(root->GetTransform());
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetSizeDelta({0, 0});
    root->AddComponent<Engine::UI::Image>()->SetColor(backdrop);
    return root;
}

Engine::Transform* FindDeep(const Engine::Transform& root, const std::string& name) {
    if (auto* direct = root.Find(name)) return direct;
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        if (auto* found = FindDeep(root.GetChild(i), name)) return found;
    }
    return nullptr;
}

}  // namespace Harrowdeck::Shop::Internal
