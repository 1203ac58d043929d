/*
 * Keeps the event banner on the start screen in step with the controller's current event.
 * Controller signals, regained focus and the view's timer lead to UpdateBannerState, which creates
 * or replaces the view and picks a state; SetBannerState then drives animation, focus and view.
 * Initialize has to come first, then Show or Subscribe. Two flags track subscriptions separately:
 * `_isSubscribedInternal` for the controller's signals, `_isSubscribed` for the view's callbacks.
 * The finish popup suspends both while it is open, and its closing hides the banner, subscribes
 * again and refreshes.
 */
#include "sdk/liveops/ui/banner/live_ops_banner.h"

#include <memory>

#include "engine/assets/screen_template.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/platform/screen.h"
#include "engine/ui/rect_transform.h"
#include "sdk/core/exceptions.h"
#include "sdk/liveops/core/analytics/banner_analytics_controller.h"
#include "sdk/liveops/core/analytics/live_ops_analytics.h"
#include "sdk/liveops/core/controller/live_ops_controller.h"
#include "sdk/liveops/core/controller/live_ops_controller_rules.h"
#include "sdk/liveops/core/controller/live_ops_services.h"
#include "sdk/liveops/core/host/i_live_ops_ui_adapter.h"
#include "sdk/liveops/core/notifications/live_ops_sub_controller_sounds.h"
#include "sdk/liveops/resources/timers/live_ops_component_ext.h"
#include "sdk/liveops/resources/utils/live_ops_time_manager.h"
#include "sdk/liveops/ui/banner/live_ops_banner_views.h"
#include "sdk/liveops/ui/screens/live_ops_event_screen_base.h"
#include "sdk/liveops/ui/screens/live_ops_start_screen_popup_provider.h"
#include "sdk/ui/windows/windows_manager.h"

