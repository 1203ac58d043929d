#include "sdk/liveops/core/analytics/banner_analytics_controller.h"

#include "sdk/liveops/core/analytics/live_ops_analytics.h"
#include "sdk/liveops/core/settings/live_ops_log.h"
#include "sdk/native/app/i_quill_app_controller.h"

namespace LiveOps {

BannerAnalyticsController::BannerAnalyticsController(Quillfern::Native::IQuillAppController& appController,
                                                     CurrentEventProvider currentEvent,
                                                     std::function<std::string()> bannerType)
    : _currentEvent(std::move(currentEvent)), _bannerType(std::move(bannerType)) {
    _sessionSubscription =
        appController.SessionStateChanged().Subscribe([this](Quillfern::Native::QuillSessionState s) {
            if (s == Quillfern::Native::QuillSessionState::started) ResetSessionFlag();
        });
}

void BannerAnalyticsController::OnFocusChanged(bool isFocus) {
    LiveOpsLog::Log("liveops_sh OnFocusChanged " + std::string(isFocus ? "True" : "False") + " " +
                    std::string(_isFocus ? "True" : "False"));
    if (isFocus == _isFocus) return;
    _isFocus = isFocus;
    if (_isFocus && _currentEvent && _currentEvent() && !_isSendBannerFocusOnCurrentSession) {
        _isSendBannerFocusOnCurrentSession = true;
        Send();
    }
}

void BannerAnalyticsController::ResetSessionFlag() {
    if (_isFocus) {
        Send();
    } else {
        _isSendBannerFocusOnCurrentSession = false;
    }
}

void BannerAnalyticsController::Send() {
    const auto event = _currentEvent ? _currentEvent() : std::nullopt;
    if (!event) return;
    LiveOpsAnalytics::LiveOpsShowBanner(event->AnalyticsId, event->Uid, event->SegmentId, event->CanShowScreens,
                                        _bannerType ? _bannerType() : std::string());
}

}  // namespace LiveOps
