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
#include "sdk/events/types/quest/packages/bramblerun_validator_base.h"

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

private:
    Validators CreateValidators(Core::SubControllers::SubControllerPackages& packages);

    BramblerunEvent& _ev;
    BramblerunEventPackagesRegistrar& _registrar;
    std::vector<std::shared_ptr<BramblerunValidatorBase>> _validators;
    std::vector<Quillfern::Core::Subscription> _subscriptions;
};

}  // namespace Quillfern::Events::Bramblerun
