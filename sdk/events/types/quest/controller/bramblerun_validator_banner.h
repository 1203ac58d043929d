#pragma once
// BramblerunValidatorBanner: the banner package of a quest event. It reads
// the package's index record, the banner view for this device (the tablet
// view when there is one, else the phone view) and the banner's text files;
// the first missing one fails the validation with its message ("Has no
// BannerData", "Has no BannerView path", "Has no BannerView", "Has no
// Localization"). A passing package hands its index record and texts on.

#include <functional>
#include <memory>

#include "sdk/events/types/quest/packages/bramblerun_validator_base.h"
#include "sdk/events/types/quest/ui/bramblerun_bundle_assets.h"
#include "sdk/services/localization/localization_files.h"

namespace Quillfern::Events::Bramblerun {

class BramblerunValidatorBanner final : public BramblerunValidatorBase {
public:
    using ValidDelegate =
        std::function<void(const BramblerunEventBannerData&, const std::shared_ptr<Localization::ILocalizationFiles>&)>;

    BramblerunValidatorBanner(Core::MasterConfigEventPackage package,
                              Core::SubControllers::SubControllerPackages& packages, MetaSource meta,
                              ValidDelegate onValid)
        : BramblerunValidatorBase(std::move(package), packages, std::move(meta)), _onValid(std::move(onValid)) {}

    void Validate() override;
    void Terminate() override { _onValid = nullptr; }

private:
    void Invalid(const char* message);

    ValidDelegate _onValid;
};

}  // namespace Quillfern::Events::Bramblerun
