#pragma once
// The preparation event's windows in the app: the components its packages'
// templates are made of (the event screen with its field, reward panel and
// effects, the popups' contents, the menu banner and the win screen's
// progress card) and the UI provider's window side for its event screen,
// which then opens in the framework's windows above the menu, and the
// menu banners made from the events' Banner packages.

namespace Engine::Assets {
class ComponentRegistry;
}

namespace Harrowdeck::App {

// Registers them with `registry` (the shared one, which the packages'
// templates are made with) and plugs in the event screen's window side.
// Calling it again changes nothing.
void RegisterPreparationEventWindows(Engine::Assets::ComponentRegistry& registry);

}  // namespace Harrowdeck::App
