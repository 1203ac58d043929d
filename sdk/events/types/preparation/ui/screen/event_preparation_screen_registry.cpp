/*
 * Makes the preparation screen available to the window system. Registration puts the component
 * types into a registry and hands the UI provider an object that can load and open the screen. For
 * an opening, LoadSceneSettings takes the view out of the event's package and wraps it in scene
 * settings that own it, and Open asks the windows manager for the controller. The components must
 * be registered before a template that names them is loaded.
 */
#include "sdk/events/types/preparation/ui/screen/event_preparation_screen_registry.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/template_fields.h"
#include "engine/core/game_object.h"
#include "sdk/events/types/preparation/controller/sub_controller_ui.h"
#include "sdk/events/types/preparation/event/preparation_event.h"
#include "sdk/events/types/preparation/ui/banner/event_preparation_banner_registry.h"
#include "sdk/events/types/preparation/ui/button/themed_selection_states_registry.h"
#include "sdk/events/types/preparation/ui/effects/event_preparation_effects_registry.h"
#include "sdk/events/types/preparation/ui/field/event_preparation_field_registry.h"
#include "sdk/events/types/preparation/ui/reward_panel/event_preparation_reward_panel_registry.h"
#include "sdk/events/types/preparation/ui/screen/animations/event_preparation_screen_animations_registry.h"
#include "sdk/events/types/preparation/ui/screen/event_preparation_screen_controller.h"
#include "sdk/events/ui/common/common_events_gift_box.h"
#include "sdk/ui/templates/package_picture.h"
#include "sdk/ui/templates/window_components.h"
#include "sdk/ui/windows/ui_scene_settings.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Quillfern::Event::Preparation {

namespace {

// The screen's view template for phones and tablets; the template object goes with the settings.
class ScreenSceneSettings final : public UI::UiSceneSettings {
public:
    // Both layouts hold the same view instance, so phone and tablet differ in nothing here.
    explicit ScreenSceneSettings(std::shared_ptr<EventPreparationScreenView> view) : _view(std::move(view)) {
        phone.Windows.push_back(_view);
        tablet.Windows.push_back(_view);
    }
    // The shared pointer keeps the view component, but the game object has to be destroyed
    // explicitly. It may already be gone by now, hence the null test.
    ~ScreenSceneSettings() override {
        if (auto* object = _view->GameObjectOrNull()) Engine::Destroy(*object);
    }
    // A copy would share the view and destroy its game object a second time.
    ScreenSceneSettings(const ScreenSceneSettings&) = delete;
    ScreenSceneSettings& operator=(const ScreenSceneSettings&) = delete;

private:
    std::shared_ptr<EventPreparationScreenView> _view;
};

}  // namespace

// Names looked up first may have been registered by another screen sharing this registry.
// "SafeAreaContent" stands for the whole set of window components: if it is found, none of that
// set is registered here.
void RegisterPreparationScreenComponents(Engine::Assets::ComponentRegistry& registry) {
    if (registry.Find("SafeAreaContent") == nullptr) UI::RegisterWindowComponents(registry);
    RegisterPreparationBannerComponents(registry);
    RegisterPreparationFieldComponents(registry);
    RegisterPreparationEffectsComponents(registry);
    RegisterPreparationRewardPanelComponents(registry);
    RegisterPreparationScreenAnimationsComponents(registry);
    // The reward entries' gift box, at rest (its wobble needs a box part, which the screen's entries leave out).
    if (registry.Find("CommonEventsGiftBox") == nullptr) {
        Engine::Assets::RegisterType<Events::Core::CommonEventsGiftBox>(registry, "CommonEventsGiftBox");
    }
    if (registry.Find("EventPreparationScreenView") == nullptr) {
        UI::RegisterWindowView<EventPreparationScreenView>(registry, "EventPreparationScreenView");
    }
    RegisterThemedSelectionStateComponents(registry);
    UI::RegisterPackagePicture(registry, "EventPreparationPackagePicture");
}

// Returns null when the package yields no view under this path, so callers must test the result.
// Otherwise the view is fully prepared before it moves into the settings, since the local pointer
// is empty after that.
std::shared_ptr<UI::UiSceneSettingsBase> EventPreparationScreenWindows::LoadSceneSettings(
    PreparationEvent& event, const std::string& path, const EventPreparationPictureSource& pictures) {
    auto view =
        event.Packages().GetObject<EventPreparationScreenView>(PackagesController::PackageType::Resources, path);
    if (!view) return nullptr;
    // Its marked pictures (the tutorial hand) are PNG files of the same package.
    UI::PackagePicture::Dress(view->GetGameObject(), pictures);
    // One window per opening: the screen's settings are the event's, and its unload gives back what was registered
    // for it (theme, sounds, scene settings).
    view->isOneOff = true;
    ShelvePackageTemplate(view->GetGameObject());
    return std::make_shared<ScreenSceneSettings>(std::move(view));
}

// The window counts as opened when the manager returns a controller. That says nothing about the
// event: a controller whose settings lack one still gives true.
bool EventPreparationScreenWindows::Open(UI::WindowsManager& windows, const EventPreparationScreenSettings& settings) {
    return windows.Open<EventPreparationScreenController, EventPreparationScreenSettings>(settings, false) != nullptr;
}

// Components come first, so the provider never receives the window side while the template's types
// are still unknown to the shared registry.
void RegisterPreparationScreen() {
    RegisterPreparationScreenComponents(Engine::Assets::ComponentRegistry::Shared());
    SubControllerUi::SetScreenWindows(std::make_shared<EventPreparationScreenWindows>());
}

}  // namespace Quillfern::Event::Preparation
