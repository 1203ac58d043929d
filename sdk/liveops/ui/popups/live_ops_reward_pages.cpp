#include "sdk/liveops/ui/popups/live_ops_reward_pages.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/liveops/core/controller/live_ops_controller.h"
#include "sdk/liveops/resources/localization/live_ops_localization.h"
#include "sdk/liveops/ui/popups/live_ops_package_templates.h"
#include "sdk/liveops/ui/widgets/live_ops_award_view.h"
#include "sdk/liveops/ui/widgets/rebind_to_copy.h"

namespace LiveOps {

void LiveOpsSliderPageRewardCounted::BindParts() {
    LiveOpsSliderPage::BindParts();
    RebindToCopy(*this, _counterGO);
    RebindToCopy(*this, _counterText);
}

void LiveOpsSliderPageRewardCounted::OnShow() {
    BindParts();
    if (!_useCounter) {
        if (_counterGO) _counterGO->GetGameObject().SetActive(false);
        return;
    }
    if (_counterText)
        _counterText->SetText(
            Localization::LiveOpsLocalization::FormatCounterWithFix(_isCounterWithPlus, RewardItem.Data));
    if (_counterGO) _counterGO->GetGameObject().SetActive(true);
    if (_counterGO && _counterText)
        _counterGO->SetSizeWithCurrentAnchors(Engine::UI::Axis::Horizontal,
                                              std::max(_minWidth, _counterText->PreferredWidth() + _offsets));
}

void LiveOpsSliderPageRewardMedal::BindParts() {
    LiveOpsSliderPage::BindParts();
    RebindToCopy(*this, award);
}

void LiveOpsSliderPageRewardMedal::OnShow() {
    BindParts();
    if (award) award->Show(RewardItem.Id);
}

void LiveOpsSliderPageRewardMedal::OnHide() {
    if (award) award->Hide();
}

float LiveOpsRewardsPagesViewer::ShowPages(const std::vector<LiveOpsRewardItem_v3>& items,
                                           LiveOpsController& controller, float pageWidth) {
    _controller = &controller;
    const auto event = controller.CurrentEvent();
    _settings = event && event->Resources ? event->Resources->GetRewardsPopupSettings() : nullptr;
    _items = items;
    PrepareViewer(static_cast<int>(_items.size()), pageWidth);
    CreatePages();
    return Height();
}

const LiveOpsSliderPageRewardBase* LiveOpsRewardsPagesViewer::GetPageTemplate(int index) {
    if (!_settings || !_controller || index < 0 || static_cast<std::size_t>(index) >= _items.size()) return nullptr;
    const auto* name = _settings->GetTemplate(_items[static_cast<std::size_t>(index)].Type);
    if (!name) return nullptr;
    auto& made = _templates[*name];
    if (!made) made = MakePackageTemplate(*_controller, *name, "LiveOpsRewardsPagesViewer.GetPageTemplate");
    return made ? made->GetComponent<LiveOpsSliderPageRewardBase>().get() : nullptr;
}

float LiveOpsRewardsPagesViewer::ShowAndGetPageHeight(LiveOpsSliderPageRewardBase& page, int index) {
    page.GetGameObject().SetActive(true);
    page.RewardItem = _items[static_cast<std::size_t>(index)];
    page.OnShow();
    return page.ShowAndGetHeight();
}

void LiveOpsRewardsPagesViewer::ClearPageAction(const std::shared_ptr<LiveOpsSliderPageRewardBase>& page) {
    if (page && !page->IsDestroyed()) page->OnHide();
    LiveOpsPagesViewerBase::ClearPageAction(page);
}

void LiveOpsRewardsPagesViewer::ClearPages() {
    LiveOpsPagesViewerBase::ClearPages();
    for (auto& [name, object] : _templates)
        if (object) Engine::Destroy(*object);
    _templates.clear();
    UnloadEventAsset(_controller, std::move(_settings));
    _items.clear();
}

}  // namespace LiveOps
