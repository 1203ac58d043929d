#pragma once
// The template components of the screen's animations: "EventPreparationScreenAppearAnimation" (field
// "_animationImage", the cover picture) and "EventPreparationGiftBoxAnimation" (on a reward entry's gift box).
// Registering twice changes nothing.

namespace Engine::Assets {
class ComponentRegistry;
}

namespace Quillfern::Event::Preparation {

void RegisterPreparationScreenAnimationsComponents(Engine::Assets::ComponentRegistry& registry);

}  // namespace Quillfern::Event::Preparation
