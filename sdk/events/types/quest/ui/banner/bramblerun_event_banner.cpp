/*
 * Keeps one banner in step with its quest event. Configure finds the event and builds the first
 * view; after Show, signals from the wait and the event's state run SetState again, which makes a
 * new view only when the wanted kind differs. The event is held weakly, so each step locks it
 * first and copes with its absence. The click listener follows the base's subscribe hooks,
 * separately from the event subscriptions.
 */
#include "sdk/events/types/quest/ui/banner/bramblerun_event_banner.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/template_parts.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"
#include "sdk/events/types/quest/analytics/bramblerun_analytics.h"
#include "sdk/events/types/quest/controller/bramblerun_controller.h"
#include "sdk/events/types/quest/controller/bramblerun_event.h"
#include "sdk/events/types/quest/ui/banner/bramblerun_event_banner_states.h"
#include "sdk/events/ui/banner/i_banner_holder.h"

namespace Quillfern::Events::Bramblerun {

namespace {

// With anchors at the parent's corners, a zero size delta means exactly the parent's size: under a
// 300 by 80 parent the rect is 300 by 80.
void StretchOverParent(Engine::UI::RectTransform& rect) {
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetAnchoredPosition({0, 0});
    rect.SetSizeDelta({0, 0});
}

}  // namespace

void BramblerunEventBanner::Configure(Core::IBannerHolder* holder, std::uint32_t eventId) {
    // A copy of the package's template, which waits inactive.
    GetGameObject().SetActive(true);
    if (auto* rect = dynamic_cast<Engine::UI::RectTransform*>(&GetGameObject().GetTransform()))
        StretchOverParent(*rect);
    EventBannerBase::Configure(holder, eventId);
    // A controller set beforehand is kept. Without a controller or event, SetState returns at once
    // and no view is made.
    if (Controller == nullptr) Controller = BramblerunController::Instance();
    _event = Controller != nullptr ? Controller->Processor.GetEvent(eventId) : nullptr;
    SetState();
}

void BramblerunEventBanner::SetState() {
    const auto event = Ev();
    if (event == nullptr || event->IsTerminated()) return;
    const auto state = event->GeneralState();
    auto* button = Engine::FindPart<Engine::UI::Button>(*this, "Button");
    // Set before the early return below, because the state can change while the view stays: going
    // from active to finished outside a wait keeps the active view but must turn the button off.
    if (button != nullptr) button->SetInteractable(state == BramblerunGeneralState::Active);
    // The wait counts only for an active event: active and waiting gives the pause view, while
    // active without a wait, or any other state, gives the active view.
    const bool wantActive = !(state == BramblerunGeneralState::Active && event->NextTryTimer().IsInNextTryTimeout());
    // The null check matters on the first call, when the flag's initial false would otherwise pass
    // for a pause view already in place.
    if (_currentState != nullptr && _isCurrentStateActive == wantActive) return;
    if (_currentState != nullptr) {
        _currentState->GetGameObject().SetActive(false);
        Engine::Destroy(_currentState->GetGameObject());
        _currentState.reset();
    }
    auto* parent = Engine::FindPartObject(*this, "StateParent");
    auto* source = Engine::FindPartObject(*this, wantActive ? "StateActive" : "StatePause");
    // The old view is already gone here, so a missing part leaves none, and the next SetState
    // tries again.
    if (parent == nullptr || source == nullptr) return;
    auto made = Engine::Instantiate(*source, &parent->GetTransform());
    made->SetActive(true);
    if (auto* rect = dynamic_cast<Engine::UI::RectTransform*>(&made->GetTransform())) StretchOverParent(*rect);
    _currentState = made->GetComponent<BramblerunEventBannerStateBase>();
    if (_currentState == nullptr) return;
    _currentState->Configure(*event, Controller);
    // The graphic belongs to the view, so each swap must point the button at the new one.
    if (button != nullptr) button->targetGraphic = _currentState->ButtonTargetGraphic();
    _isCurrentStateActive = wantActive;
    if (_isShown) event->OnBannerShown();
}

void BramblerunEventBanner::OnFocusChanged(bool isFocus) {
    EventBannerBase::OnFocusChanged(isFocus);
}

void BramblerunEventBanner::Show(std::function<void()> done) {
    const auto event = Ev();
    if (event == nullptr || Holder() == nullptr) return;
    const auto* meta = event->MetaData();
    // An event without metadata counts as never shown.
    const bool firstShow = meta == nullptr || !meta->HasFlag(BramblerunEventFlags::BannerShown);
    Holder()->DoAnimationShow(firstShow, std::move(done));
    SubscribeInternal();
    event->OnBannerShown();
    _isShown = true;
}

void BramblerunEventBanner::Hide(std::function<void()> done) {
    // Cleared first, so a view swapped in during the hide animation is not reported as shown.
    _isShown = false;
    const auto event = Ev();
    if (event == nullptr || event->IsTerminated() || Holder() == nullptr) {
        UnsubscribeInternal();
        if (done) done();
        return;
    }
    // The animation does not keep the event alive; if the event is gone by the end, only the
    // caller's callback runs.
    std::weak_ptr<BramblerunEvent> weak = event;
    Holder()->DoAnimationHide([weak, done = std::move(done)] {
        if (auto ev = weak.lock()) ev->OnBannerHide();
        if (done) done();
    });
}

void BramblerunEventBanner::SubscribeInternal() {
    // An animated hide keeps the subscriptions, so without this check showing again would add a
    // second set.
    if (_isInternalSubscribed) return;
    const auto event = Ev();
    if (event == nullptr) return;
    _isInternalSubscribed = true;
    Engine::Handle<BramblerunEventBanner> self(*this);
    const auto reevaluate = [self] {
        if (auto banner = self.Get()) banner->SetState();
    };
    _internal.push_back(event->NextTryTimer().Started().Subscribe(reevaluate));
    _internal.push_back(event->NextTryTimer().Finished().Subscribe(reevaluate));
    _internal.push_back(event->EventStateChanged().Subscribe(reevaluate));
}

void BramblerunEventBanner::UnsubscribeInternal() {
    _internal.clear();
    // Must be reset together with the list, or the next Show would not subscribe again.
    _isInternalSubscribed = false;
}

void BramblerunEventBanner::OnClick() {
    const auto event = Ev();
    if (event == nullptr || event->GeneralState() != BramblerunGeneralState::Active) return;
    if (Controller != nullptr) {
        Controller->Sounds.SoundClick();
        if (event->NextTryTimer().IsInNextTryTimeout()) {
            Controller->Ui.OpenPausePopup(event, SubControllerUi::PlacementBanner, nullptr, nullptr, true);
        } else {
            Controller->Ui.TryOpenEventScreenFromBanner(event);
        }
    }
    // Reported whether or not a controller was there to open anything.
    if (const auto* meta = event->MetaData()) BramblerunAnalytics::OnBannerClick(*meta, BannerType());
}

void BramblerunEventBanner::OnSubscribe() {
    // Drops an earlier listener first, so that a repeated subscribe does not handle one tap twice.
    StopListeningClick();
    if (auto* button = Engine::FindPart<Engine::UI::Button>(*this, "Button")) {
        Engine::Handle<BramblerunEventBanner> self(*this);
        _clickToken = button->onClick.Add([self] {
            if (auto banner = self.Get()) banner->OnClick();
        });
    }
}

void BramblerunEventBanner::StopListeningClick() {
    // Zero stands for no listener.
    if (_clickToken == 0) return;
    if (auto* button = Engine::FindPart<Engine::UI::Button>(*this, "Button")) button->onClick.Remove(_clickToken);
    _clickToken = 0;
}

void BramblerunEventBanner::OnUnsubscribe() {
    StopListeningClick();
}

void BramblerunEventBanner::OnDestroy() {
    StopListeningClick();
    UnsubscribeInternal();
}

}  // namespace Quillfern::Events::Bramblerun
