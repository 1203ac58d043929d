#pragma once
// EventBannerBase: the scene component every event type's banner view
// derives from. The banner host makes a copy of the type's banner template
// inside a carousel slot (IBannerHolder), configures it with the slot and the
// event id, and drives its show, hide and subscription:
//
//   banner->Configure(holder, eventId);   // follows the slot's focus
//   banner->Show([&] { banner->Subscribe(); });
//
// Subscribe and Unsubscribe change the state only once each way and call the
// derived OnSubscribe / OnUnsubscribe then. Without a holder Show and Hide
// do nothing (the completion is not called). Main thread only.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/behaviour.h"
#include "sdk/core/subscription.h"

namespace Quillfern::Events::Core {

class IBannerHolder;

class EventBannerBase : public Engine::Behaviour {
public:
    EventBannerBase() = default;
    // A copy (of a template) keeps no holder, id or subscription.
    EventBannerBase(const EventBannerBase& other) : Engine::Behaviour(other) {}
    EventBannerBase& operator=(const EventBannerBase&) = delete;

    // The event type's own banner kind.
    [[nodiscard]] virtual std::string BannerType() const = 0;
    [[nodiscard]] virtual IBannerHolder* Holder() const { return _holder; }
    virtual void SetHolder(IBannerHolder* holder) { _holder = holder; }
    [[nodiscard]] virtual std::uint32_t EventId() const { return _eventId; }
    virtual void SetEventId(std::uint32_t eventId) { _eventId = eventId; }
    [[nodiscard]] virtual bool IsSubscribed() const { return _isSubscribed; }
    virtual void SetIsSubscribed(bool value) { _isSubscribed = value; }

    // Keeps the holder and the id, follows the holder's focus and hands the
    // holder's current focus to OnFocusChanged at once.
    virtual void Configure(IBannerHolder* holder, std::uint32_t eventId);
    // Nothing in the base.
    virtual void OnFocusChanged(bool /*isFocus*/) {}
    // The holder's show, always as a first show.
    virtual void Show(std::function<void()> done);
    virtual void Hide(std::function<void()> done);
    virtual void Subscribe();
    virtual void Unsubscribe();

protected:
    virtual void OnSubscribe() = 0;
    virtual void OnUnsubscribe() = 0;

private:
    IBannerHolder* _holder = nullptr;
    std::uint32_t _eventId = 0;
    bool _isSubscribed = false;
    Quillfern::Core::Subscription _focusToken;
};

}  // namespace Quillfern::Events::Core
