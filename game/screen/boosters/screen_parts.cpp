/*
 * Builds small UI objects in layers: Rect and Fill create and place a rectangle, Panel adds a
 * coloured image to a Rect, and TextButton adds a button and a Label to a Panel. Label and
 * TextButton return plain pointers to components, which are valid only as long as the object that
 * carries them. TextButton and FindLabel share the child name "Text", so it has to change in both
 * together.
 */
#include "game/screen/boosters/screen_parts.h"

#include "engine/core/transform.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Harrowdeck::GameScreen::Parts {

using Engine::GameObject;
using Engine::Vector2;
using Engine::UI::RectTransform;

std::shared_ptr<GameObject> Rect(const std::string& name, GameObject& parent, Vector2 center, Vector2 size) {
    auto o = RectTransform::Create(name, &parent.GetTransform());
    auto& rt = static_cast<RectTransform&>(o->GetTransform());
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(center);
    return o;
}

// The anchors sit in the parent's opposite corners, so a size delta of zero means exactly the
// parent's size, also after the parent is resized.
std::shared_ptr<GameObject> Fill(const std::string& name, GameObject& parent) {
    auto o = RectTransform::Create(name, &parent.GetTransform());
    auto& rt = static_cast<RectTransform&>(o->GetTransform());
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetSizeDelta({0, 0});
    return o;
}

std::shared_ptr<GameObject> Panel(const std::string& name, GameObject& parent, Vector2 center, Vector2 size,
                                  Engine::Color color) {
    auto o = Rect(name, parent, center, size);
    o->AddComponent<Engine::UI::Image>()->SetColor(color);
    return o;
}

Engine::UI::Text* Label(const std::string& name, GameObject& parent, Vector2 center, Vector2 size,
                        const std::string& text, float fontSize, Engine::Color color, bool bold) {
    auto o = Rect(name, parent, center, size);
    auto label = o->AddComponent<Engine::UI::Text>();
    // The settings are a copy, so changes take effect only once SetSettings hands them back.
    auto settings = label->Settings();
    settings.fontSize = fontSize;
    settings.bold = bold;
    settings.horizontal = Engine::HorizontalAlignment::Center;
    settings.vertical = Engine::VerticalAlignment::Middle;
    label->SetSettings(settings);
    // Keeps the text from catching touches meant for the button beneath it.
    label->raycastTarget = false;
    label->SetColor(color);
    label->SetText(text);
    return label.get();
}

Engine::UI::Button* TextButton(const std::string& name, GameObject& parent, Vector2 center, Vector2 size,
                               const std::string& text, Engine::Color color) {
    auto o = Panel(name, parent, center, size, color);
    auto button = o->AddComponent<Engine::UI::Button>();
    Label("Text", *o, {0, 0}, size, text, 20, Palette::White, true);
    return button.get();
}

// Gives null both when there is no such child and when the child has no Text component.
Engine::UI::Text* FindLabel(Engine::GameObject& button) {
    auto* child = button.GetTransform().Find("Text");
    return child ? child->GetGameObject().GetComponent<Engine::UI::Text>().get() : nullptr;
}

}  // namespace Harrowdeck::GameScreen::Parts
