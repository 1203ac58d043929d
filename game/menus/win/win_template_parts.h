#pragma once
// Building blocks of the win screens' code-built templates: anchored and
// stretched rectangles, plain fills and labels (showing a key's text when
// given one).

#include <string>

#include "engine/core/game_object.h"
#include "engine/render/color.h"
#include "engine/text/text_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Harrowdeck::Menus::WinParts {

inline Engine::UI::RectTransform& RectOf(Engine::GameObject& o) {
    return static_cast<Engine::UI::RectTransform&>(o.GetTransform());
}

// A child rect anchored at `anchor` (of its parent) with its centre `at` from there.
Engine::GameObject& Rect(Engine::GameObject& parent, const std::string& name, Engine::Vector2 anchor,
                         Engine::Vector2 at, Engine::Vector2 size);
// A child stretched over its parent less the insets.
Engine::GameObject& Stretch(Engine::GameObject& parent, const std::string& name, float left, float right, float top,
                            float bottom);
Engine::UI::Image& Fill(Engine::GameObject& object, Engine::Color color, bool raycast = false);
Engine::UI::Text& Label(Engine::GameObject& object, float size, Engine::Color color, Engine::HorizontalAlignment align,
                        bool bold = false, const std::string& key = {});

}  // namespace Harrowdeck::Menus::WinParts
