#pragma once
// BramblerunValidatorBase: what the quest's package validators share. It
// keeps the package being checked, the framework's packages sub-controller
// the contents are read through, the event's identity for reports, and the
// two flags; a failed validation sets IsPackageValidated only and raises
// Fail, so that the event's packages controller downloads the package
// again.

#include <functional>
#include <utility>

#include "sdk/events/core/common/packages/common_event_package_validators.h"
#include "sdk/events/core/packages/sub_controller_packages.h"
#include "sdk/events/types/quest/data/bramblerun_common_data.h"

namespace Quillfern::Events::Bramblerun {

class BramblerunValidatorBase : public Core::ICommonEventPackageValidator {
public:
    // `meta` gives the event's meta record for reports (null: no report).
    using MetaSource = std::function<const BramblerunEventMetaData*()>;

    BramblerunValidatorBase(Core::MasterConfigEventPackage package,
                            Core::SubControllers::SubControllerPackages& packages, MetaSource meta)
        : _package(std::move(package)), _packages(packages), _meta(std::move(meta)) {}

    [[nodiscard]] bool IsPackageValidated() const override { return _isValidated; }
    [[nodiscard]] bool IsPackageValid() const override { return _isValid; }
    Quillfern::Core::Event<>& Fail() override { return _fail; }
    // Drops the success callback; later validations hand nothing on.
    virtual void Terminate() {}
    void ResetFlags() {
        _isValidated = false;
        _isValid = false;
    }
    [[nodiscard]] const Core::MasterConfigEventPackage& Package() const { return _package; }

protected:
    void SetValid() {
        _isValidated = true;
        _isValid = true;
    }
    void FailLogic() {
        _isValidated = true;
        _isValid = false;
        _fail.Raise();
    }
    [[nodiscard]] Core::SubControllers::SubControllerPackages& Packages() const { return _packages; }
    [[nodiscard]] const BramblerunEventMetaData* Meta() const { return _meta ? _meta() : nullptr; }

private:
    Core::MasterConfigEventPackage _package;
    Core::SubControllers::SubControllerPackages& _packages;
    MetaSource _meta;
    bool _isValidated = false;
    bool _isValid = false;
    Quillfern::Core::Event<> _fail;
};

}  // namespace Quillfern::Events::Bramblerun
