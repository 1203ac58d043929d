#pragma once
// The banner's components under their template names, for
// data/templates/events/preparation/PreparationBanner.json (with the
// event-localized texts, "key", and the countdown they use). Registering
// twice changes nothing.

namespace Engine::Assets {
class ComponentRegistry;
}

namespace Quillfern::Event::Preparation {

void RegisterPreparationBannerComponents(Engine::Assets::ComponentRegistry& registry);

}  // namespace Quillfern::Event::Preparation
