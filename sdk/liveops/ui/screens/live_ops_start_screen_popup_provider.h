#pragma once
// LiveOpsStartScreenPopupProvider: decides whether the host's start screen
// must show the current event's finish popup and opens it. An ended event
// that may not or need not show it is finished on the spot instead. It
// opens no other popup.

#include <functional>
#include <memory>

#include "sdk/liveops/ui/screens/i_start_screen_popup_provider.h"

namespace LiveOps {

class LiveOpsController;

// Held by a shared pointer: the popup's callbacks reach it through a weak one.
class LiveOpsStartScreenPopupProvider final : public IStartScreenPopupProvider,
                                              public std::enable_shared_from_this<LiveOpsStartScreenPopupProvider> {
public:
    // `onOpenPopup` runs just before the popup opens; `onClosedPopup` when it
    // closed, with a continuation that runs the host's close callback.
    LiveOpsStartScreenPopupProvider(LiveOpsController* controller, std::function<void()> onOpenPopup,
                                    std::function<void(std::function<void()>)> onClosedPopup);

    [[nodiscard]] const Request& RequestToShowPopup() const override { return _request; }
    void SetRequestToShowPopup(Request request) override { _request = std::move(request); }
    bool IsNeedToShowPopup() override;
    bool ShowPopup(std::function<void()> closeCallback) override;

    // Asks the host to run its popup sequence, when it subscribed.
    void InvokeRequest();
    void ClearShownFlag() { _isFinishPopupShown = false; }
    [[nodiscard]] bool IsFinishPopupShown() const { return _isFinishPopupShown; }

private:
    void OnPopupClose();
    bool FinishEvent();

    LiveOpsController* _liveOpsController;
    std::function<void()> _onOpenPopup;
    std::function<void(std::function<void()>)> _onOpenClosed;
    bool _isFinishPopupShown = false;
    std::function<void()> _clientCallback;
    Request _request;
};

}  // namespace LiveOps
