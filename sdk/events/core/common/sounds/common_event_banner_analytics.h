#pragma once
// CommonEventBannerAnalytics: "lo_show_banner" for one event's banner, sent
// the first time the banner is in view in a session and again whenever the
// event type resets the session mark (at each session start and when the
// banner's content changes). The banner reports its focus, show state
// ("ready", "loading") and type. Main thread only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "sdk/events/core/analytics/analytics_types.h"
#include "sdk/events/core/analytics/events_core_analytics.h"

namespace Quillfern::Events::Core {

class CommonEventBannerAnalytics {
public:
    using SegmentFunc = std::function<std::uint32_t()>;
    using AdditionalFunc = std::function<std::optional<AnalyticsAdditions>()>;

    // `getAdditional` may be null: no extra parameters.
    CommonEventBannerAnalytics(AnalyticsEventMeta meta, SegmentFunc getSegment, AdditionalFunc getAdditional);
    virtual ~CommonEventBannerAnalytics() = default;

    [[nodiscard]] const AnalyticsEventMeta& Meta() const { return _meta; }
    [[nodiscard]] bool IsSendBannerFocusOnCurrentSession() const { return _isSendBannerFocusOnCurrentSession; }
    [[nodiscard]] bool IsFocus() const { return _isFocus; }
    [[nodiscard]] const std::string& State() const { return _state; }
    [[nodiscard]] const std::string& BannerType() const { return _bannerType; }

    // In view: sends at once and keeps the mark; out of view: clears the
    // mark, so that the next time in view sends.
    virtual void ResetSessionFlag();
    // Coming into view sends when this session has not sent yet.
    virtual void OnFocusChanged(bool isFocus);
    virtual void SetBannerState(std::string state) { _state = std::move(state); }
    virtual void SetBannerType(std::string bannerType) { _bannerType = std::move(bannerType); }
    virtual void SendBannerShow();

private:
    AnalyticsEventMeta _meta;
    SegmentFunc _getSegment;
    AdditionalFunc _getAdditional;
    bool _isSendBannerFocusOnCurrentSession = false;
    bool _isFocus = false;
    std::string _state;
    std::string _bannerType;
};

}  // namespace Quillfern::Events::Core
