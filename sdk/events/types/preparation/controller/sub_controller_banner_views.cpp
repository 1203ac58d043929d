/*
 * Builds an event's banner from its downloaded banner package and keeps one entry per event id,
 * stamped with the package's id and update time. While the stamp matches, later calls get the same
 * banner, or null at once if that package already failed; a new stamp drops the old entry and
 * builds again. The banner's themes, texts and sounds are handed to the event only when all of its
 * parts were found.
 */
#include "sdk/events/types/preparation/controller/sub_controller_banner_views.h"

#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/game_object.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/events/core/common/sounds/event_sound_settings_asset.h"
#include "sdk/events/core/common/themes/event_themes_provider_asset.h"
#include "sdk/events/types/preparation/analytics/event_preparation_analytics.h"
#include "sdk/events/types/preparation/assets/event_preparation_data_assets.h"
#include "sdk/events/types/preparation/event/preparation_event.h"
#include "sdk/events/types/preparation/records/preparation_constants.h"
#include "sdk/events/ui/banner/event_banner_base.h"
#include "sdk/services/localization/event_localization_files.h"
#include "sdk/ui/standard/template_builder.h"

namespace Quillfern::Event::Preparation {

using PackageType = Events::Core::EventPackageType;

std::shared_ptr<Events::Core::EventBannerBase> EventPreparationBannerViews::GetBanner(
    PreparationEvent& event, Events::Core::ISubControllerLocalization* /*localization*/) {
    const auto* segment = event.GetSegmentBalance();
    // Leaving here or at the package check below records nothing, so a later call tries again once
    // the event is ready.
    if (segment == nullptr || !segment->IsPrepared) return nullptr;
    auto& packages = event.Packages();
    const auto* package = packages.GetDownloadedPackage(PackageType::Banner);
    auto* service = event.Host().PackagesService();
    if (package == nullptr || service == nullptr) return nullptr;
    const Key key{package->PackageId, package->UpdatedAtUnix};
    if (auto found = _views.find(event.EventId()); found != _views.end()) {
        auto live = found->second.Banner.Get();
        // A failed entry has no banner, so live is null and the caller gets null without another
        // load. An entry that succeeded but whose banner is gone falls through and is rebuilt from
        // the same package.
        if (found->second.Package == key && (found->second.Failed || live)) return live;
        // Another version's template goes.
        if (live) Engine::Destroy(live->GetGameObject());
        _views.erase(found);
    }
    auto& entry = _views[event.EventId()];
    entry.Package = key;
    // Marked as failed up front, so each early return below leaves the failure recorded. Only the
    // end of the method clears it.
    entry.Failed = true;

    const auto data = packages.GetObjectWithValidation<EventPreparationBannerData>(PackageType::Banner,
                                                                                   Constants::Common::BannerDataName);
    if (!data) return nullptr;
    auto banner = packages.GetObject<Events::Core::EventBannerBase>(PackageType::Banner,
                                                                    data->GetBanner(Core::ScreenUtils::IsTablet()));
    const auto themes =
        packages.GetObject<Events::Core::EventThemesProviderAsset>(PackageType::Banner, data->ThemesProviderPath);
    const auto texts =
        packages.GetObject<Localization::EventLocalizationFiles>(PackageType::Banner, data->LocalizationTextFilesPath);
    const auto sounds =
        packages.GetObject<Events::Core::EventSoundSettingsAsset>(PackageType::Banner, data->SoundEngineSettingsPath);
    // All gaps are gathered before reporting, so one report names them together: event 7 without
    // themes and sounds gives "event_id:7 error:themes_provider_null,sound_engine_settings_null".
    std::vector<std::string> missing;
    if (!banner) missing.emplace_back("banner_null");
    if (!themes) missing.emplace_back("themes_provider_null");
    if (!texts) missing.emplace_back("localization_text_files_null");
    if (!sounds) missing.emplace_back("sound_engine_settings_null");
    if (!missing.empty()) {
        EventPreparationAnalytics::GameHandledException(
            *package, Events::Core::ExceptionReason::invalid_value, "EventPreparationBanner",
            fmt::format("event_id:{} error:{}", event.EventId(), fmt::join(missing, ",")));
        // The banner object may have been created although another part is missing. The entry does
        // not hold it yet, so it is destroyed here rather than left behind.
        if (banner) Engine::Destroy(banner->GetGameObject());
        return nullptr;
    }
    // Nothing is added to the event before this point, so a banner with missing parts leaves no
    // settings behind.
    event.AddThemeSettings(themes->Provider, PackageType::Banner);
    event.AddLocalizationSettings(texts->Files, PackageType::Banner);
    event.AddSoundSettings(sounds->Settings, PackageType::Banner);
    banner->GetGameObject().GetTransform().SetParent(&UI::Templates::Shelf().GetTransform(),
                                                     Engine::WorldPositionStays::No);
    entry.Failed = false;
    entry.Banner = banner;
    return banner;
}

}  // namespace Quillfern::Event::Preparation
