/*
 * Builds the UI pieces of the win screens: a caller makes a child with Rect or Stretch, then
 * passes the returned object to Fill or Label to give it something to draw. The two layout helpers
 * differ only in their anchors: one point for a fixed size, or the parent's corners for a size
 * that follows the parent.
 */
#include "game/menus/win/win_template_parts.h"

#include "game/menus/win/localized_label.h"

namespace Harrowdeck::Menus::WinParts {

// A child rect anchored at `anchor` (of its parent) with its centre `at` from there.
Engine::GameObject& Rect(Engine::GameObject& parent, const std::string& name, Engine::Vector2 anchor,
                         Engine::Vector2 at, Engine::Vector2 size) {
    auto object = Engine::UI::RectTransform::Create(name, &parent.GetTransform());
    auto& rect = RectOf(*object);
    // Equal minimum and maximum anchors make the size delta the full size, independent of the
    // parent's.
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    return *object;
}

// A child stretched over its parent less the insets.
Engine::GameObject& Stretch(Engine::GameObject& parent, const std::string& name, float left, float right, float top,
                            float bottom) {
    auto object = Engine::UI::RectTransform::Create(name, &parent.GetTransform());
    auto& rect = RectOf(*object);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    // Offsets run from the anchored corners, so right and top insets are negated to point inwards:
    // left 10 and right 20 in a parent 200 wide span 10 to 180.
    rect.SetOffsetMin({left, bottom});
    rect.SetOffsetMax({-right, -top});
    return *object;
}

Engine::UI::Image& Fill(Engine::GameObject& object, Engine::Color color, bool raycast) {
    auto image = object.AddComponent<Engine::UI::Image>();
    image->SetColor(color);
    image->raycastTarget = raycast;
    return *image;
}

Engine::UI::Text& Label(Engine::GameObject& object, float size, Engine::Color color, Engine::HorizontalAlignment align,
                        bool bold, const std::string& key) {
    auto text = object.AddComponent<Engine::UI::Text>();
    // This is a copy, so the changes below reach the text only through SetSettings.
    auto settings = text->Settings();
    settings.fontSize = size;
    settings.bold = bold;
    settings.horizontal = align;
    settings.vertical = Engine::VerticalAlignment::Middle;
    settings.wrap = false;
    text->SetSettings(settings);
    text->SetColor(color);
    text->raycastTarget = false;
    if (!key.empty()) {
        object.AddComponent<LocalizedLabel>()->Key = key;
        text->SetText(key);
    }
    return *text;
}

}  // namespace Harrowdeck::Menus::WinParts
