#pragma once
// The progress card's components under their template names, for
// data/templates/events/preparation/PreparationWidgetContent.json.
// Registering twice changes nothing.

namespace Engine::Assets {
class ComponentRegistry;
}

namespace Quillfern::Event::Preparation {

void RegisterPreparationWidgetComponents(Engine::Assets::ComponentRegistry& registry);

}  // namespace Quillfern::Event::Preparation
