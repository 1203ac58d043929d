/*
 * Turns the template names in an event's bundle data into live window objects and sorts them into
 * phone and tablet settings. Each name passes the same steps: load from the pack, instantiate
 * under the holder, look for a window component. A failure at any step is reported and skips just
 * that name, so one bad template does not cost the event its other windows.
 */
#include "sdk/liveops/core/controller/live_ops_event_windows.h"

#include "engine/assets/screen_template.h"
#include "engine/platform/screen.h"
#include "sdk/liveops/core/analytics/live_ops_analytics.h"
#include "sdk/liveops/resources/package_readers/live_ops_bundle_data.h"
#include "sdk/liveops/resources/resource_manager/live_ops_resource_manager.h"

namespace LiveOps {

namespace {

constexpr const char* Subject = "LiveOpsController.InstallEventWindows";

void Missing(const std::string& name, const std::string& reason) {
    LiveOpsAnalytics::HandledException("controller", "invalid_usage", Subject,
                                       "window template " + name + ": " + reason);
}

}  // namespace

LiveOpsEventWindows MakeLiveOpsEventWindows(LiveOpsResourceManager& resources, int packId,
                                            const LiveOpsBundleData& bundle, Engine::Transform& parent) {
    LiveOpsEventWindows out;
    // With no names at all neither field is set. When names exist but none makes a window, Holder
    // is set and Settings stays null, so test the two separately.
    if (bundle.UiScreenSettings.Empty()) return out;
    out.Holder = Engine::GameObject::Create("EventWindowTemplates", &parent);
    // Switched off before anything is instantiated, so the templates are created under an already
    // inactive parent.
    out.Holder->SetActive(false);
    auto settings = std::make_shared<Quillfern::UI::UiSceneSettings>();
    bool any = false;
    const Engine::Assets::TemplateStore store("");
    // Read once, so all templates share one orientation: 1920x1080 is landscape, while a square
    // screen counts as portrait.
    const bool landscape = Engine::Screen::Width() > Engine::Screen::Height();
    for (const bool tablet : {false, true}) {
        auto& device = tablet ? settings->tablet : settings->phone;
        for (const auto& name : tablet ? bundle.UiScreenSettings.Tablet : bundle.UiScreenSettings.Phone) {
            const auto asset =
                resources.LoadResource<LiveOpsBannerTemplate>(name, packId, LiveOpsResourceType::ResourcePack);
            if (!asset) {
                Missing(name, "missing in the package");
                continue;
            }
            const auto made = store.InstantiateFromText(name, asset->Text,
                                                        tablet ? Engine::DeviceKind::Tablet : Engine::DeviceKind::Phone,
                                                        landscape, &out.Holder->GetTransform());
            if (!made.object) {
                Missing(name, made.error);
                continue;
            }
            const auto view = made.object->GetComponent<Quillfern::UI::AbstractWindowView>();
            const auto controller = made.object->GetComponent<Quillfern::UI::AbstractWindowViewController>();
            // One of the two components is enough; an object that has both is listed in both.
            if (!view && !controller) {
                Missing(name, "no window component");
                // The object already hangs under the holder, so a rejected one has to be destroyed
                // here or it would stay there.
                Engine::Destroy(*made.object);
                continue;
            }
            if (view) device.Windows.push_back(view);
            if (controller) device.ViewControllers.push_back(controller);
            any = true;
        }
    }
    if (any) out.Settings = std::move(settings);
    return out;
}

}  // namespace LiveOps
