#pragma once
// The reward popup's pages and their viewer. The pages asset of the event's
// resource pack (JSON) names a page template per reward type:
//   {"Items": [{"RewardType": 0, "Template": "<template asset>"}, ...]}
// Each template is a "Template" asset of the same pack holding a
// LiveOpsSliderPageRewardCounted or LiveOpsSliderPageRewardMedal.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/liveops/core/event_parts/live_ops_popup_assets.h"
#include "sdk/liveops/core/host/live_ops_enums.h"
#include "sdk/liveops/core/progress/live_ops_event_progress.h"
#include "sdk/liveops/ui/widgets/live_ops_pages_viewer_base.h"
#include "sdk/liveops/ui/widgets/live_ops_slider_page.h"

namespace Engine::UI {
class RectTransform;
class Text;
}  // namespace Engine::UI

namespace LiveOps {

class LiveOpsAwardView;
class LiveOpsController;

class LiveOpsSliderPageRewardBase : public LiveOpsSliderPage {
public:
    LiveOpsRewardItem_v3 RewardItem;
    virtual void OnShow() {}
    virtual void OnHide() {}
};

class LiveOpsSliderPageRewardCounted : public LiveOpsSliderPageRewardBase {
public:
    Engine::UI::RectTransform* _counterGO = nullptr;
    Engine::UI::Text* _counterText = nullptr;
    bool _useCounter = true;
    bool _isCounterWithPlus = true;
    float _minWidth = 38;
    float _offsets = 16;

    // With `_useCounter`: the item's amount in the counter, whose frame fits
    // the text (at least `_minWidth`); else no counter.
    void OnShow() override;

protected:
    void BindParts() override;
};

class LiveOpsSliderPageRewardMedal : public LiveOpsSliderPageRewardBase {
public:
    LiveOpsAwardView* award = nullptr;
    void OnShow() override;
    void OnHide() override;

protected:
    void BindParts() override;
};

class LiveOpsRewardsPagesViewer : public LiveOpsPagesViewerBase<LiveOpsSliderPageRewardBase> {
public:
    // Makes a page per item and answers the tallest page's height. A reward
    // whose type has no template in the pages asset gets no page.
    float ShowPages(const std::vector<LiveOpsRewardItem_v3>& items, LiveOpsController& controller, float pageWidth);
    void ClearPages() override;

protected:
    const LiveOpsSliderPageRewardBase* GetPageTemplate(int index) override;
    float ShowAndGetPageHeight(LiveOpsSliderPageRewardBase& page, int index) override;
    void ClearPageAction(const std::shared_ptr<LiveOpsSliderPageRewardBase>& page) override;

private:
    LiveOpsController* _controller = nullptr;
    std::shared_ptr<LiveOpsRewardPopupPagesScriptable> _settings;
    std::vector<LiveOpsRewardItem_v3> _items;
    // Templates made from the pack, inactive, by template name.
    std::map<std::string, std::shared_ptr<Engine::GameObject>> _templates;
};

}  // namespace LiveOps
