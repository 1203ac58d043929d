#pragma once
// The progress card's components under their template names, for
// data/templates/events/preparation/PreparationWidgetContent.json and
// PreparationWidgetCard.json (with the standard card's button and countdown).
// Registering twice changes nothing.

namespace Engine::Assets {
class ComponentRegistry;
}

namespace Quillfern::Event::Preparation {

void RegisterPreparationWidgetComponents(Engine::Assets::ComponentRegistry& registry);

}  // namespace Quillfern::Event::Preparation
