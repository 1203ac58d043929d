#pragma once
// Base of the live-ops sub-controllers: answers whether the owning
// controller is enabled. The controller hands in its own IsEnabled query.

#include <functional>
#include <utility>

namespace LiveOps {

class LiveOpsSubControllerBase {
public:
    explicit LiveOpsSubControllerBase(std::function<bool()> controllerIsEnabled)
        : _controllerIsEnabled(std::move(controllerIsEnabled)) {}
    virtual ~LiveOpsSubControllerBase() = default;

    // The controller's IsEnabled; false when there is no controller.
    [[nodiscard]] bool IsEnabled() const { return _controllerIsEnabled && _controllerIsEnabled(); }

private:
    std::function<bool()> _controllerIsEnabled;
};

}  // namespace LiveOps
