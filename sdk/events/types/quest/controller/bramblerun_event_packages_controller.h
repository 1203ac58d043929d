#pragma once
// BramblerunEventPackagesController: one quest event's packages on the
// framework's CommonEventPackagesController. Its validators hand what
// passes to the event's registrar; a package that fails validation is
// downloaded again. Every downloaded package sends the wait state.
//
// Each of the four packages has its validator (banner and resources here,
// levels and localization in packages/).

#include <memory>
#include <vector>

#include "sdk/events/core/common/packages/common_event_packages_controller.h"
#include "sdk/events/types/quest/controller/bramblerun_validator_banner.h"
#include "sdk/events/types/quest/controller/bramblerun_validator_resources.h"
#include "sdk/events/types/quest/packages/bramblerun_validator_levels.h"
#include "sdk/events/types/quest/packages/bramblerun_validator_localization.h"

namespace Quillfern::Events::Bramblerun {

class BramblerunEvent;
class BramblerunEventPackagesRegistrar;

class BramblerunEventPackagesController final : public Core::CommonEventPackagesController {
public:
    BramblerunEventPackagesController(Core::SubControllers::SubControllerPackages& packages, BramblerunEvent& ev,
                                      BramblerunEventPackagesRegistrar& registrar);
    ~BramblerunEventPackagesController() override;

    // The validators let go of the event (nothing is handed on any more).
    void Terminate();

    // The validator of each package the event's record lists (null for a package it lacks).
    std::shared_ptr<BramblerunValidatorBanner> ValidatorBanner;
    std::shared_ptr<BramblerunValidatorResources> ValidatorResources;
    std::shared_ptr<BramblerunValidatorLocalization> ValidatorLocalization;
    std::shared_ptr<BramblerunValidatorLevels> ValidatorLevels;

private:
    Validators CreateValidators(Core::SubControllers::SubControllerPackages& packages);

    BramblerunEvent& _ev;
    BramblerunEventPackagesRegistrar& _registrar;
    std::vector<Quillfern::Core::Subscription> _subscriptions;
};

}  // namespace Quillfern::Events::Bramblerun
