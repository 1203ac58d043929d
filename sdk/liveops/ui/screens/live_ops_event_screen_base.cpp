/*
 * Carries an event screen from opening to closing. Open takes the current event and its ids, and
 * OnSubscribe links the buttons and the escape key and watches the event's state. CheckEventLost
 * runs on each subscription and state change, and closes the screen once the event's time is over.
 * A host popup unsubscribes the screen while it is open and subscribes it again afterwards, which
 * repeats that check. Leaving by the back button or by lost time ends in CloseToStartScreen.
 */
#include "sdk/liveops/ui/screens/live_ops_event_screen_base.h"

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/template_parts.h"
#include "engine/ui/controls.h"
#include "sdk/liveops/core/analytics/live_ops_analytics.h"
#include "sdk/liveops/core/controller/live_ops_controller.h"
#include "sdk/liveops/core/controller/live_ops_services.h"
#include "sdk/liveops/core/host/i_live_ops_ui_adapter.h"
#include "sdk/liveops/core/notifications/live_ops_sub_controller_sounds.h"
#include "sdk/liveops/resources/timers/live_ops_component_ext.h"
#include "sdk/liveops/resources/timers/quill_timer.h"
#include "sdk/liveops/resources/utils/live_ops_time_manager.h"
#include "sdk/liveops/ui/preview/live_ops_level_preview_controller.h"
#include "sdk/liveops/ui/screens/live_ops_event_tutorial_pop_up_vc.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/windows/windows_manager.h"

