/*
 * Fetches the localization asset and either hands its text files on or fails the package.
 */
#include "sdk/events/types/quest/packages/bramblerun_validator_localization.h"

#include "sdk/events/types/quest/analytics/bramblerun_analytics.h"

namespace Quillfern::Events::Bramblerun {

void BramblerunValidatorLocalization::Validate() {
    const auto& package = Package();
    // Without a meta record the asset is requested with event id 0, and a failure goes unreported
    // but still raises Fail.
    const auto* meta = Meta();
    const auto asset = Packages().GetBundleResource<Localization::EventLocalizationFiles>(
        package.PackageType, package.PackageId, meta != nullptr ? meta->EventId : 0U, AssetName);
    if (asset == nullptr || asset->Files == nullptr) {
        if (meta != nullptr) BramblerunAnalytics::PackageInvalid(*meta, package, "Has no Localization");
        FailLogic();
        return;
    }
    SetValid();
    if (_onValid) _onValid(asset->Files);
}

}  // namespace Quillfern::Events::Bramblerun
