/*
 * Reads lists of window template names for phone and tablet from JSON, then builds the templates
 * through a caller's maker function. The resulting EventSceneSettings owns the objects made, so
 * dropping the settings destroys them. Both steps answer null with an error text on failure and
 * clear the text on success.
 */
#include "sdk/events/core/ui/event_scene_settings_asset.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "sdk/ui/standard/template_builder.h"

namespace Quillfern::Events::Core {

// A handle whose object has already gone gives null and is skipped.
EventSceneSettings::~EventSceneSettings() {
    for (const auto& handle : _templates) {
        if (auto object = handle.Get()) Engine::Destroy(*object);
    }
}

std::size_t EventSceneSettings::LiveTemplates() const {
    std::size_t live = 0;
    for (const auto& handle : _templates) live += handle.Get() != nullptr ? 1 : 0;
    return live;
}

std::shared_ptr<EventSceneSettingsAsset> EventSceneSettingsAsset::FromBundleBytes(std::vector<std::uint8_t> bytes,
                                                                                  std::string& error) {
    // The last argument turns exceptions off: malformed input comes back as a discarded value,
    // which the next check rejects.
    const auto json = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = "scene settings are not a JSON object";
        return nullptr;
    }
    auto asset = std::make_shared<EventSceneSettingsAsset>();
    const std::pair<const char*, std::vector<std::string>*> lists[] = {{"Phone", &asset->Phone},
                                                                       {"Tablet", &asset->Tablet}};
    for (const auto& [name, list] : lists) {
        const auto found = json.find(name);
        // A missing list is allowed and leaves that device with no templates; a present one must
        // be an array of non-empty strings, or the whole asset is refused.
        if (found == json.end()) continue;
        if (!found->is_array()) {
            error = std::string(name) + " is not a list of template names";
            return nullptr;
        }
        for (const auto& entry : *found) {
            if (!entry.is_string() || entry.get<std::string>().empty()) {
                error = std::string(name) + " is not a list of template names";
                return nullptr;
            }
            list->push_back(entry.get<std::string>());
        }
    }
    error.clear();
    return asset;
}

std::shared_ptr<EventSceneSettings> EventSceneSettingsAsset::MakeSettings(const TemplateMaker& make,
                                                                          std::string& error) const {
    auto settings = std::make_shared<EventSceneSettings>();
    const std::pair<const std::vector<std::string>*, UI::DeviceTemplates*> devices[] = {{&Phone, &settings->phone},
                                                                                        {&Tablet, &settings->tablet}};
    for (const auto& [names, device] : devices) {
        // A name that stands in both lists is made twice, one object per device.
        for (const auto& name : *names) {
            // An empty maker counts as a template that is not in the package.
            auto object = make ? make(name) : nullptr;
            auto controller = object ? object->GetComponent<UI::AbstractWindowViewController>() : nullptr;
            if (object) {
                // Keeps the template's local transform as it was made, not its place in the world.
                object->GetTransform().SetParent(&UI::Templates::Shelf().GetTransform(),
                                                 Engine::WorldPositionStays::No);
                // Recorded before the window check, so an object without a window is also
                // destroyed when the settings are dropped.
                settings->_templates.emplace_back(object);
            }
            if (!controller) {
                error = "template " + name + (object ? " has no window" : " is not in the package");
                return nullptr;  // the settings go, and with them the templates made so far
            }
            device->ViewControllers.push_back(controller);
            // The view is optional while the controller is not, so Windows can be shorter than
            // ViewControllers and equal positions need not belong together.
            if (auto view = object->GetComponent<UI::AbstractWindowView>()) device->Windows.push_back(view);
        }
    }
    error.clear();
    return settings;
}

}  // namespace Quillfern::Events::Core
