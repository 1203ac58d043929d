/*
 * Checks a banner package step by step and hands its contents to a callback when every step
 * passes. Validate reads the BannerData record first, because the paths of the view, texts and
 * themes come from it. The first failure goes through Invalid and ends the run, so each run
 * reaches either FailLogic or SetValid, not both.
 */
#include "sdk/events/types/quest/controller/bramblerun_validator_banner.h"

#include "engine/core/game_object.h"
#include "sdk/events/core/common/themes/event_themes_provider_asset.h"
#include "sdk/events/types/quest/analytics/bramblerun_analytics.h"
#include "sdk/events/types/quest/controller/bramblerun_package_records.h"
#include "sdk/events/ui/banner/event_banner_base.h"
#include "sdk/services/localization/event_localization_files.h"

namespace Quillfern::Events::Bramblerun {

void BramblerunValidatorBanner::Invalid(const char* message) {
    // Without meta there is no event to report on, so only the report is skipped; FailLogic still
    // runs.
    if (const auto* meta = Meta()) BramblerunAnalytics::PackageInvalid(*meta, Package(), message);
    FailLogic();
}

void BramblerunValidatorBanner::Validate() {
    const auto& package = Package();
    const auto* meta = Meta();
    const std::uint32_t eventId = meta != nullptr ? meta->EventId : 0U;
    const auto data = Packages().GetBundleResource<BannerDataAsset>(package.PackageType, package.PackageId, eventId,
                                                                    BundlePath::BannerData);
    if (data == nullptr) return Invalid("Has no BannerData");
    const auto& path = GetBannerPath(data->Data);
    if (path.empty()) return Invalid("Has no BannerView path");
    // The view must make a banner; the copy read here goes at once, the
    // banner host is handed a fresh one each time it asks.
    const auto view =
        Packages().GetBundleResource<Core::EventBannerBase>(package.PackageType, package.PackageId, eventId, path);
    if (view == nullptr) return Invalid("Has no BannerView");
    Engine::Destroy(view->GetGameObject());
    const auto texts = Packages().GetBundleResource<Localization::EventLocalizationFiles>(
        package.PackageType, package.PackageId, eventId, data->Data.LocalizationsPath);
    if (data->Data.LocalizationsPath.empty() || texts == nullptr || texts->Files == nullptr) {
        return Invalid("Has no Localization");
    }
    // An empty path skips the read and ends in the same failure as an asset that could not be had.
    const auto themes = data->Data.ThemesPath.empty()
                            ? nullptr
                            : Packages().GetBundleResource<Core::EventThemesProviderAsset>(
                                  package.PackageType, package.PackageId, eventId, data->Data.ThemesPath);
    if (themes == nullptr) return Invalid("Has no Themes");
    SetValid();
    // Terminate clears the callback, so a check that passes afterwards still calls SetValid but
    // hands nothing on.
    if (_onValid) _onValid(data->Data, texts->Files, themes->Provider);
}

}  // namespace Quillfern::Events::Bramblerun
