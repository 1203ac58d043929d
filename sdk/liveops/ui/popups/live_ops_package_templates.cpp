/*
 * Builds a screen object from template text held in the current event's resource pack: the text is
 * loaded, instantiated for the device and orientation, and then given its pictures from the same
 * pack. Loading and giving back both go through the current event, so an asset should be returned
 * while its event is still current.
 */
#include "sdk/liveops/ui/popups/live_ops_package_templates.h"

#include "engine/assets/screen_template.h"
#include "engine/platform/screen.h"
#include "sdk/liveops/core/analytics/live_ops_analytics.h"
#include "sdk/liveops/core/controller/live_ops_controller.h"
#include "sdk/liveops/core/event_parts/live_ops_event_resources_manager.h"
#include "sdk/ui/standard/template_builder.h"
#include "sdk/ui/templates/package_picture.h"

namespace LiveOps {

std::shared_ptr<Engine::GameObject> MakePackageTemplate(LiveOpsController& controller, const std::string& name,
                                                        const char* subject, Engine::Transform* parent) {
    const auto* config = controller.CurrentEventConfig();
    // Nothing to look up is a quiet null. Reports are kept for a template that was asked for and
    // could not be had.
    if (name.empty() || !config || !config->resource_pack || !controller.ResourceManager()) return nullptr;
    const auto asset = controller.ResourceManager()->LoadResource<LiveOpsBannerTemplate>(
        name, config->resource_pack->id, LiveOpsResourceType::ResourcePack);
    if (!asset) {
        LiveOpsAnalytics::HandledException("popup", "invalid_usage", subject, "template " + name + " is missing");
        return nullptr;
    }
    const Engine::Assets::TemplateStore store("");
    // Orientation is read once, when the object is made; a square screen counts as portrait.
    const bool landscape = Engine::Screen::Width() > Engine::Screen::Height();
    const auto kind = Engine::Screen::IsTablet() ? Engine::DeviceKind::Tablet : Engine::DeviceKind::Phone;
    auto made = store.InstantiateFromText(name, asset->Text, kind, landscape,
                                          parent ? parent : &Quillfern::UI::Templates::Shelf().GetTransform());
    if (!made.object) {
        LiveOpsAnalytics::HandledException("popup", "invalid_usage", subject, "template " + name + ": " + made.error);
        return nullptr;
    }
    // Its marked pictures are PNG files of the same pack; one the pack lacks leaves the Image's colour.
    Quillfern::UI::PackagePicture::Dress(*made.object, [&](const std::string& picture) -> Engine::UI::SpritePtr {
        // A missing picture is reported but does not fail the template, which is still returned.
        auto sprite = controller.GetResourcePackPicture(picture);
        if (!sprite)
            LiveOpsAnalytics::HandledException("popup", "invalid_usage", subject,
                                               "template " + name + ": picture " + picture + " is missing");
        return sprite;
    });
    return made.object;
}

// The asset is held by value, so this function's share of it ends on return even when there is no
// event to unload through.
void UnloadEventAsset(LiveOpsController* controller, std::shared_ptr<const void> asset) {
    const auto event = controller ? controller->CurrentEvent() : nullptr;
    if (event && event->Resources) event->Resources->Unload(asset);
}

}  // namespace LiveOps
