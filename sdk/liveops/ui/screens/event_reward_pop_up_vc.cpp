/*
 * Runs the reward popup from opening to claim. Open fits the width and keeps a copy of the
 * settings; ShowLogic then builds the pages from that copy, starts the slider at the wanted page
 * and fits the height, and AfterHide drops the pages again. ShowLogic and OnLastPageButton both
 * need the kept settings, so Open has to come first.
 */
#include "sdk/liveops/ui/screens/event_reward_pop_up_vc.h"

#include "engine/ui/text.h"
#include "sdk/liveops/core/analytics/live_ops_analytics.h"
#include "sdk/liveops/core/controller/live_ops_controller.h"
#include "sdk/liveops/core/notifications/live_ops_sub_controller_sounds.h"
#include "sdk/liveops/ui/popups/live_ops_reward_pages.h"
#include "sdk/liveops/ui/screens/live_ops_event_screen_base.h"
#include "sdk/liveops/ui/sizing/live_ops_popup_configurators.h"
#include "sdk/liveops/ui/widgets/live_ops_localized_text.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/windows/windows_manager.h"

namespace LiveOps {

void EventRewardPopUpVc::OnInit() {
    LiveOpsSliderPopupBase::OnInit();
    _pagesViewer = Quillfern::UI::FindPart<LiveOpsRewardsPagesViewer>(*this, "Slides");
    if (_pagesViewer) _pagesViewer->SetSlidesParent(_slidesContentLayoutRectTransform);
    _dynamicConfigurator = BindConfigurator<LiveOpsRewardedPopupDynamicConfigurator>();
}

// The width is configured here, ahead of ShowLogic, because PageWidth passes it on to the pages
// viewer.
void EventRewardPopUpVc::Open(const EventRewardPopupSettings& settings) {
    if (_dynamicConfigurator) _dynamicConfigurator->ConfigureWidth(_manager);
    _settings = settings;
    LiveOpsAnalytics::LiveOpsPopupOpen(settings.EventName, settings.EventId, PopupType::g_event_reward,
                                       settings.Placement, settings.SegmentId);
}

float EventRewardPopUpVc::PageWidth() const {
    return _dynamicConfigurator ? _dynamicConfigurator->Width : 327;
}

// The base shows the window first, so when the settings, controller or viewer are missing it is
// still shown, but without pages, and the pending rewards stay unvisited.
void EventRewardPopUpVc::ShowLogic(Quillfern::UI::Callback onComplete) {
    AbstractWindowViewController::ShowLogic(std::move(onComplete));
    if (!_settings || !_controller || !_pagesViewer) return;
    const float height = _pagesViewer->ShowPages(_settings->Rewards, *_controller, PageWidth());
    StartPages(_pagesViewer->PagesCount(), _settings->TargetRewardPage);
    // Started before PreferredHeight is read below, so that the title is measured afterwards.
    if (_titleText)
        if (auto title = _titleText->GetGameObject().GetComponent<LiveOpsLocalizedText>()) title->OnStarted();
    // The last argument is true from two pages up; a single reward passes false.
    if (_dynamicConfigurator)
        _dynamicConfigurator->ConfigureHeight(_titleText ? _titleText->PreferredHeight() : 0, height,
                                              _pagesViewer->PagesCount() > 1);
    if (const auto& event = _controller->CurrentEvent()) event->VisitReward();
    if (_controller->Sounds) LiveOpsSubControllerSounds::PlaySound(SoundPlacement::WinSound);
}

void EventRewardPopUpVc::AfterHide() {
    if (_pagesViewer) _pagesViewer->ClearPages();
    LiveOpsSliderPopupBase::AfterHide();
}

void EventRewardPopUpVc::OnLastPageButton() {
    if (!_settings) return;
    LiveOpsAnalytics::LiveOpsPopupClose(_settings->EventName, _settings->EventId, PopupType::g_event_reward,
                                        CloseAction::claim, _settings->SegmentId);
    // Placement keeps its default none, so the event screen sends no popup-open analytics;
    // OpenPlacement is what its CheckEventLost compares with the losing placements.
    EventScreenSettings screen;
    screen.OpenPlacement = static_cast<std::int32_t>(LiveOpsScreenPlacement::RewardPopup);
    if (auto* windows = dynamic_cast<Quillfern::UI::WindowsManager*>(_manager))
        windows->Open<LiveOpsEventScreenBase>(screen);
    // Runs last and from a local copy, so replacing _settings meanwhile cannot destroy the
    // function being run.
    if (auto callback = _settings->OnCloseCallback) callback();
}

}  // namespace LiveOps