namespace LiveOps {

using State = LiveOpsEventState;

// Uses no member, so the popup callback in Initialize can still call it after the banner is gone.
void LiveOpsBanner::Report(const char* subject, const std::string& message) {
    LiveOpsAnalytics::HandledException("banner", "invalid_usage", subject, message);
}

void LiveOpsBanner::Initialize(LiveOpsController* controller, std::shared_ptr<IBannerAnimation> bannerAnimation,
                               std::function<void()> recalculateFocus) {
    if (!_rootBannerObject) _rootBannerObject = &GetGameObject();
    _recalculateFocus = std::move(recalculateFocus);
    _liveOpsController = controller;
    // A plain pointer into the controller, so it must not be used after the controller has gone.
    _adapter = controller && controller->UiAdapter ? controller->UiAdapter.get() : nullptr;
    // Past the banner's object the module is reached through its services, which go with the controller.
    std::weak_ptr<const LiveOpsServices> services = controller ? controller->Services() : nullptr;
    // Callbacks hold this handle instead of `this`, because they can run after the banner's object
    // is destroyed; Get then gives nothing and the call is dropped.
    Engine::Handle<LiveOpsBanner> self(*this);
    _startScreenPopupProvider = std::make_shared<LiveOpsStartScreenPopupProvider>(
        _liveOpsController,
        [self] {
            if (auto banner = self.Get()) banner->OnFinishPopupOpened();
        },
        [self, services](std::function<void()> continuation) {
            if (auto banner = self.Get()) {
                banner->OnFinishPopupClosed(std::move(continuation));
                return;
            }
            Report("LiveOpsBanner.OnFinishPopupClosed", "finish popup closed after the banner's object was destroyed");
            // Closing the popup normally updates the controller through the banner. With the
            // banner gone this does it directly, provided that the services and their controller
            // still exist.
            if (auto live = services.lock(); live && live->Controller) live->Controller->UpdateState(true);
        });
    _isLiveOpsInitialized = _liveOpsController != nullptr;
    // Without a controller the popup provider exists but there is no animation and no windows
    // manager, which is why later methods test these members before use.
    if (!_isLiveOpsInitialized) return;
    _windowsManagerLiveOps = _liveOpsController->WindowsManager();
    _animation = bannerAnimation ? std::move(bannerAnimation)
                                 : std::make_shared<DefaultBannerAnimation>(GetRoot(), _canvasGroup);
}

// Both Show and Subscribe call this, in either order; the flag keeps a second call from
// subscribing twice.
void LiveOpsBanner::SubscribeInternal() {
    if (_isSubscribedInternal || !_liveOpsController) return;
    _isSubscribedInternal = true;
    Engine::Handle<LiveOpsBanner> self(*this);
    auto refresh = [self] {
        if (auto banner = self.Get()) banner->UpdateBannerState();
    };
    _eventChanged = _liveOpsController->EventChanged.Subscribe(refresh);
    _initChanged =
        _liveOpsController->EventInitializationStateChanged.Subscribe([refresh](LiveOpsEvent&) { refresh(); });
    _stateChanged =
        _liveOpsController->EventStateChanged.Subscribe([refresh](LiveOpsEvent&, LiveOpsEventState) { refresh(); });
}

void LiveOpsBanner::UnsubscribeInternal() {
    _isSubscribedInternal = false;
    _eventChanged.Reset();
    _initChanged.Reset();
    _stateChanged.Reset();
}

// Does nothing while there is no view. UpdateBannerState calls it again after creating one, so it
// does not matter whether the subscription or the view comes first.
void LiveOpsBanner::SubscribeView() {
    if (!_eventBannerVc) return;
    Engine::Handle<LiveOpsBanner> self(*this);
    _eventBannerVc->Subscribe(
        [self] {
            if (auto banner = self.Get()) banner->OnBannerClick();
        },
        [self] {
            if (auto banner = self.Get()) banner->OnFinishTimer();
        });
}

void LiveOpsBanner::Subscribe() {
    // While the finish popup is shown the banner stays unsubscribed; OnFinishPopupClosed
    // subscribes again.
    if (_startScreenPopupProvider && _startScreenPopupProvider->IsFinishPopupShown()) return;
    // Stands before the `_isSubscribed` test because Hide drops the controller's signals but
    // leaves `_isSubscribed` set; after the test they would not come back.
    SubscribeInternal();
    if (_isSubscribed) return;
    _isSubscribed = true;
    SubscribeView();
    // Set by Hide and Unsubscribe, since changes made while the signals were off went unnoticed
    // and one refresh has to catch up.
    if (_isNeedUpdate) {
        _isNeedUpdate = false;
        UpdateBannerState();
    }
}

void LiveOpsBanner::Show() {
    _isShown = true;
    if (_startScreenPopupProvider) _startScreenPopupProvider->ClearShownFlag();
    SubscribeInternal();
    // The refresh below covers whatever was missed, so a following Subscribe need not repeat it.
    _isNeedUpdate = false;
    UpdateBannerState();
}

void LiveOpsBanner::Hide() {
    _isNeedUpdate = true;
    // Signals go first, so that a controller change cannot bring the banner back while it is being
    // hidden. The view's callbacks stay connected, but OnBannerClick opens nothing unless the
    // state is Active.
    UnsubscribeInternal();
    _isShown = false;
    if (_animation) _animation->DoFinalize();
    if (_eventBannerVc)
        SetBannerState(LiveOpsBannerState::Hidden, false);
    else
        _state = LiveOpsBannerState::Hidden;
}

void LiveOpsBanner::Unsubscribe() {
    _isNeedUpdate = true;
    UnsubscribeInternal();
    if (!_isSubscribed) return;
    _isSubscribed = false;
    if (_eventBannerVc) _eventBannerVc->Unsubscribe();
}

void LiveOpsBanner::FocusChanged(bool isFocus) {
    if (_liveOpsController && _liveOpsController->BannersAnalytics)
        _liveOpsController->BannersAnalytics->OnFocusChanged(isFocus);
}

bool LiveOpsBanner::IsBannerVisible() const {
    // Asks the scene and not `_state`, so an Active banner under an inactive parent counts as not
    // visible.
    return _eventBannerVc && _eventBannerVc->GetGameObject().ActiveInHierarchy();
}

void LiveOpsBanner::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus || !_isSubscribed) return;
    Engine::Handle<LiveOpsBanner> self(*this);
    // The refresh waits one frame after focus returns, and the handle covers a banner destroyed in
    // that frame.
    LiveOpsComponentExt::LiveOpsDelayFrames(
        *this,
        [self] {
            if (auto banner = self.Get()) banner->UpdateBannerState();
        },
        1);
}

