#include "sdk/ui/rateus/rate_us_controller.h"

#include <algorithm>

namespace Quillfern::RateUs {

using A = RateUsAnalytics;

bool RateUsController::ShowFiltered(A::Placement placement, RateUsConfig::RateUsNoButtonMode noButtonMode) {
    if (!_logic.NeedShowRateUs().Result) return false;
    RateUsWindowSettings settings;
    settings.Placement = placement;
    settings.Localization = _localization;
    settings.Controller = this;
    settings.NoButtonMode = noButtonMode;
    settings.Stars = _stars;
    if (!_windows.Open<RateUsFilteredWindowController, RateUsWindowSettings>(settings, true)) return false;
    _logic.RegisterEvent(RateEventType::ShowingRateUs);
    A::SendDisplayEvent(_logic.SuccessCounter(), A::Type::filtred, placement, A::ReasonType());
    return true;
}

void RateUsController::OpenFeedbackWindow() {
    FeedbackWindowSettings settings;
    settings.Localization = _localization;
    settings.Controller = this;
    if (_windows.Open<FeedbackWindowController, FeedbackWindowSettings>(settings, true))
        A::SendFeedbackDisplayEvent(_logic.SuccessCounter());
}

void RateUsController::RateHigh(A::Placement placement) {
    A::SendActionEvent(_logic.SuccessCounter(), A::Type::filtred, placement, A::PopupAction::stars5, std::nullopt);
    _logic.SetAsRated();
    _native.ShowRateDialog(ReviewDelayMs);
    _windows.Back();
}

void RateUsController::RateLow(A::Placement placement, RateUsConfig::RateUsNoButtonMode noButtonMode) {
    A::SendActionEvent(_logic.SuccessCounter(), A::Type::filtred, placement, A::PopupAction::stars1,
                       std::string("feedback"));
    _windows.Back();
    switch (noButtonMode) {
        case RateUsConfig::RateUsNoButtonMode::OpenFeedbackPopup:
            OpenFeedbackWindow();
            break;
        case RateUsConfig::RateUsNoButtonMode::OpenZendesk:
            if (_support) _support->StartNewRequestWithAdditionalKeys(0, {{FeedbackFieldId, "true"}});
            break;
        case RateUsConfig::RateUsNoButtonMode::Default:
            break;
    }
}

void RateUsController::CloseFiltered(A::Placement placement) {
    A::SendActionEvent(_logic.SuccessCounter(), A::Type::filtred, placement, A::PopupAction::close, std::nullopt);
    _windows.Back();
}

void RateUsController::SendFeedback(std::string text) {
    if (text.empty()) return;
    std::replace(text.begin(), text.end(), '\n', ' ');
    A::SendFeedbackActionEvent(_logic.SuccessCounter(), A::PopupAction::send);
    if (_support) _support->SendTicketWithoutUI(0, text, {{FeedbackFieldId, "true"}});
    _windows.Back();
    _windows.Open<ThanksWindowController, ThanksWindowSettings>(ThanksWindowSettings{_localization}, true);
}

void RateUsController::CancelFeedback() {
    A::SendFeedbackActionEvent(_logic.SuccessCounter(), A::PopupAction::cancel);
    _windows.Back();
}

void RateUsController::CloseThanks() {
    _windows.Back();
}

}  // namespace Quillfern::RateUs
