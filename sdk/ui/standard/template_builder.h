#pragma once
// Builds window and part templates in code for the app, its tests and screenshots: rects,
// images, texts and buttons by name, in the names the components look for.

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/color.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Quillfern::UI::Templates {

inline Engine::UI::RectTransform& Rect(Engine::GameObject& o) {
    return static_cast<Engine::UI::RectTransform&>(o.GetTransform());
}

// A child rect anchored at (anchorMin, anchorMax) with the size delta and
// anchored position given.
inline std::shared_ptr<Engine::GameObject> Child(Engine::GameObject& parent, const std::string& name,
                                                 Engine::Vector2 anchorMin, Engine::Vector2 anchorMax,
                                                 Engine::Vector2 sizeDelta, Engine::Vector2 position = {0, 0}) {
    auto o = Engine::UI::RectTransform::Create(name, &parent.GetTransform());
    auto& r = Rect(*o);
    r.SetAnchors(anchorMin, anchorMax);
    r.SetSizeDelta(sizeDelta);
    r.SetAnchoredPosition(position);
    return o;
}
inline std::shared_ptr<Engine::GameObject> Stretched(Engine::GameObject& parent, const std::string& name) {
    return Child(parent, name, {0, 0}, {1, 1}, {0, 0});
}
inline std::shared_ptr<Engine::GameObject> Centered(Engine::GameObject& parent, const std::string& name,
                                                    Engine::Vector2 size, Engine::Vector2 position = {0, 0}) {
    return Child(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, size, position);
}

inline Engine::UI::Image* Paint(Engine::GameObject& o, Engine::Color color) {
    auto image = o.AddComponent<Engine::UI::Image>();
    image->SetColor(color);
    return image.get();
}

inline Engine::UI::Text* Label(Engine::GameObject& o, const std::string& text, float size, Engine::Color color,
                               Engine::HorizontalAlignment h = Engine::HorizontalAlignment::Center) {
    auto t = o.AddComponent<Engine::UI::Text>();
    auto settings = t->Settings();
    settings.fontSize = size;
    settings.horizontal = h;
    settings.vertical = Engine::VerticalAlignment::Middle;
    t->SetSettings(settings);
    t->SetColor(color);
    t->SetText(text);
    return t.get();
}

// A button object: an image of `color` and a Button, with an optional
// centred label child "Label".
inline std::shared_ptr<Engine::GameObject> ButtonIn(Engine::GameObject& parent, const std::string& name,
                                                    Engine::Vector2 size, Engine::Vector2 position, Engine::Color color,
                                                    const std::string& label = "") {
    auto o = Centered(parent, name, size, position);
    Paint(*o, color);
    o->AddComponent<Engine::UI::Button>();
    if (!label.empty()) Label(*Stretched(*o, "Label"), label, 16, {1, 1, 1, 1});
    return o;
}

// The inactive parent of every template (375 x 667 unless a screen sets its
// own size), so that templates are laid out in a real parent and their
// children placed as meant.
inline Engine::GameObject& Shelf() {
    static std::weak_ptr<Engine::GameObject> shelf;
    auto live = shelf.lock();
    if (!live || live->IsDestroyPending()) {
        live = Engine::UI::RectTransform::Create("TemplateShelf");
        live->SetActive(false);
        Rect(*live).SetSizeDelta({375, 667});
        shelf = live;
    }
    return *live;
}

// A template root on the shelf, stretched over it unless re-anchored.
inline std::shared_ptr<Engine::GameObject> TemplateRoot(const std::string& name) {
    auto o = Engine::UI::RectTransform::Create(name, &Shelf().GetTransform());
    Rect(*o).SetAnchors({0, 0}, {1, 1});
    Rect(*o).SetSizeDelta({0, 0});
    return o;
}

}  // namespace Quillfern::UI::Templates
