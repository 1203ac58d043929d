#include "sdk/events/types/quest/controller/bramblerun_validator_resources.h"

#include <map>
#include <string>
#include <utility>

#include "sdk/events/types/quest/analytics/bramblerun_analytics.h"
#include "sdk/events/types/quest/controller/bramblerun_package_records.h"

namespace Quillfern::Events::Bramblerun {

void BramblerunValidatorResources::Invalid(const std::string& message) {
    if (const auto* meta = Meta()) BramblerunAnalytics::PackageInvalid(*meta, Package(), message);
    FailLogic();
}

void BramblerunValidatorResources::Validate() {
    const auto& package = Package();
    const auto* meta = Meta();
    const std::uint32_t eventId = meta != nullptr ? meta->EventId : 0U;
    const auto asset = Packages().GetBundleResource<BundleDataAsset>(package.PackageType, package.PackageId, eventId,
                                                                     BundlePath::BundleData);
    if (asset == nullptr) return Invalid("Has no BundleData");
    const auto& d = asset->Data;
    const auto named = BundleDataNames(d);
    for (const auto& [field, value] : named) {
        if (value->empty()) return Invalid(std::string("Has no ") + field);
    }
    // Checked in this order; a name given twice once.
    const std::string* order[] = {&d.UiSceneSettingsPath,
                                  &d.ThemesPath,
                                  &d.SoundsPath,
                                  &d.TutorialsPath,
                                  &d.RewardsPath,
                                  &d.FinishContentLosePath,
                                  &d.WinScreenWidgetBasePath,
                                  &d.WinScreenWidgetContentPath,
                                  &d.WinScreenPromoWidgetScriptablePath,
                                  &d.ScreenSettingsPath,
                                  &d.WelcomePopupContent};
    std::map<std::string, bool> exists;
    for (const auto* name : order) exists.emplace(*name, false);
    if (!Packages().TryCheckBundleResourcesExists(package.PackageType, package.PackageId, eventId, exists)) {
        return Invalid("TryCheckBundleResourcesExists return false");
    }
    for (const auto* name : order) {
        if (!exists[*name]) return Invalid(*name + " is not exist");
    }
    SetValid();
    if (_onValid) _onValid(d);
}

}  // namespace Quillfern::Events::Bramblerun
