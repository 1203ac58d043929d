/*
 * Teaches the component registry to build the two themed button types from JSON templates. The
 * field readers write straight into the component and answer an error text, or nothing on success.
 * The element list is only parsed here, into paths; the graphics are looked up when the set is
 * initialized.
 */
#include "sdk/events/types/preparation/ui/button/themed_selection_states_registry.h"

#include <string>

#include "engine/assets/component_registry.h"
#include "engine/assets/template_fields.h"
#include "sdk/events/types/preparation/ui/button/button_with_themed_selection_states.h"
#include "sdk/events/types/preparation/ui/button/themed_color_list_for_selection_state.h"

namespace Quillfern::Event::Preparation {

namespace {

namespace A = Engine::Assets;
using Set = ThemedColorListForSelectionState;
// ReadEnum gets the names without values beside them, so their order ties them to SelectionState
// and must follow it.
constexpr const char* StateNames[] = {"Normal", "Highlighted", "Pressed", "Selected", "Disabled"};

A::FieldError ReadElements(Set& set, const nlohmann::json& j) {
    if (!j.is_array()) return "a list of elements is expected";
    // A repeated read replaces the list instead of extending it.
    set._elementPaths.clear();
    for (const auto& item : j) {
        if (!item.is_object()) return "an element is an object";
        // An element without "graphic" keeps an empty path, and one without "useAlpha" keeps true;
        // only "key" is required.
        Set::ElementPath element;
        if (const auto found = item.find("graphic"); found != item.end()) {
            if (auto error = A::ReadString(*found, element.Path)) return "graphic: " + *error;
        }
        const auto key = item.find("key");
        if (key == item.end()) return "an element needs a key";
        if (auto error = A::ReadString(*key, element.Key)) return "key: " + *error;
        if (element.Key.empty()) return "an element needs a key";
        if (const auto found = item.find("useAlpha"); found != item.end()) {
            if (auto error = A::ReadBool(*found, element.UseAlpha)) return "useAlpha: " + *error;
        }
        set._elementPaths.push_back(std::move(element));
    }
    return std::nullopt;
}

}  // namespace

void RegisterThemedSelectionStateComponents(A::ComponentRegistry& registry) {
    if (registry.Find("ButtonWithThemedSelectionStates") == nullptr) {
        A::RegisterType<ButtonWithThemedSelectionStates>(registry, "ButtonWithThemedSelectionStates");
    }
    // This return guards the set's fields only, so a registration added below it would be skipped
    // on a second call.
    if (registry.Find("ThemedColorListForSelectionState") != nullptr) return;
    auto& e = A::RegisterType<Set>(registry, "ThemedColorListForSelectionState");
    A::Field<Set>(e, "selectionState",
                  [](Set& set, const nlohmann::json& j) { return A::ReadEnum(j, StateNames, set._selectionState); });
    A::Field<Set>(e, "alpha", [](Set& set, const nlohmann::json& j) { return A::ReadFloat(j, set._alpha); });
    A::Field<Set>(e, "elements", ReadElements);
}

}  // namespace Quillfern::Event::Preparation
