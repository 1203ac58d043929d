/*
 * Connects a banner on the start screen to one preparation event and passes its life cycle and
 * taps on to that event and to a strategy object. Configure comes first: it stores the event id,
 * finds the controller, creates the strategy and prepares the child parts. Later calls look the
 * event up again by id and skip the event's work when it is gone. Show and Hide leave the
 * animation to the holder, while subscribing and unsubscribing add and remove a single click
 * listener tracked by _clickToken.
 */
#include "sdk/events/types/preparation/ui/banner/event_preparation_banner.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/template_parts.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/events/types/preparation/analytics/event_preparation_analytics.h"
#include "sdk/events/types/preparation/controller/event_preparation_controller.h"
#include "sdk/events/types/preparation/records/preparation_constants.h"
#include "sdk/events/ui/banner/i_banner_holder.h"
#include "sdk/events/ui/common/common_events_localized_rich_text.h"
#include "sdk/events/ui/common/common_events_themed_lists.h"
#include "sdk/events/ui/common/common_ui_timer.h"

namespace Quillfern::Event::Preparation {

// Looked up on each call and not cached. The result is null without a controller, so callers check
// it.
PreparationEvent* EventPreparationBanner::Event() const {
    return Controller ? Controller->Processor.GetEvent(EventId()) : nullptr;
}

Events::Core::CommonUiTimer* EventPreparationBanner::Timer() const {
    return Engine::FindPart<Events::Core::CommonUiTimer>(*this, "Timer");
}

Engine::GameObject* EventPreparationBanner::PlayButton() const {
    return Engine::FindPartObject(*this, "PlayButton");
}

void EventPreparationBanner::Configure(Events::Core::IBannerHolder* holder, std::uint32_t eventId) {
    // A controller set beforehand is kept; the shared instance is only the fallback.
    if (Controller == nullptr) Controller = EventPreparationController::Instance();
    // Must precede the first Event() call, which searches by this id.
    SetEventId(eventId);
    if (auto* event = Event()) {
        auto& analytics = event->BannerAnalytics();
        analytics.SetBannerState(event->Packages().IdResourcesAndLevelsLoaded() ? "ready" : "loading");
        analytics.SetBannerType(BannerType());
    }
    // The countdown's parts.
    if (auto* timer = Timer()) {
        // The part named "Timer" must have a RectTransform, because static_cast does not check it.
        // The label below uses dynamic_cast and gets null if its transform is of another type.
        if (auto* root = Engine::FindPartObject(*this, "Timer"))
            timer->_root = Engine::Handle<Engine::UI::RectTransform>(
                static_cast<Engine::UI::RectTransform&>(root->GetTransform()));
        if (auto* label = Engine::FindPartObject(*this, "TimerText")) {
            timer->_text.Text = label->GetComponent<Engine::UI::Text>();
            timer->_textRt = dynamic_cast<Engine::UI::RectTransform*>(&label->GetTransform());
        }
    }
    if (Controller != nullptr) {
        // Configuring again replaces the earlier strategy. Without a controller there is none,
        // which is why the other methods test _strategy before using it.
        _strategy = std::make_unique<EventPreparationBannerStrategyDefault>(*this, eventId, *Controller);
        _strategy->Initialize(eventId);
    }
    const auto type = Constants::Common::TypeId;
    // Inactive children are included so that parts shown later already have this event's theme.
    // Each list is enabled only after it has its type and id.
    for (const auto& colors : GetGameObject().GetComponentsInChildren<Events::Core::CommonEventsThemedColorList>(
             Engine::IncludeInactive::Yes)) {
        colors->Initialize(type, eventId);
        colors->SetEnabled(true);
    }
    for (const auto& text : GetGameObject().GetComponentsInChildren<Events::Core::CommonEventsLocalizedRichText>(
             Engine::IncludeInactive::Yes)) {
        text->Initialize(type, eventId);
    }
    // Runs last, when the id, strategy and child parts are already in place.
    EventBannerBase::Configure(holder, eventId);
}

void EventPreparationBanner::OnFocusChanged(bool isFocus) {
    EventBannerBase::OnFocusChanged(isFocus);
    if (auto* event = Event()) event->BannerAnalytics().OnFocusChanged(isFocus);
}

void EventPreparationBanner::Show(std::function<void()> done) {
    auto* event = Event();
    if (event == nullptr || Holder() == nullptr) return;
    // Read before OnShowBanner, so it tells whether the banner had been shown before this call. On
    // a first show it is false and the holder is asked to animate.
    const bool wasShown = event->EventData().IsBannerShown();
    event->OnShowBanner();
    if (_strategy) _strategy->OnStateChanged(event->State());
    Holder()->DoAnimationShow(!wasShown, std::move(done));
}

void EventPreparationBanner::Hide(std::function<void()> done) {
    auto* event = Event();
    if (event != nullptr) event->OnHideBanner();
    auto* timer = Timer();
    if (timer != nullptr) timer->StopTimer(false);
    // May run after the animation, when the timer could already be destroyed. It therefore holds a
    // handle, which then gives null, and not the raw pointer.
    const auto finish = [timer = timer ? Engine::Handle<Events::Core::CommonUiTimer>(*timer)
                                       : Engine::Handle<Events::Core::CommonUiTimer>(),
                         done = std::move(done)] {
        if (auto t = timer.Get()) t->StopTimer(true);
        if (done) done();
    };
    // Here, and without a holder, finish runs at once, so done is called before Hide returns.
    if (event != nullptr && event->IsAutoFinishedByTime()) {
        finish();
        return;
    }
    if (Holder() == nullptr) {
        finish();
        return;
    }
    Holder()->DoAnimationHide(finish);
}

void EventPreparationBanner::OnClick() {
    auto* event = Event();
    if (event == nullptr) return;
    event->Onboarding().BannerClick();
    if (Controller != nullptr) Controller->SoundsController.PlayClickSound(event->EventId());
    EventPreparationAnalytics::OnBannerClick(*event, BannerType());
    if (_strategy) _strategy->OnClick();
}

// Drops any earlier listener first, so subscribing twice does not make one tap count twice.
void EventPreparationBanner::OnSubscribe() {
    StopListening();
    if (auto* button = Engine::FindPart<Engine::UI::Button>(*this, "Button")) {
        // The listener keeps a handle instead of this, so a click that arrives after the banner is
        // gone does nothing.
        Engine::Handle<EventPreparationBanner> self(*this);
        _clickToken = button->onClick.Add([self] {
            if (auto banner = self.Get()) banner->OnClick();
        });
    }
    if (_strategy) _strategy->OnSubscribe();
}

void EventPreparationBanner::StopListening() {
    // Token 0 means no listener, which makes repeated calls harmless.
    if (_clickToken == 0) return;
    if (auto* button = Engine::FindPart<Engine::UI::Button>(*this, "Button")) button->onClick.Remove(_clickToken);
    _clickToken = 0;
}

void EventPreparationBanner::OnUnsubscribe() {
    StopListening();
    if (_strategy) _strategy->OnUnsubscribe();
}

// Removes the listener here as well, in case the banner is destroyed while still subscribed.
void EventPreparationBanner::OnDestroy() {
    StopListening();
    if (_strategy) _strategy->OnDestroy();
}

}  // namespace Quillfern::Event::Preparation
