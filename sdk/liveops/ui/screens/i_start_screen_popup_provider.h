#pragma once
// IStartScreenPopupProvider: a popup that a module wants the host's start
// screen to show in its own popup sequence. The host subscribes to
// RequestToShowPopup, and on the module's turn asks IsNeedToShowPopup and
// then ShowPopup with the callback to run when the popup has closed.

#include <functional>

namespace LiveOps {

class IStartScreenPopupProvider {
public:
    using Request = std::function<void(IStartScreenPopupProvider&)>;

    virtual ~IStartScreenPopupProvider() = default;
    [[nodiscard]] virtual const Request& RequestToShowPopup() const = 0;
    virtual void SetRequestToShowPopup(Request request) = 0;
    virtual bool IsNeedToShowPopup() = 0;
    // True when the popup was opened; `closeCallback` then runs once it closed.
    virtual bool ShowPopup(std::function<void()> closeCallback) = 0;
};

}  // namespace LiveOps