// Decides what the banner shows, and may be called at any time and repeatedly. It first rules out
// the cases without a banner, then makes sure that the view belongs to the current event, and last
// picks by event state. Several branches return without changing the banner and leave it to a
// later refresh.
void LiveOpsBanner::UpdateBannerState() {
    const auto event = _liveOpsController ? _liveOpsController->CurrentEvent() : nullptr;
    if (!_liveOpsController || !_liveOpsController->IsEnabled || !event || !event->CanShowBanner()) {
        SetBannerState(LiveOpsBannerState::Hidden, false);
        return;
    }
    // A missed event whose full interface cannot be shown has nothing to present, so it is marked
    // finished and the controller is asked to update.
    if (event->State() == State::Missed && !event->CanShowFullUi()) {
        _liveOpsController->SetEventFinished(event->Id());
        _liveOpsController->UpdateState(true);
        return;
    }
    // A view is initialized with one event's id, so a new event needs a new view.
    if (_eventBannerVc && _eventBannerVc->EventId() != event->Id()) DestroyBanner();
    if (!_eventBannerVc) {
        if (!TryCreateBanner()) return;
        _eventBannerVc->Initialize(*_liveOpsController, event->Id());
        _eventBannerVc->GetGameObject().SetActive(false);
        // Subscribe may have run before this view existed, or the callbacks may have belonged to a
        // destroyed one, so they are connected here.
        if (_isSubscribed) SubscribeView();
    }
    const auto& progress = event->Progress();
    const bool wasInitialized = progress.IsCustomValue(LiveOpsEventProgress::WasInitialized);
    const bool bannerShown = progress.IsCustomValue(LiveOpsEventProgress::BannerShown);
    switch (event->State()) {
        case State::Started: {
            // The end date can pass before the controller has changed the state; the controller is
            // then told to update and no expired event is shown as running.
            if (event->FinishDate() < LiveOpsTimeManager::Now()) {
                _liveOpsController->UpdateState(true);
                return;
            }
            std::optional<std::string> shown;
            // The entry has three forms: absent before the first showing, present without a value
            // when shown while the full interface was unavailable, and "1" once it was available.
            // A first refresh during loading stores the empty form and animates; a later one with
            // the full interface stores "1" without animating. Both steps reset the analytics
            // session flag.
            const bool existed = event->GetCustomValue(LiveOpsEventProgress::BannerShown, shown);
            const bool fullUi = event->CanShowFullUi();
            auto* analytics = _liveOpsController->BannersAnalytics.get();
            if (existed && (!shown || shown->empty()) && fullUi) {
                if (analytics) analytics->ResetSessionFlag();
                event->SetCustomValue(LiveOpsEventProgress::BannerShown, std::string("1"));
            }
            if (!existed) {
                event->SetCustomValue(LiveOpsEventProgress::BannerShown,
                                      fullUi ? std::optional<std::string>("1") : std::nullopt);
                if (analytics) analytics->ResetSessionFlag();
            }
            SetBannerState(LiveOpsBannerState::Active, !existed);
            return;
        }
        case State::Missed:
            // A missed event that was not initialized leaves the banner as it is. One that was
            // initialized but whose banner was not shown goes to the hide at the end, and the
            // remaining ones are treated like a finished event.
            if (!wasInitialized) return;
            if (!bannerShown) break;
            [[fallthrough]];
        case State::Lost:
        case State::Won: {
            if (_startScreenPopupProvider && _startScreenPopupProvider->IsNeedToShowPopup()) {
                // The view's callbacks are cut before the popup is requested, so a click or the
                // timer cannot act on the banner in the meantime.
                if (_eventBannerVc) _eventBannerVc->Unsubscribe();
                SetBannerState(LiveOpsBannerState::Active, false);
                _startScreenPopupProvider->InvokeRequest();
                return;
            }
            const auto* config = _liveOpsController->CurrentEventConfig();
            const auto uiFinish =
                GetUiFinishTime(progress.StartTimeLong, progress.FinishTimeLong, config ? config->duration : 0);
            if (LiveOpsTimeManager::Now() > uiFinish) return;
            SetBannerState(LiveOpsBannerState::Active, false);
            return;
        }
        default:
            break;
    }
    if (_animation) _animation->Hide(false, nullptr);
}

