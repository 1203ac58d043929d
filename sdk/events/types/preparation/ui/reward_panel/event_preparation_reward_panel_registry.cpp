/*
 * Makes the reward panel's component types known to the template loader, so that a screen
 * described in JSON can create them and fill their fields. Object references are stored by small
 * setters, while states and scales go through readers that check the JSON first. A reader returns
 * an empty error on success and a message otherwise, and passes on the first error it meets.
 */
#include "sdk/events/types/preparation/ui/reward_panel/event_preparation_reward_panel_registry.h"

#include <string>
#include <vector>

#include "engine/assets/template_fields.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "sdk/events/types/preparation/ui/reward_panel/event_preparation_level_item.h"
#include "sdk/events/types/preparation/ui/reward_panel/event_preparation_level_item_transition.h"
#include "sdk/events/types/preparation/ui/reward_panel/event_preparation_levels_panel.h"
#include "sdk/events/types/preparation/ui/reward_panel/radial_progress_bar.h"

namespace Quillfern::Event::Preparation {

namespace A = Engine::Assets;
using Panel = EventPreparationLevelsPanel;
using Rect = Engine::UI::RectTransform;

namespace {

// Names must match exactly, including case. On failure `out` keeps its value and the message
// repeats the unknown name.
A::FieldError ReadState(const nlohmann::json& j, EventPreparationLevelState& out) {
    using S = EventPreparationLevelState;
    // A state missing from this table can't be used in a template, so a new enum value needs a row
    // here as well.
    static const std::pair<const char*, S> names[] = {
        {"Completed", S::Completed},         {"Current", S::Current},         {"Locked", S::Locked},
        {"CompletedLast", S::CompletedLast}, {"CurrentIcon", S::CurrentIcon}, {"CurrentEmpty", S::CurrentEmpty}};
    if (!j.is_string()) return "a state name is expected";
    for (const auto& [name, state] : names)
        if (j.get<std::string>() == name) {
            out = state;
            return std::nullopt;
        }
    return "unknown state \"" + j.get<std::string>() + "\"";
}

// The list is built aside and moved into `out` only once every entry has been read, so an error in
// the third state does not leave the first two behind. On success it replaces the old list and is
// not added to it.
A::FieldError ReadStates(const nlohmann::json& j, std::vector<EventPreparationLevelItemStateData>& out) {
    if (!j.is_array()) return "a list of states is expected";
    std::vector<EventPreparationLevelItemStateData> states;
    for (const auto& entry : j) {
        if (!entry.is_object() || !entry.contains("state")) return "each state needs a \"state\"";
        EventPreparationLevelItemStateData data;
        if (auto error = ReadState(entry["state"], data.State)) return error;
        // Graphics are optional: a state without them gets an empty list of names.
        if (entry.contains("graphics")) {
            if (!entry["graphics"].is_array()) return "\"graphics\" is a list of names";
            for (const auto& name : entry["graphics"]) {
                std::string s;
                if (auto error = A::ReadString(name, s)) return error;
                data.GraphicNames.push_back(s);
            }
        }
        states.push_back(std::move(data));
    }
    out = std::move(states);
    return std::nullopt;
}

// One number scales all axes alike: 1.1 becomes (1.1, 1.1, 1.1).
A::FieldError ReadScale(const nlohmann::json& j, Engine::Vector3& out) {
    float f = 0;
    if (auto error = A::ReadFloat(j, f)) return error;
    out = {f, f, f};
    return std::nullopt;
}

}  // namespace

void RegisterPreparationRewardPanelComponents(A::ComponentRegistry& registry) {
    // The panel's name stands for the whole set, since all the types are registered together
    // below. This makes a repeated call do nothing.
    if (registry.Find("EventPreparationLevelsPanel")) return;
    auto& panel = A::RegisterType<Panel>(registry, "EventPreparationLevelsPanel");
    // The name is the key used in the template, and the second type argument tells which component
    // the setter receives.
    A::RefField<Panel, Engine::UI::CanvasGroup>(panel, "CanvasGroup",
                                                [](Panel& p, Engine::UI::CanvasGroup* g) { p.CanvasGroup = g; });
    A::RefField<Panel, Engine::UI::ScrollRect>(panel, "ScrollRect",
                                               [](Panel& p, Engine::UI::ScrollRect* s) { p.ScrollRect = s; });
    A::RefField<Panel, EventPreparationLevelItem>(panel, "_template",
                                                  [](Panel& p, EventPreparationLevelItem* t) { p._template = t; });
    A::RefField<Panel, Rect>(panel, "_viewportTransform", [](Panel& p, Rect* r) { p._viewportTransform = r; });
    A::RefField<Panel, Rect>(panel, "_contentTransform", [](Panel& p, Rect* r) { p._contentTransform = r; });
    A::RefField<Panel, Rect>(panel, "_strip", [](Panel& p, Rect* r) { p._strip = r; });
    auto& item = A::RegisterType<EventPreparationLevelItem>(registry, "EventPreparationLevelItem");
    // The reader writes straight into the entry's own list and its error goes back to the loader.
    A::Field<EventPreparationLevelItem>(item, "_statesData", [](EventPreparationLevelItem& i, const nlohmann::json& j) {
        return ReadStates(j, i._statesData);
    });
    auto& transition =
        A::RegisterType<EventPreparationLevelItemTransition>(registry, "EventPreparationLevelItemTransition");
    A::Field<EventPreparationLevelItemTransition>(
        transition, "_scaleUp",
        [](EventPreparationLevelItemTransition& t, const nlohmann::json& j) { return ReadScale(j, t._scaleUp); });
    A::Field<EventPreparationLevelItemTransition>(
        transition, "_scaleDown",
        [](EventPreparationLevelItemTransition& t, const nlohmann::json& j) { return ReadScale(j, t._scaleDown); });
    // No fields are registered here: the bar takes no settings from the template.
    A::RegisterType<RadialProgressBar>(registry, "RadialProgressBar");
}

}  // namespace Quillfern::Event::Preparation
