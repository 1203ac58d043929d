#pragma once
// The pieces the menu's code-built window templates are made of: anchored
// rects, flat images, labels and buttons, named as the windows look them up.

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/vector.h"
#include "engine/text/text_layout.h"
#include "engine/ui/color.h"

namespace Engine::UI {
class Image;
class RectTransform;
class Text;
}  // namespace Engine::UI

namespace Harrowdeck::Menus::Shapes {

[[nodiscard]] Engine::UI::RectTransform& Rect(Engine::GameObject& o);
// An inactive template root, stretched over an inactive shelf so that its
// parts are placed in a parent of a real size. A copy takes its parts'
// places as they are: FitTemplate lays the template out for the size of the
// parent its next copy goes under, and PlaceStretched puts a copy (which
// keeps its world place when it is made under a parent) over its parent.
[[nodiscard]] std::shared_ptr<Engine::GameObject> Root(const std::string& name);
void FitTemplate(Engine::GameObject& root, Engine::Vector2 size);
void PlaceStretched(Engine::GameObject& o);
std::shared_ptr<Engine::GameObject> Child(Engine::GameObject& parent, const std::string& name,
                                          Engine::Vector2 anchorMin, Engine::Vector2 anchorMax,
                                          Engine::Vector2 sizeDelta, Engine::Vector2 position = {0, 0});
std::shared_ptr<Engine::GameObject> Stretched(Engine::GameObject& parent, const std::string& name);
Engine::UI::Image* Paint(Engine::GameObject& o, Engine::Color color);
// A label showing `key` in the current language (the key until the window applies its texts); an
// empty key makes a label that code fills.
Engine::UI::Text* Label(Engine::GameObject& o, const std::string& key, float size, Engine::Color color,
                        Engine::HorizontalAlignment h = Engine::HorizontalAlignment::Center, bool bold = false);
// A flat button of `color` with a Button component, centred at `position` under anchor (0.5, anchorY).
std::shared_ptr<Engine::GameObject> Button(Engine::GameObject& parent, const std::string& name, Engine::Vector2 size,
                                           Engine::Vector2 position, Engine::Color color, float anchorY = 0.5f);

}  // namespace Harrowdeck::Menus::Shapes