// Repeating any state but Active only runs the callback. Active passes through each time, so the
// view gets ShowBanner on every refresh, while `_isBannerShown` limits the show animation and the
// focus update to the first: two refreshes of a running event give one animation and two
// ShowBanner calls.
void LiveOpsBanner::SetBannerState(LiveOpsBannerState state, bool animated, std::function<void()> callback) {
    if (state == _state && state != LiveOpsBannerState::Active) {
        if (callback) callback();
        return;
    }
    switch (state) {
        case LiveOpsBannerState::Active:
            _state = state;
            if (!_isBannerShown) {
                _isBannerShown = true;
                if (_animation) _animation->Show(animated, std::move(callback));
                if (_recalculateFocus) _recalculateFocus();
            }
            if (_eventBannerVc) _eventBannerVc->ShowBanner();
            return;
        case LiveOpsBannerState::Hidden: {
            _state = state;
            if (_isBannerShown) {
                _isBannerShown = false;
                // Copied so that the lambda needs no access to the banner, since an animated hide
                // may end after this call. Focus is recalculated when hiding is done and after the
                // callback, whereas showing recalculates it at once.
                auto focus = _recalculateFocus;
                if (_animation)
                    _animation->Hide(animated, [callback = std::move(callback), focus] {
                        if (callback) callback();
                        if (focus) focus();
                    });
            }
            if (_eventBannerVc) _eventBannerVc->HideBanner();
            return;
        }
        default:
            throw Quillfern::Core::ArgumentOutOfRangeException("state");
    }
}

// Expects a controller with a current event, which UpdateBannerState has checked. The members are
// set only when the object, its view component and its rect transform are all there, so a failure
// leaves no half-made view behind.
bool LiveOpsBanner::TryCreateBanner() {
    if (IsDestroyed()) {
        Report("LiveOpsBanner.TryCreateBanner", "try create banner on null LiveOpsBanner component");
        Unsubscribe();
        return false;
    }
    const auto event = _liveOpsController->CurrentEvent();
    std::string failure;
    if (!event->BannerVc) {
        failure = "the event's banner template is missing";
    } else {
        const Engine::Assets::TemplateStore store("");
        // A square screen counts as portrait.
        const bool landscape = Engine::Screen::Width() > Engine::Screen::Height();
        const auto kind = Engine::Screen::IsTablet() ? Engine::DeviceKind::Tablet : Engine::DeviceKind::Phone;
        auto made = store.InstantiateFromText(event->BannerVc->Name, event->BannerVc->Text, kind, landscape,
                                              &GetRoot().GetTransform());
        auto view = made.object ? made.object->GetComponent<LiveOpsBannerVcBase>() : nullptr;
        auto* rect = made.object ? dynamic_cast<Engine::UI::RectTransform*>(&made.object->GetTransform()) : nullptr;
        if (!made.object || !view) {
            failure = "banner is null after instantiating" + (made.error.empty() ? "" : ": " + made.error);
            // The object already hangs under the root, so it has to be destroyed here or it would
            // stay in the scene without an owner.
            if (made.object) Engine::Destroy(*made.object);
        } else if (!rect) {
            failure = "banners rect transform is null after instantiating";
            Engine::Destroy(*made.object);
        } else {
            rect->SetPivot({0.5f, 0.5f});
            // Anchors at opposite corners with a zero size delta make the banner fill its parent
            // and follow its size.
            rect->SetAnchors({0, 0}, {1, 1});
            rect->SetSizeDelta({0, 0});
            rect->SetAnchoredPosition({0, 0});
            _eventBannerObject = made.object;
            _eventBannerVc = view;
            return true;
        }
    }
    Report("LiveOpsBanner.TryCreateBanner", failure);
    SetBannerState(LiveOpsBannerState::Hidden, false);
    return false;
}

void LiveOpsBanner::DestroyBanner() {
    if (_eventBannerVc) _eventBannerVc->Unsubscribe();
    if (_eventBannerObject) {
        _eventBannerObject->SetActive(false);
        Engine::Destroy(*_eventBannerObject);
    }
    _eventBannerVc.reset();
    _eventBannerObject.reset();
    // Lets the next Active state play the show animation and recalculate focus for the new view;
    // otherwise it would be taken as already shown.
    _isBannerShown = false;
}

