#pragma once
// One banner slot of the carousel's strip, of banner kind `Kind`: its place
// in the row (a layout element at the banners' size), its fade (a canvas
// group) and its "Content".

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_element.h"
#include "game/menus/main/template_shapes.h"

namespace Harrowdeck::Menus {

// Makes `banner` a slot (placed at the left middle of its parent, at the banners' size).
template <typename Kind>
inline Kind& MakeBannerSlot(Engine::GameObject& banner, int order, int priority, bool tablet) {
    auto& rect = Shapes::Rect(banner);
    rect.SetAnchors({0, 0.5f}, {0, 0.5f});
    rect.SetSizeDelta(tablet ? Engine::Vector2{280, 209} : Engine::Vector2{165, 190});
    auto layout = banner.AddComponent<Engine::UI::LayoutElement>();
    layout->SetMinWidth(tablet ? 280 : 165);
    layout->SetMinHeight(tablet ? 209 : 190);
    banner.AddComponent<Engine::UI::CanvasGroup>();
    auto kind = banner.AddComponent<Kind>();
    kind->_order = order;
    kind->_priority = priority;
    (void)Shapes::Stretched(banner, "Content");
    return *kind;
}

template <typename Kind>
inline Kind& BannerSlot(Engine::GameObject& strip, const std::string& name, int order, int priority, bool tablet) {
    auto banner = Shapes::Child(strip, name, {0, 0.5f}, {0, 0.5f}, {0, 0});
    return MakeBannerSlot<Kind>(*banner, order, priority, tablet);
}

}  // namespace Harrowdeck::Menus
