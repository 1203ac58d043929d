/*
 * Turns a banner's focus changes and session resets into show events. Two flags decide when one
 * goes out: whether the banner is in view, and whether this session's show is already marked as
 * sent. Segment and additions are asked for at each send, so an event carries their current
 * values, not those from construction.
 */
#include "sdk/events/core/common/sounds/common_event_banner_analytics.h"

namespace Quillfern::Events::Core {

CommonEventBannerAnalytics::CommonEventBannerAnalytics(AnalyticsEventMeta meta, SegmentFunc getSegment,
                                                       AdditionalFunc getAdditional)
    : _meta(std::move(meta)), _getSegment(std::move(getSegment)), _getAdditional(std::move(getAdditional)) {}

void CommonEventBannerAnalytics::OnFocusChanged(bool isFocus) {
    // A repeated report of the same focus is no new entry into view and must not reach the mark.
    if (isFocus == _isFocus) return;
    _isFocus = isFocus;
    if (_isFocus && !_isSendBannerFocusOnCurrentSession) {
        _isSendBannerFocusOnCurrentSession = true;
        SendBannerShow();
    }
}

void CommonEventBannerAnalytics::ResetSessionFlag() {
    if (_isFocus) {
        // No need to set the mark here: coming into view has already set it.
        SendBannerShow();
    } else {
        _isSendBannerFocusOnCurrentSession = false;
    }
}

void CommonEventBannerAnalytics::SendBannerShow() {
    // Without a segment function the event carries segment 0.
    const std::uint32_t segment = _getSegment ? _getSegment() : 0;
    const auto additional = _getAdditional ? _getAdditional() : std::nullopt;
    EventsCoreAnalytics::ShowBanner({_meta.AnalyticsId, _meta.EventId, _meta.EventTypeName, _meta.ModuleVersion},
                                    segment, _state, _bannerType, additional.value_or(AnalyticsAdditions{}));
}

}  // namespace Quillfern::Events::Core
