#pragma once
// The event screen's window side: its components under their template names
// (data/templates/events/preparation/PreparationScreen.json, as the Resources
// package carries it), and the UI provider's way to make the screen's view
// from the package's template and open the window. Call once at start-up
// (again changes nothing). The view is made one-off from the Resources
// package's "Template" asset, so that closing the screen unloads it and its
// unload callback gives back the event's Resources theme, sounds and scene
// settings.

#include <memory>
#include <string>

#include "sdk/events/types/preparation/controller/sub_controller_ui_screen.h"

namespace Engine::Assets {
class ComponentRegistry;
}

namespace Quillfern::Event::Preparation {

void RegisterPreparationScreenComponents(Engine::Assets::ComponentRegistry& registry);

// The screen's view from a Resources "Template" asset and the window opening.
class EventPreparationScreenWindows final : public IEventPreparationScreenWindows {
public:
    std::shared_ptr<UI::UiSceneSettingsBase> LoadSceneSettings(PreparationEvent& event, const std::string& path,
                                                               const EventPreparationPictureSource& pictures) override;
    bool Open(UI::WindowsManager& windows, const EventPreparationScreenSettings& settings) override;
};

// Registers the components with the shared registry and gives the UI provider the screen's window side.
void RegisterPreparationScreen();

}  // namespace Quillfern::Event::Preparation
