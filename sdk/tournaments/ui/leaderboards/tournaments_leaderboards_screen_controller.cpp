/*
 * Drives the leaderboards screen for both the full and the modal variant: it opens the view on a
 * tournament, routes taps to the host and analytics, and closes the screen when the tournament is
 * gone. Showing comes first and configures the view; subscribing then wires buttons and tabs and
 * offers the tutorial or the promotion. The result of the info request travels through _action,
 * because it can arrive while the screen is shown but not subscribed. Work put off by a frame goes
 * through Later, which drops it once the controller has been destroyed.
 */
#include "sdk/tournaments/ui/leaderboards/tournaments_leaderboards_screen_controller.h"

#include "sdk/core/extensions/component_ext.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/tournaments/model/tournament_event.h"
#include "sdk/tournaments/ui/avatars/tournaments_avatar_controller.h"
#include "sdk/tournaments/ui/avatars/tournaments_avatars_promotion_popup.h"
#include "sdk/tournaments/ui/leaderboards/i_leaderboards_screen_host.h"
#include "sdk/ui/transitions/modal_window_transition.h"
#include "sdk/ui/transitions/window_swipe_transition.h"
#include "sdk/ui/windows/i_windows_manager.h"

namespace Quillfern::Tournaments {

namespace {
using A = TournamentsAnalytics;
}  // namespace

template <typename TView>
bool TournamentsLeaderboardsScreenControllerBase<TView>::IsSettingsValid() const {
    return _settings.Tournament != nullptr && !_settings.Tournament->Leaderboards.empty();
}

// Runs the action one frame later, or not at all when there is no view. The weak pointer expires
// together with _alive, so an action that captured this is skipped after the controller's
// destruction. It does not check that the screen is still shown; an action that cares must test
// that itself.
template <typename TView>
void TournamentsLeaderboardsScreenControllerBase<TView>::Later(std::function<void()> action) {
    auto* view = this->View();
    if (view == nullptr) return;
    std::weak_ptr<bool> alive = _alive;
    (void)Extensions::ComponentExt::DelayFrames(
        *view,
        [alive, action = std::move(action)] {
            if (!alive.expired()) action();
        },
        1);
}

template <typename TView>
void TournamentsLeaderboardsScreenControllerBase<TView>::OnShow(bool playAnimation, UI::Callback onComplete) {
    if (_host != nullptr) _host->OnLeaderboardsOpened();
    // The screen's layout components follow this manager's orientation.
    if (auto* view = this->View()) view->SetWindowsManager(this->_manager);
    // Without a host or a valid tournament the screen still opens, but nothing is configured,
    // requested or subscribed. Clearing the settings makes the later IsSettingsValid checks fail
    // too, so no analytics are sent.
    if (!IsSettingsValid() || _host == nullptr) {
        _settings = {};
        UI::AbstractWindowController<TView>::OnShow(playAnimation, std::move(onComplete));
        return;
    }
    auto tournament = _settings.Tournament;
    tournament->Data.Progress().VisitedTournamentScreen = true;
    UI::AbstractWindowController<TView>::OnShow(playAnimation, std::move(onComplete));
    MarkLeaderboardsVisited();
    if (auto* view = this->View()) {
        auto* self = this;
        // Must be set before ConfigureView, which opens the first page at once and asks through
        // this callback whether row and prize animations may run.
        view->SetPromotionShowing([self] {
            return self->_manager != nullptr &&
                   dynamic_cast<TournamentsAvatarsPromotionPopup*>(self->_manager->GetTop()) != nullptr;
        });
        view->ConfigureView(tournament, *_host);
    }
    // Set before OpenAnalytics, which reports this value. With two boards the first tab opens,
    // hence the sum tab; a single board has no tab to name.
    _leaderboardsType =
        tournament->Leaderboards.size() == 1 ? A::PopupType::tr_screen : A::PopupType::tr_screen_sum_tab;
    OpenAnalytics();
    if (_settings.SendRequest) {
        std::weak_ptr<bool> alive = _alive;
        _host->RequestTournamentInfo([this, alive](bool success) {
            if (!alive.expired()) OnRequestDone(success);
        });
    }
    // The host's update either refreshes the open board or, when no current tournament remains,
    // reports a close and leaves. OnHide drops this subscription.
    _updated = _host->TournamentUpdated().Subscribe([this] {
        if (_host->CurrentTournament()) {
            if (auto* view = this->View()) view->UpdateLeaderboards();
            return;
        }
        ClickAnalytics(A::CloseAction::close);
        Back();
    });
}

// A failed request matters only while the screen is shown. If subscribed, the popup appears now
// and Close is stored, so the next OnSubscribe goes back. If not subscribed, even the popup waits
// for the next OnSubscribe.
template <typename TView>
void TournamentsLeaderboardsScreenControllerBase<TView>::OnRequestDone(bool success) {
    if (success || !this->IsShown()) return;
    if (this->IsSubscribed()) {
        _action = ActionAfterRequest::Close;
        if (_host != nullptr) _host->ShowUpdateFailPopUp();
    } else {
        _action = ActionAfterRequest::ShowFailPopUp;
    }
}

template <typename TView>
void TournamentsLeaderboardsScreenControllerBase<TView>::OnSubscribe() {
    auto* view = this->View();
    if (view != nullptr) {
        view->SubscribeButtons([this] { OnBackButton(); }, [this] { OnInfoButton(); },
                               [this](Engine::Rect rect) { OnPlayButton(rect); });
        _tabClicked = view->TabClicked.Subscribe([this](int index) { OnTabButton(index); });
        _tabOpened = view->TabOpened.Subscribe([this](int index) { OnTabOpened(index); });
    }
    // Escape takes the same path as the back button, so each variant's OnBackButtonLogic applies
    // to both.
    if (this->_manager != nullptr) this->_manager->SetOnEscape([this] { OnBackButton(); });
    // _action is changed before the delayed step runs, so each stored step is taken once. A late
    // failure needs two subscribes: the first turns ShowFailPopUp into Close and shows the popup,
    // the second finds Close and goes back.
    if (_action == ActionAfterRequest::Close) {
        _action = ActionAfterRequest::None;
        Later([this] { Back(); });
    } else if (_action == ActionAfterRequest::ShowFailPopUp) {
        _action = ActionAfterRequest::Close;
        Later([this] {
            if (_host != nullptr) _host->ShowUpdateFailPopUp();
        });
    }
    // The first page opens without raising TabOpened, so this call makes the offer for it; later
    // pages make theirs through OnTabOpened.
    TryShowTutorialOrPromotion();
}

template <typename TView>
void TournamentsLeaderboardsScreenControllerBase<TView>::MarkLeaderboardsVisited() {
    if (_settings.Tournament != nullptr) _settings.Tournament->SetVisitedLeaderboards(true);
}

template <typename TView>
void TournamentsLeaderboardsScreenControllerBase<TView>::TryShowTutorialOrPromotion() {
    if (!TryShowTutorial()) TryShowPromotionPopup();
}

template <typename TView>
void TournamentsLeaderboardsScreenControllerBase<TView>::OnTabOpened(int /*index*/) {
    TryShowTutorialOrPromotion();
}

// The condition is tested twice: now, to avoid scheduling for nothing, and again a frame later,
// when the open tab or the view may have changed. The second test also fills type and avatar;
// avatar is set whenever it returns true, which is what makes the dereference valid.
template <typename TView>
void TournamentsLeaderboardsScreenControllerBase<TView>::TryShowPromotionPopup() {
    if (!CanShowPromotionPopup()) return;
    Later([this] {
        auto* view = this->View();
        LeaderboardType type = LeaderboardType::None;
        std::optional<TournamentsAvatarInfo> avatar;
        if (_host == nullptr || view == nullptr || !view->CanShowPromotionPopup(&type, &avatar)) return;
        // When the popup closes the gifts fly onto the board's prize places.
        std::weak_ptr<bool> alive = _alive;
        _host->ShowPromotionPopup(type, *avatar, [this, alive] {
            // The popup can outlive this screen, so its close callback checks both that the
            // controller exists and that the screen is still shown.
            if (alive.expired() || !this->IsShown()) return;
            if (auto* shown = this->View()) shown->PlayFlyGiftAnimation();
        });
    });
}

template <typename TView>
bool TournamentsLeaderboardsScreenControllerBase<TView>::CanShowPromotionPopup() const {
    const auto* view = this->View();
    return _host != nullptr && view != nullptr && view->CanShowPromotionPopup();
}

template <typename TView>
void TournamentsLeaderboardsScreenControllerBase<TView>::OnUnsubscribe() {
    _tabClicked.Reset();
    _tabOpened.Reset();
}

// Clearing _action keeps a failure from this showing out of the next one. A request that ends
// after hiding is ignored by OnRequestDone.
template <typename TView>
void TournamentsLeaderboardsScreenControllerBase<TView>::OnHide(bool playAnimation, UI::Callback onComplete) {
    if (_host != nullptr) _host->OnLeaderboardsClosed();
    _updated.Reset();
    _action = ActionAfterRequest::None;
    UI::AbstractWindowController<TView>::OnHide(playAnimation, std::move(onComplete));
}

// Forgets any pending failure step, so it cannot close the screen during the finish. The view
// calls the completion once its list rests; without a view it runs at once, so the caller is not
// left waiting.
template <typename TView>
void TournamentsLeaderboardsScreenControllerBase<TView>::ProceedTournamentFinished(std::function<void()> completion) {
    _action = ActionAfterRequest::None;
    if (auto* view = this->View()) {
        view->FinishTournament(std::move(completion));
    } else if (completion) {
        completion();
    }
}

// Returns true as soon as the tutorial is scheduled, not when it is visible. That is enough for
// TryShowTutorialOrPromotion to hold the promotion back, so the two do not open together.
template <typename TView>
bool TournamentsLeaderboardsScreenControllerBase<TView>::TryShowTutorial() {
    if (_host == nullptr || !IsSettingsValid() || _host->IsTutorialPopUpShown()) return false;
    Later([this] {
        if (_host != nullptr) _host->ShowTutorialPopUp();
    });
    return true;
}

template <typename TView>
void TournamentsLeaderboardsScreenControllerBase<TView>::OnInfoButton() {
    ClickAnalytics(A::CloseAction::info);
    SoundClick();
    if (_host != nullptr) _host->ShowTutorialPopUp();
}

template <typename TView>
void TournamentsLeaderboardsScreenControllerBase<TView>::OnBackButton() {
    SoundClick();
    OnBackButtonLogic();
}

// Called for taps that really changed the tab, not for swipes. The type is updated first so that
// the open event, and later click events, name the new tab.
template <typename TView>
void TournamentsLeaderboardsScreenControllerBase<TView>::OnTabButton(int index) {
    _leaderboardsType = index == 0 ? A::PopupType::tr_screen_sum_tab : A::PopupType::tr_screen_best_tab;
    OpenAnalytics();
    SoundClick();
}

template <typename TView>
void TournamentsLeaderboardsScreenControllerBase<TView>::SoundClick() {
    if (_host != nullptr) _host->SoundClick();
}

template <typename TView>
void TournamentsLeaderboardsScreenControllerBase<TView>::ClickAnalytics(A::CloseAction action) {
    if (IsSettingsValid()) A::TournamentScreenAction(_settings.Tournament->Name, _leaderboardsType, action);
}

template <typename TView>
void TournamentsLeaderboardsScreenControllerBase<TView>::OpenAnalytics() {
    if (IsSettingsValid())
        A::TournamentScreen(_settings.Tournament->Name, _leaderboardsType, _settings.Placement.value_or(""), -1);
}

template <typename TView>
void TournamentsLeaderboardsScreenControllerBase<TView>::Back(std::shared_ptr<UI::IWindowTransition> transition) {
    if (this->_manager != nullptr) this->_manager->Back(std::move(transition));
}

// The member definitions live in this source file, so each view type needs its instantiation here.
// A controller over another view type would fail to link without its own line.
template class TournamentsLeaderboardsScreenControllerBase<TournamentsLeaderboardsScreenView>;
template class TournamentsLeaderboardsScreenControllerBase<TournamentsLeaderboardsModalScreenView>;

void TournamentsLeaderboardsScreenController::OnBackButtonLogic() {
    ClickAnalytics(A::CloseAction::back);
    Back();
}

void TournamentsLeaderboardsScreenController::OnPlayButton(Engine::Rect buttonRect) {
    ClickAnalytics(A::CloseAction::play);
    SoundClick();
    if (_host != nullptr) _host->PlayLevelRequested(buttonRect);
}

// The modal variant reports done instead of back and passes its own closing transition: a modal
// one on tablets, a 0.4 downward-to-upward named swipe elsewhere.
void TournamentsLeaderboardsModalScreenController::OnBackButtonLogic() {
    ClickAnalytics(A::CloseAction::done);
    std::shared_ptr<UI::IWindowTransition> transition;
    if (Core::ScreenUtils::IsTablet()) {
        transition = std::make_shared<UI::ModalWindowTransition>(UI::QuillTransitionType::Back, UI::ModalOpenType::New);
    } else {
        transition = std::make_shared<UI::WindowSwipeTransitionBack>(UI::QSwipeAnimationType::DownUp, 0.4f);
    }
    Back(std::move(transition));
}

}  // namespace Quillfern::Tournaments
