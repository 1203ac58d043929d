#pragma once
// BramblerunValidatorBanner: the banner package of a quest event. It reads
// the package's index record, the banner view for this device (the tablet
// view when there is one, else the phone view), the banner's text files and
// its themes; the first missing one fails the validation with its message
// ("Has no BannerData", "Has no BannerView path", "Has no BannerView", "Has no
// Localization", "Has no Themes"; a damaged themes asset counts as missing and
// is reported as a read error of the package). A passing package hands its
// index record, texts and themes on.

#include <functional>
#include <memory>

#include "sdk/events/core/themes/i_event_themes_provider.h"
#include "sdk/events/types/quest/packages/bramblerun_validator_base.h"
#include "sdk/events/types/quest/ui/bramblerun_bundle_assets.h"
#include "sdk/services/localization/localization_files.h"

namespace Quillfern::Events::Bramblerun {

// A passing banner package: its index record, texts and themes.
using BramblerunValidBannerDelegate =
    std::function<void(const BramblerunEventBannerData&, const std::shared_ptr<Localization::ILocalizationFiles>&,
                       const std::shared_ptr<Core::IEventThemesProvider>&)>;

class BramblerunValidatorBanner final : public BramblerunValidatorBase {
public:
    BramblerunValidatorBanner(Core::MasterConfigEventPackage package,
                              Core::SubControllers::SubControllerPackages& packages, MetaSource meta,
                              BramblerunValidBannerDelegate onValid)
        : BramblerunValidatorBase(std::move(package), packages, std::move(meta)), _onValid(std::move(onValid)) {}

    void Validate() override;
    void Terminate() override { _onValid = nullptr; }

private:
    void Invalid(const char* message);

    BramblerunValidBannerDelegate _onValid;
};

}  // namespace Quillfern::Events::Bramblerun
