#pragma once
// What an event type hands its packages controller to check downloaded
// packages: one validator per package type, and cross validators that check
// several packages together. Each raises Fail when a validation it ran fails.

#include "sdk/core/event.h"

namespace Quillfern::Events::Core {

class ICommonEventPackageValidator {
public:
    virtual ~ICommonEventPackageValidator() = default;
    // A validation has run.
    [[nodiscard]] virtual bool IsPackageValidated() const = 0;
    [[nodiscard]] virtual bool IsPackageValid() const = 0;
    virtual Quillfern::Core::Event<>& Fail() = 0;
    virtual void Validate() = 0;
};

class ICommonEventCrossValidator {
public:
    virtual ~ICommonEventCrossValidator() = default;
    [[nodiscard]] virtual bool IsValidated() const = 0;
    [[nodiscard]] virtual bool IsValid() const = 0;
    virtual Quillfern::Core::Event<>& Fail() = 0;
    virtual void Validate() = 0;
    virtual void ResetInvalidState() = 0;
};

}  // namespace Quillfern::Events::Core
