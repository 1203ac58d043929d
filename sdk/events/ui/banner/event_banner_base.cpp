/*
 * Links a banner view with its slot: focus changes travel from the slot to the banner through a
 * held subscription, and show and hide requests travel back to the slot.
 */
#include "sdk/events/ui/banner/event_banner_base.h"

#include <utility>

#include "engine/core/handle.h"
#include "sdk/events/ui/banner/i_banner_holder.h"

namespace Quillfern::Events::Core {

void EventBannerBase::Configure(IBannerHolder* holder, std::uint32_t eventId) {
    SetHolder(holder);
    SetEventId(eventId);
    // Comes before the null check, so configuring with null also lets go of the old slot's focus.
    _focusToken.Reset();
    if (!holder) return;
    Engine::Handle<EventBannerBase> self(*this);
    _focusToken = holder->OnFocusChanged().Subscribe([self](bool isFocus) {
        if (auto banner = self.Get()) banner->OnFocusChanged(isFocus);
    });
    OnFocusChanged(holder->IsFocus());
}

void EventBannerBase::Show(std::function<void()> done) {
    if (auto* holder = Holder()) holder->DoAnimationShow(true, std::move(done));
}

void EventBannerBase::Hide(std::function<void()> done) {
    if (auto* holder = Holder()) holder->DoAnimationHide(std::move(done));
}

void EventBannerBase::Subscribe() {
    if (IsSubscribed()) return;
    // Set before the hook, so a Subscribe made inside OnSubscribe returns at once.
    SetIsSubscribed(true);
    OnSubscribe();
}

void EventBannerBase::Unsubscribe() {
    if (!IsSubscribed()) return;
    SetIsSubscribed(false);
    OnUnsubscribe();
}

}  // namespace Quillfern::Events::Core