namespace LiveOps {

namespace {
// Bit mask of the placements from which an ended event may close the screen as it shows.
constexpr std::int32_t LosePlacements = static_cast<std::int32_t>(LiveOpsScreenPlacement::LosePlacements);
// These ids are both sent to analytics and stored in CompletedOnBoardingSteps. A changed id would
// not match the stored one, and the step would be sent again.
constexpr const char* StepScreen = "2";
constexpr const char* StepLevelFinished = "5";
constexpr const char* StepAfterFinish = "6";

bool Contains(const std::vector<std::string>& steps, const char* step) {
    return std::find(steps.begin(), steps.end(), step) != steps.end();
}
}  // namespace

void LiveOpsEventScreenBase::OnInit() {
    auto* controller = LiveOpsServicesOf(*this)->Controller;
    _eventsController = controller;
    _liveOpsUiAdapter = controller && controller->UiAdapter ? controller->UiAdapter.get() : nullptr;
    _backButton = Quillfern::UI::FindPart<Engine::UI::Button>(*this, "BackButton");
    _infoButton = Quillfern::UI::FindPart<Engine::UI::Button>(*this, "InfoButton");
    _timer = Quillfern::UI::FindPart<QuillTimer>(*this, "Timer");
    _hidePreviewButtons = Engine::FindParts<Engine::UI::Button>(*this, "HidePreviewButton");
    // A template set before OnInit wins over the "LevelPreview" part.
    if (!_previewTemplate)
        _previewTemplate = Quillfern::UI::FindPart<LiveOpsLevelPreviewController>(*this, "LevelPreview");
}

// Creates the bubble at most once and caches it. The template is inactive, so the copy has to be
// activated, and alpha 0 keeps it invisible until it is asked to show. After a later opening
// without preview it still returns a bubble made earlier, which is why callers test _isPreview
// themselves.
LiveOpsLevelPreviewController* LiveOpsEventScreenBase::PreviewController() {
    if (_isPreview && !_previewController && _previewTemplate) {
        auto copy = Engine::Instantiate(*_previewTemplate, &GetTransform());
        copy->GetGameObject().SetName("LevelPreviewBubble");
        copy->GetGameObject().SetActive(true);
        copy->SetAlpha(false, false, 0);
        _previewController = copy.get();
    }
    return _previewController;
}

void LiveOpsEventScreenBase::OnHidePreviewButtonClick() {
    if (!_isPreview) return;
    if (auto* preview = PreviewController()) preview->HideAnimation(true);
}

void LiveOpsEventScreenBase::OnOrientationChanged(Quillfern::UI::QuillScreenOrientation orientation) {
    AbstractWindowViewController::OnOrientationChanged(orientation);
    if (!_isPreview) return;
    _isOrientationChanging = true;
    if (auto* preview = PreviewController()) preview->UpdatePosition();
    _isOrientationChanging = false;
}

// Takes a fresh snapshot on each opening; without an event the id is -1, which AnalyticsClosePopup
// reads as nothing to report. OnBoardingAnalytics comes last because it uses the ids and settings
// stored here.
void LiveOpsEventScreenBase::Open(const EventScreenSettings& settings) {
    _event = _eventsController ? _eventsController->CurrentEvent() : nullptr;
    _screenSettings = settings;
    _eventId = _event ? _event->Id() : -1;
    _eventAnalyticsId = _eventsController ? _eventsController->CurrentEventAnalyticsId() : std::string();
    _isPreview = _event && _event->IsLevelPreview() && _previewTemplate;
    OnBoardingAnalytics();
}

// Sends each onboarding step once, using the event's saved list as the memory. With only "5"
// stored, it sends "2" and "6" and saves once; with "2" stored and no "5", it sends and saves
// nothing. "6" therefore waits for the first opening after "5" was recorded.
void LiveOpsEventScreenBase::OnBoardingAnalytics() {
    const auto event = _eventsController ? _eventsController->CurrentEvent() : nullptr;
    const int segment = event ? event->SegmentId() : 0;
    if (_screenSettings && _screenSettings->Placement != OpenPlacement::none)
        LiveOpsAnalytics::LiveOpsPopupOpen(_eventAnalyticsId, _eventId, PopupType::ge_screen,
                                           _screenSettings->Placement, segment);
    if (!event) return;
    if (!event->Progress().IsCustomValue(LiveOpsEventProgress::GeScreen))
        event->SetCustomValue(LiveOpsEventProgress::GeScreen, std::nullopt);
    // A reference, not a copy: the steps added below go straight into the event's progress, which
    // is then saved.
    auto& steps = event->MutableProgress().CompletedOnBoardingSteps;
    bool changed = false;
    if (!Contains(steps, StepScreen)) {
        LiveOpsAnalytics::LiveOpsOnBoarding(_eventAnalyticsId, _eventId, StepScreen, segment);
        steps.emplace_back(StepScreen);
        changed = true;
    }
    if (Contains(steps, StepLevelFinished) && !Contains(steps, StepAfterFinish)) {
        LiveOpsAnalytics::LiveOpsOnBoarding(_eventAnalyticsId, _eventId, StepAfterFinish, segment);
        steps.emplace_back(StepAfterFinish);
        changed = true;
    }
    if (changed) event->SaveAndAnnounceProgress();
}

void LiveOpsEventScreenBase::OnSubscribe() {
    _links.Add(_infoButton, [this] { OnInfoButtonPressed(); });
    _links.Add(_backButton, [this] { OnBackButton(); });
    if (_manager) _manager->SetOnEscape([this] { OnBackButton(); });
    if (_eventsController) {
        // The callback holds a handle instead of a bare this and asks it for the screen on each
        // call, so a call after the screen is gone does nothing.
        Engine::Handle<LiveOpsEventScreenBase> self(*this);
        _stateToken = _eventsController->EventStateChanged.Subscribe([self](LiveOpsEvent&, LiveOpsEventState) {
            if (auto screen = self.Get()) screen->CheckEventLost(false);
        });
    }
    // Catches an event that ended while the screen was not subscribed, for example behind a host
    // popup.
    CheckEventLost(false);
}

// Leaves _popupToken alone on purpose: a host popup pauses the screen through this path, and the
// notice that it closed must still arrive to resume it.
void LiveOpsEventScreenBase::OnUnsubscribe() {
    _links.Clear();
    _stateToken.Reset();
}

void LiveOpsEventScreenBase::HideLogic(Quillfern::UI::Callback onComplete) {
    // Dropped first, so that a host popup closing from now on cannot subscribe a screen that is
    // being hidden.
    _popupToken.Reset();
    if (_isPreview) {
        if (auto* preview = PreviewController()) preview->OnScreenHide();
    }
    AbstractWindowViewController::HideLogic(std::move(onComplete));
}

void LiveOpsEventScreenBase::SoundClick() {
    LiveOpsSubControllerSounds::PlaySound(SoundPlacement::ButtonClick);
}

// Reports the ids stored at Open, even if the controller has since moved to another event; the
// segment is read now and falls back to 0.
void LiveOpsEventScreenBase::AnalyticsClosePopup(CloseAction action) const {
    if (_eventId == -1) return;
    const auto event = _eventsController ? _eventsController->CurrentEvent() : nullptr;
    LiveOpsAnalytics::LiveOpsPopupClose(_eventAnalyticsId, _eventId, PopupType::ge_screen, action,
                                        event ? event->SegmentId() : 0);
}

void LiveOpsEventScreenBase::SubscribeAppPopups() {
    if (!_liveOpsUiAdapter) return;
    Engine::Handle<LiveOpsEventScreenBase> self(*this);
    _popupToken = _liveOpsUiAdapter->AppPopupStateChanged().Subscribe([self](bool opened) {
        if (auto screen = self.Get()) screen->OnAppPopupStateChanged(opened);
    });
}

// Remembers whether the screen was listening when the popup opened, so that closing it does not
// subscribe a screen that was not subscribed before.
void LiveOpsEventScreenBase::OnAppPopupStateChanged(bool opened) {
    if (opened) {
        _wasSubscribed = IsSubscribed();
        if (_wasSubscribed) Unsubscribe();
    } else if (_wasSubscribed) {
        Subscribe();
    }
}

void LiveOpsEventScreenBase::OnInfoButtonPressed() {
    SoundClick();
    EventScreenSettings settings;
    // The tutorial popup hands this on to the event screen it opens, which then starts at its
    // first page instead of the default -1, the next level's page.
    settings.CurrentPage = 0;
    if (auto* windows = dynamic_cast<Quillfern::UI::WindowsManager*>(_manager))
        windows->Open<LiveOpsEventTutorialPopUpVc>(settings, true);
}

void LiveOpsEventScreenBase::OnBackButton() {
    // OnUnsubscribe does not take the escape handler back from the manager, so a back key can
    // still arrive while the screen is paused; it is ignored here.
    if (!IsSubscribed()) return;
    SoundClick();
    AnalyticsClosePopup(CloseAction::back);
    if (_event) _event->UpdateState(true);
    CloseToStartScreen();
}

void LiveOpsEventScreenBase::CloseToStartScreen() {
    if (_manager) _manager->CloseTopmost(false);
    if (_liveOpsUiAdapter) _liveOpsUiAdapter->OpenStartScreen();
}

// Does nothing for a won event or one whose finish date lies ahead; a date equal to now counts as
// over. Past that date the screen is lost if the UI time has also finished. Otherwise it is lost
// only while showing, with no rewards waiting and a losing placement. So a state change during the
// remaining UI time leaves an open screen alone, and unseen rewards keep it open when it shows.
void LiveOpsEventScreenBase::CheckEventLost(bool showMethod) {
    if (_isLost || !_event || _event->State() == LiveOpsEventState::Won) return;
    if (_event->FinishDate() > LiveOpsTimeManager::Now()) return;
    _event->SetCustomValue(LiveOpsEventProgress::LastLevel, std::nullopt);
    // True when no bit lies outside the mask, so placement 0 counts as losing too.
    const bool placementLoses = _screenSettings && (_screenSettings->OpenPlacement & ~LosePlacements) == 0;
    const bool rewardsWaiting = _event->Progress().NotVisitedRewards.has_value();
    _isLost = _event->IsUiTimeFinished() || (showMethod && !rewardsWaiting && placementLoses);
    if (!_isLost) return;
    // _isLost is already set, so a nested call caused by this state update returns at the first
    // check and the closing is scheduled once.
    _event->UpdateState(true);
    _isAwaitHide = true;
    // Closing waits one frame, so the subscription or event callback that led here can finish
    // first. Until then IsAwaitHide tells others that the screen is about to go.
    LiveOpsComponentExt::LiveOpsDelayFrames(
        *this,
        [this] {
            AnalyticsClosePopup(CloseAction::time_end);
            CloseToStartScreen();
        },
        1);
}

}  // namespace LiveOps
