/*
 * Builds the object tree of a menu window template. Root makes a shelf with a stretched root on
 * it, and Child hangs a rect under a given parent; Stretched and Button are Child with preset
 * anchors. Paint and Label add components to an object that already exists. No state is kept
 * between calls: FitTemplate finds the shelf again through the root's parent.
 */
#include "game/menus/main/template_shapes.h"

#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/menus/main/localized_parts.h"
#include "sdk/ui/standard/language_font.h"

namespace Harrowdeck::Menus::Shapes {

Engine::UI::RectTransform& Rect(Engine::GameObject& o) {
    // The cast is unchecked, so `o` must carry a RectTransform, as objects from
    // RectTransform::Create do.
    return static_cast<Engine::UI::RectTransform&>(o.GetTransform());
}

namespace {
std::shared_ptr<Engine::GameObject> Shelf() {
    // One per template: each is fitted to its own parent's size.
    auto live = Engine::UI::RectTransform::Create("MenuTemplateShelf");
    live->SetActive(false);
    Rect(*live).SetSizeDelta({375, 812});
    return live;
}
}  // namespace

std::shared_ptr<Engine::GameObject> Root(const std::string& name) {
    auto shelf = Shelf();
    auto o = Engine::UI::RectTransform::Create(name, &shelf->GetTransform());
    o->SetActive(false);
    o->AddComponent<Quillfern::UI::LanguageFonts>();
    Rect(*o).SetAnchors({0, 0}, {1, 1});
    // With the anchors in the parent's corners, a zero delta means exactly the parent's size: 375
    // by 812 until FitTemplate resizes the shelf.
    Rect(*o).SetSizeDelta({0, 0});
    return o;
}

void FitTemplate(Engine::GameObject& root, Engine::Vector2 size) {
    // Resizes the parent; `root` follows through its stretched anchors. Pass the template itself,
    // since for an opened copy this would resize the rect the copy stands under. Without a rect
    // parent nothing happens.
    if (auto* shelf = dynamic_cast<Engine::UI::RectTransform*>(root.GetTransform().Parent())) shelf->SetSizeDelta(size);
}

void PlaceStretched(Engine::GameObject& o) {
    auto& r = Rect(o);
    r.SetAnchors({0, 0}, {1, 1});
    r.SetSizeDelta({0, 0});
    r.SetAnchoredPosition({0, 0});
}

std::shared_ptr<Engine::GameObject> Child(Engine::GameObject& parent, const std::string& name,
                                          Engine::Vector2 anchorMin, Engine::Vector2 anchorMax,
                                          Engine::Vector2 sizeDelta, Engine::Vector2 position) {
    auto o = Engine::UI::RectTransform::Create(name, &parent.GetTransform());
    auto& r = Rect(*o);
    r.SetAnchors(anchorMin, anchorMax);
    // The delta is added to the span between the anchors: {-32, 0} under full-width anchors in a
    // 375 wide parent gives a width of 343. With both anchors at one point it is the size itself.
    r.SetSizeDelta(sizeDelta);
    r.SetAnchoredPosition(position);
    return o;
}

std::shared_ptr<Engine::GameObject> Stretched(Engine::GameObject& parent, const std::string& name) {
    return Child(parent, name, {0, 0}, {1, 1}, {0, 0});
}

Engine::UI::Image* Paint(Engine::GameObject& o, Engine::Color color) {
    auto image = o.AddComponent<Engine::UI::Image>();
    image->SetColor(color);
    return image.get();
}

Engine::UI::Text* Label(Engine::GameObject& o, const std::string& key, float size, Engine::Color color,
                        Engine::HorizontalAlignment h, bool bold) {
    auto t = o.AddComponent<Engine::UI::Text>();
    auto settings = t->Settings();
    settings.fontSize = size;
    settings.horizontal = h;
    settings.vertical = Engine::VerticalAlignment::Middle;
    settings.bold = bold;
    t->SetSettings(settings);
    t->SetColor(color);
    t->SetText(key);
    if (!key.empty()) o.AddComponent<KeyedText>()->Key = key;
    return t.get();
}

std::shared_ptr<Engine::GameObject> Button(Engine::GameObject& parent, const std::string& name, Engine::Vector2 size,
                                           Engine::Vector2 position, Engine::Color color, float anchorY) {
    auto o = Child(parent, name, {0.5f, anchorY}, {0.5f, anchorY}, size, position);
    Paint(*o, color);
    o->AddComponent<Engine::UI::Button>();
    return o;
}

}  // namespace Harrowdeck::Menus::Shapes
