/*
 * Builds the framework's scene asset from a loading screen template read out of a folder.
 * Component types are registered first, because the template store needs them to turn the file
 * into an object. The result carries the asset, the objects behind it and an error text, and the
 * asset exists even when the template could not be used.
 */
#include "sdk/events/core/ui/events_ui_templates.h"

#include "engine/assets/screen_template.h"
#include "engine/assets/template_fields.h"
#include "sdk/ui/standard/loading_screens.h"
#include "sdk/ui/standard/template_builder.h"
#include "sdk/ui/templates/window_components.h"

namespace Quillfern::Events::Core {

void RegisterEventsUiComponents(Engine::Assets::ComponentRegistry& registry) {
    // Leaves an existing entry of that name alone, so the call can be repeated on the same
    // registry.
    if (registry.Find("LoadingScreen") == nullptr)
        Engine::Assets::RegisterType<UI::LoadingScreen>(registry, "LoadingScreen");
}

EventsSceneTemplates MakeEventsSceneSettings(const std::string& templatesFolder) {
    // A function-local static runs its initializer once, so later calls skip the registration
    // whatever folder they pass.
    static const bool registered = [] {
        UI::RegisterWindowComponents(Engine::Assets::ComponentRegistry::Shared());
        RegisterEventsUiComponents(Engine::Assets::ComponentRegistry::Shared());
        return true;
    }();
    (void)registered;
    EventsSceneTemplates out;
    EventCoreSettingsSceneScriptable::Templates list;
    Engine::Assets::TemplateStore store(templatesFolder);
    // On the template shelf, as the windows manager expects its templates.
    auto made = store.InstantiateForScreen(EventsLoadingScreenTemplate, &UI::Templates::Shelf().GetTransform());
    std::shared_ptr<UI::LoadingScreen> loading;
    if (made.object) {
        loading = made.object->GetComponent<UI::LoadingScreen>();
        // Kept even if the object turns out to have no LoadingScreen; the error below is still set
        // in that case.
        out.Objects.push_back(made.object);
    }
    if (loading) {
        list.push_back(loading);
    } else {
        out.Error = std::string(EventsLoadingScreenTemplate) + ": " +
                    (made.error.empty() ? std::string("no LoadingScreen component") : made.error);
    }
    // Phones and tablets share the same single controller. After a failure both lists are empty,
    // but Scene is never null.
    out.Scene = std::make_shared<EventCoreSettingsSceneScriptable>(list, list);
    return out;
}

}  // namespace Quillfern::Events::Core
