#pragma once
// The field's components under their template names, for the preparation
// screen's template: "EventPreparationField", "EventPreparationItemsContainer"
// ("_field", "_itemTemplate" as paths), "EventPreparationItem" and
// "EventPreparationItemShine" ("_pulsationDuration", "_pulsationAlpha").
// Registering twice changes nothing.

namespace Engine::Assets {
class ComponentRegistry;
}

namespace Quillfern::Event::Preparation {

void RegisterPreparationFieldComponents(Engine::Assets::ComponentRegistry& registry);

}  // namespace Quillfern::Event::Preparation
