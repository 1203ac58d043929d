#pragma once
// The themed buttons' template types: "ButtonWithThemedSelectionStates" and
// its colour sets, "ThemedColorListForSelectionState":
//
//   {"type":"ThemedColorListForSelectionState","selectionState":"Pressed","alpha":1,
//    "elements":[{"graphic":"","key":"um_event_preparation_action_button_pressed","useAlpha":true}]}
//
// "selectionState" is one of Normal, Highlighted, Pressed, Selected, Disabled;
// an element's "graphic" is the path of child names below the button (empty:
// the button's own graphic). Registering twice changes nothing.

namespace Engine::Assets {
class ComponentRegistry;
}

namespace Quillfern::Event::Preparation {

void RegisterThemedSelectionStateComponents(Engine::Assets::ComponentRegistry& registry);

}  // namespace Quillfern::Event::Preparation
