#pragma once
// The quest card's components under their template names, for
// data/templates/events/quest/BramblerunWidgetCard.json and
// BramblerunWidgetContent.json. Registering twice changes nothing.

namespace Engine::Assets {
class ComponentRegistry;
}

namespace Quillfern::Events::Bramblerun {

void RegisterBramblerunWidgetComponents(Engine::Assets::ComponentRegistry& registry);

}  // namespace Quillfern::Events::Bramblerun
