#pragma once
// The quest banner's components under their template names, for
// data/templates/events/quest/BramblerunBanner.json (with the framework's
// event-localized texts, "key", and countdown). Registering twice changes
// nothing.

namespace Engine::Assets {
class ComponentRegistry;
}

namespace Quillfern::Events::Bramblerun {

void RegisterBramblerunBannerComponents(Engine::Assets::ComponentRegistry& registry);

}  // namespace Quillfern::Events::Bramblerun
