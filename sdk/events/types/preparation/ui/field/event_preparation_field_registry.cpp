/*
 * Makes four component types known to a template registry by name, so a screen's template can
 * create them and fill their fields. The container's two references are stored as plain pointers
 * to components found through the template, while the shine's two numbers are read from JSON
 * straight into its members. A repeated call leaves at the first check.
 */
#include "sdk/events/types/preparation/ui/field/event_preparation_field_registry.h"

#include "engine/assets/template_fields.h"
#include "sdk/events/types/preparation/ui/field/event_preparation_field.h"
#include "sdk/events/types/preparation/ui/field/event_preparation_item.h"
#include "sdk/events/types/preparation/ui/field/event_preparation_item_shine.h"
#include "sdk/events/types/preparation/ui/field/event_preparation_items_container.h"

namespace Quillfern::Event::Preparation {

namespace A = Engine::Assets;

void RegisterPreparationFieldComponents(A::ComponentRegistry& registry) {
    // One name stands for the whole group, because the four types below are registered together. A
    // type added later must come after this check.
    if (registry.Find("EventPreparationField")) return;
    A::RegisterType<EventPreparationField>(registry, "EventPreparationField");
    A::RegisterType<EventPreparationItem>(registry, "EventPreparationItem");
    auto& container = A::RegisterType<EventPreparationItemsContainer>(registry, "EventPreparationItemsContainer");
    A::RefField<EventPreparationItemsContainer, EventPreparationField>(
        container, "_field", [](EventPreparationItemsContainer& c, EventPreparationField* f) { c._field = f; });
    A::RefField<EventPreparationItemsContainer, EventPreparationItem>(
        container, "_itemTemplate",
        [](EventPreparationItemsContainer& c, EventPreparationItem* t) { c._itemTemplate = t; });
    auto& shine = A::RegisterType<EventPreparationItemShine>(registry, "EventPreparationItemShine");
    // The reader's result is handed back to the registry.
    A::Field<EventPreparationItemShine>(
        shine, "_pulsationDuration",
        [](EventPreparationItemShine& s, const nlohmann::json& j) { return A::ReadFloat(j, s._pulsationDuration); });
    A::Field<EventPreparationItemShine>(
        shine, "_pulsationAlpha",
        [](EventPreparationItemShine& s, const nlohmann::json& j) { return A::ReadFloat(j, s._pulsationAlpha); });
}

}  // namespace Quillfern::Event::Preparation