void LiveOpsBanner::OnBannerClick() {
    LiveOpsSubControllerSounds::PlaySound(SoundPlacement::ButtonClick);
    if (_state != LiveOpsBannerState::Active || !_liveOpsController) return;
    const auto event = _liveOpsController->CurrentEvent();
    if (!event) return;
    _liveOpsController->OnBannerClicked();
    // Read once, so the analytics at the end report the same answer that chose the screen, even if
    // opening a screen changes the event.
    const bool fullUi = event->CanShowFullUi();
    if (fullUi) {
        if (_adapter) _adapter->CloseStartScreen();
        EventScreenSettings settings;
        settings.Placement = OpenPlacement::g_event_banner_active;
        settings.OpenPlacement = static_cast<std::int32_t>(LiveOpsScreenPlacement::Banner);
        if (_windowsManagerLiveOps) _windowsManagerLiveOps->Open<LiveOpsEventScreenBase>(settings);
    } else {
        // Reports the popup and then opens it through the adapter; without an adapter only the
        // report is made.
        const auto alert = [&](PopupType type, LiveOpsAlertPopupType popup) {
            LiveOpsAnalytics::LiveOpsPopupOpen(event->AnalyticsId(), event->Id(), type, OpenPlacement::g_startscreen,
                                               event->SegmentId());
            if (_adapter) _adapter->OpenAlertPopup(popup);
        };
        const auto* validation = event->PackagesValidation.get();
        // The first obstacle found wins: offline with a full disk shows just the connection popup.
        // Packages count as broken only when all are downloaded and not all are valid; with no
        // validation data the loading screen opens.
        if (_liveOpsController->BackendApi && !_liveOpsController->BackendApi->IsInternetConnection()) {
            alert(PopupType::g_event_no_connection, LiveOpsAlertPopupType::NoInternet);
        } else if (LiveOpsResourceManager::IsNoDiskSpace) {
            alert(PopupType::g_event_full_storage, LiveOpsAlertPopupType::NoDiskSpace);
        } else if (validation && validation->IsPackagesDownloadedAll && !validation->IsPackagesValidAll) {
            alert(PopupType::g_event_smth_wrong, LiveOpsAlertPopupType::SomethingWrong);
        } else {
            LiveOpsAnalytics::LiveopsShowLoading(event->AnalyticsId(), event->Id());
            if (_adapter) _adapter->OpenLoadingScreen();
        }
    }
    const auto bannerType =
        _liveOpsController->AppStateSender ? _liveOpsController->AppStateSender->GetBannerType() : std::nullopt;
    LiveOpsAnalytics::LiveopsBannerClick(event->AnalyticsId(), event->Id(), event->SegmentId(),
                                         event->Progress().EventStage, fullUi, bannerType.value_or(""));
}

void LiveOpsBanner::OnFinishTimer() {
    // Ignores a timer that fires when the banner is neither marked as shown nor active in the
    // scene.
    if (!_isBannerShown && !GetGameObject().ActiveInHierarchy()) return;
    const auto event = _liveOpsController ? _liveOpsController->CurrentEvent() : nullptr;
    // If the event has already left Started, the controller needs no push and redrawing is enough.
    if (!event || event->State() != State::Started) {
        UpdateBannerState();
        return;
    }
    // Cleared before the update, so the controller handles the end of the event without a stored
    // last level.
    event->SetCustomValue(LiveOpsEventProgress::LastLevel, std::nullopt);
    _liveOpsController->UpdateState(true);
}

void LiveOpsBanner::OnFinishPopupOpened() {
    Unsubscribe();
}

// The continuation runs before the hide starts, and everything else waits in the callback until
// the banner is hidden. The handle is needed because the animation may end after the banner is
// destroyed.
void LiveOpsBanner::OnFinishPopupClosed(std::function<void()> continuation) {
    if (_animation) _animation->DoFinalize();
    if (continuation) continuation();
    Engine::Handle<LiveOpsBanner> self(*this);
    SetBannerState(LiveOpsBannerState::Hidden, true, [self] {
        auto banner = self.Get();
        if (!banner) return;
        // Unsubscribe set this flag when the popup opened. Left set, Subscribe would refresh from
        // the old state; instead the controller is updated first and the refresh at the end sees
        // the result.
        banner->_isNeedUpdate = false;
        banner->Subscribe();
        if (banner->_liveOpsController) banner->_liveOpsController->UpdateState(true);
        banner->UpdateBannerState();
    });
}

}  // namespace LiveOps
