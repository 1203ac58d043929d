#pragma once
// The preparation event's popup contents under their template names, with
// their template fields ("height", the theme keys), for the content
// templates of the event's Resources package
// (data/templates/events/preparation/). Registering twice changes nothing.

namespace Engine::Assets {
class ComponentRegistry;
}

namespace Quillfern::Event::Preparation {

void RegisterPreparationContentComponents(Engine::Assets::ComponentRegistry& registry);

}  // namespace Quillfern::Event::Preparation
