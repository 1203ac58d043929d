/*
 * Decides whether the tournaments banner is hidden, active or a finished stub, and creates or
 * drops the view to match. Host events, subscribing and the permission all lead to
 * UpdateBannerState, which picks a state; ApplyState then carries it out on the view and the host.
 * A view belongs to one tournament id and is replaced when the id changes. The controller must be
 * set before initialising, since everything after that depends on it.
 */
#include "sdk/tournaments/ui/banner/tournaments_banner.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "sdk/core/extensions/component_ext.h"
#include "sdk/tournaments/model/tournament_event.h"
#include "sdk/tournaments/ui/banner/i_tournaments_banner_host.h"

namespace Quillfern::Tournaments {

using UI::BannerState;

void TournamentsBanner::SetIsBannerAllowed(bool allowed) {
    _isBannerAllowed = allowed;
    Refresh();
}

void TournamentsBanner::Refresh() {
    UpdateBannerState();
    UpdateBadge();
    UpdateDescription();
}

void TournamentsBanner::OnInitialize() {
    if (_controller == nullptr || _isInitialized) return;
    _isInitialized = true;
    // Kept from initialising until OnDestroy, unlike `_updated`, so a user change drops the view
    // even while the banner is unsubscribed.
    _userChanged = _controller->UserChanged().Subscribe([this] { DestroyView(); });
}

void TournamentsBanner::OnSubscribe() {
    if (!_isInitialized) return;
    _updated = _controller->TournamentUpdated().Subscribe([this] { Refresh(); });
    if (_bannerView != nullptr) _bannerView->Subscribe([this] { OnBannerClick(); });
    // Catches up with whatever changed while no update events were received.
    Refresh();
}

void TournamentsBanner::OnUnsubscribe() {
    if (!_isInitialized) return;
    // The view stays as it is; only taps and update events stop.
    if (_bannerView != nullptr) _bannerView->Unsubscribe();
    _updated.Reset();
}

void TournamentsBanner::FocusChanged(bool isFocus) {
    if (_controller != nullptr) _controller->OnBannerFocusChanged(isFocus);
}

void TournamentsBanner::OnFocused() {
    _focusCheck = Extensions::ComponentExt::DelayFrames(
        *this, [this] { UpdateBannerState(); }, 1);
}

void TournamentsBanner::OnBecomeVisible() {
    // The stub has no countdown to resume, and neither has a view that is switched off.
    if (State() == BannerState::Active && _bannerView != nullptr && _bannerView->GetGameObject().ActiveInHierarchy())
        _bannerView->StartTimer();
}

void TournamentsBanner::OnDestroy() {
    _updated.Reset();
    _userChanged.Reset();
    if (_bannerView != nullptr) _bannerView->StopTimer();
}

// The first match wins: no tournament hides with an animation, a finished one already shown gives
// the stub, and an active one that is not silent gives the full banner. Everything else, such as
// pending, silent or not allowed, hides at once and destroys the view.
void TournamentsBanner::UpdateBannerState() {
    if (_isInitialized && _controller != nullptr && _controller->IsEnabled() && _isBannerAllowed) {
        auto tournament = _controller->CurrentTournament();
        if (!tournament) {
            // Hidden with the animation; the view and the tournament's
            // resources go once it has played.
            Engine::Handle<TournamentsBannerView> view;
            // Ties the callback to this very view: if it has been replaced before the hide ends,
            // the newer view and the resources are left alone.
            if (_bannerView != nullptr) view = Engine::Handle<TournamentsBannerView>(*_bannerView);
            const bool hadView = _bannerView != nullptr;
            const Engine::Handle<TournamentsBanner> self(*this);
            SetBannerState(BannerState::Hidden, hadView, [self, view, hadView] {
                auto banner = self.Get();
                if (!banner || !hadView || !view.IsAlive()) return;
                banner->DestroyView();
                if (banner->_controller != nullptr) banner->_controller->UnloadResources();
            });
            return;
        }
        if (tournament->State == TournamentState::Finished && tournament->Data.IsBannerShown()) {
            SetBannerState(BannerState::ActiveStub, false, nullptr);
            return;
        }
        if (tournament->State == TournamentState::Active && !tournament->Silent) {
            // Only the first showing animates; ApplyState then marks the tournament as shown.
            SetBannerState(BannerState::Active, !tournament->Data.IsBannerShown(), nullptr);
            return;
        }
    }
    SetBannerState(BannerState::Hidden, false, nullptr);
    DestroyView();
}

void TournamentsBanner::OnStateUpdated() {
    ApplyState();
    if (StateChanged) StateChanged();
}

void TournamentsBanner::ApplyState() {
    const auto state = State();
    if (state == BannerState::Hidden) {
        if (_controller != nullptr) _controller->IsBannerActive(false);
        if (_bannerView != nullptr) _bannerView->StopTimer();
        return;
    }
    if (state != BannerState::Active && state != BannerState::ActiveStub) return;
    // On failure the state may already have been set to Hidden from inside this call, and there
    // may be no view, so nothing below may run.
    if (!ValidateBannerView()) return;
    _controller->IsBannerActive(true);
    _bannerView->GetGameObject().SetActive(true);
    UpdateBadge();
    UpdateDescription();
    if (state == BannerState::Active) {
        _bannerView->StartTimer();
        _bannerView->EnableActiveState(true);
        // Marks the tournament as shown, which skips the animation next time and allows the stub
        // once it has finished.
        if (auto tournament = _controller->CurrentTournament()) tournament->OnBannerShown();
    } else {
        _bannerView->ResetTimer();
        _bannerView->EnableActiveState(false);
    }
}

bool TournamentsBanner::ValidateBannerView() {
    const bool subscribed = IsSubscribed();
    auto tournament = _controller != nullptr ? _controller->CurrentTournament() : nullptr;
    if (!tournament) return false;
    // A view made for "t-1" is not reused for "t-2".
    if (_bannerView != nullptr && _bannerView->EventId != tournament->Id) DestroyView();
    if (_bannerView != nullptr) return true;
    auto bannerTemplate = _controller->GetBannerTemplate();
    if (!bannerTemplate) {
        SetBannerState(BannerState::Hidden, false, nullptr);
        return false;
    }
    _viewObject = Engine::Instantiate(*bannerTemplate, &GetTransform());
    auto view = _viewObject->GetComponent<TournamentsBannerView>();
    if (!view) {
        // A template without the view component cannot show a banner.
        Engine::Destroy(*_viewObject);
        _viewObject.reset();
        SetBannerState(BannerState::Hidden, false, nullptr);
        return false;
    }
    if (auto* rect = dynamic_cast<Engine::UI::RectTransform*>(&_viewObject->GetTransform())) {
        rect->SetPivot({0.5f, 0.5f});
        // Stretches the view over the whole slot: with anchors at opposite corners and no extra
        // size, a 343 x 120 slot gives a 343 x 120 view.
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
        rect->SetAnchoredPosition({0, 0});
    }
    _bannerView = view.get();
    _bannerView->EventId = tournament->Id;
    _bannerView->Initialize(*_controller);
    _viewObject->SetActive(false);
    // OnSubscribe can attach the click handler only to a view that exists by then, so one created
    // later gets it here.
    if (subscribed) _bannerView->Subscribe([this] { OnBannerClick(); });
    return true;
}

// Can be called repeatedly: without a view it only reports the lost focus to the controller.
void TournamentsBanner::DestroyView() {
    if (_bannerView != nullptr) {
        _bannerView->Unsubscribe();
        _bannerView->StopTimer();
        _bannerView->GetGameObject().SetActive(false);
        _bannerView = nullptr;
    }
    if (_viewObject) {
        Engine::Destroy(*_viewObject);
        _viewObject.reset();
    }
    if (_controller != nullptr) _controller->OnBannerFocusChanged(false);
}

void TournamentsBanner::OnBannerClick() {
    if (_controller == nullptr) return;
    _controller->SoundClick();
    _controller->OnBannerClicked();
}

void TournamentsBanner::UpdateBadge() {
    // Without a view there is nothing to update; ApplyState calls this again once it has one.
    if (_bannerView != nullptr) _bannerView->UpdateBadge();
}

void TournamentsBanner::UpdateDescription() {
    if (_bannerView != nullptr) _bannerView->UpdateDescription();
}

}  // namespace Quillfern::Tournaments
