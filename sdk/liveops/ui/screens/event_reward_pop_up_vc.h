#pragma once
// EventRewardPopUpVc: the stage's rewards, one page each (a counted reward
// or an award medal), opened by the event screens over themselves. The main
// button on the last page claims them, opens the event screen again and
// runs the opener's callback. Opening it marks the event's pending rewards
// as shown.
//
// Parts: those of LiveOpsSliderPopupBase, the "Slides" row carrying a
// LiveOpsRewardsPagesViewer, and the LiveOpsRewardedPopupDynamicConfigurator
// on the window's object (its title "Title" and pages area "Viewer").

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sdk/liveops/core/analytics/live_ops_analytics_types.h"
#include "sdk/liveops/core/progress/live_ops_event_progress.h"
#include "sdk/liveops/ui/popups/live_ops_slider_popup_base.h"

namespace LiveOps {

class LiveOpsRewardedPopupDynamicConfigurator;
class LiveOpsRewardsPagesViewer;

struct EventRewardPopupSettings {
    std::vector<LiveOpsRewardItem_v3> Rewards;  // one page each, at least one
    std::int32_t EventId = 0;
    std::string EventName;
    std::int32_t SegmentId = -1;
    OpenPlacement Placement = OpenPlacement::none;
    std::function<void()> OnCloseCallback;
    std::int32_t TargetRewardPage = 0;
};

class EventRewardPopUpVc : public LiveOpsSliderPopupBase, public Quillfern::UI::IOpen<EventRewardPopupSettings> {
public:
    [[nodiscard]] std::string ScreenId() const override { return "event_reward_popup"; }
    void Open(const EventRewardPopupSettings& settings) override;
    [[nodiscard]] LiveOpsRewardsPagesViewer* PagesViewer() const { return _pagesViewer; }

protected:
    void OnInit() override;
    void AfterHide() override;
    void ShowLogic(Quillfern::UI::Callback onComplete) override;
    [[nodiscard]] float PageWidth() const override;
    void OnLastPageButton() override;

private:
    std::optional<EventRewardPopupSettings> _settings;
    LiveOpsRewardedPopupDynamicConfigurator* _dynamicConfigurator = nullptr;
    LiveOpsRewardsPagesViewer* _pagesViewer = nullptr;
};

}  // namespace LiveOps
