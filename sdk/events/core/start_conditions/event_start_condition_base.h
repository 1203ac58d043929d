#pragma once
// EventStartConditionBase: the life cycle every condition kind shares. The
// kinds watch in OnStart, release what they took in OnAbort and
// OnReachedCustomLogic, and call OnReached when they hold.

#include "sdk/events/core/start_conditions/i_event_start_condition.h"

namespace Quillfern::Events::Core {

class EventStartConditionBase : public IEventStartCondition {
public:
    [[nodiscard]] bool IsStarted() const final { return _isStarted; }
    [[nodiscard]] bool IsReached() const final { return _isReached; }
    Quillfern::Core::Event<>& Reached() final { return _reached; }
    // Does nothing when already started.
    void Start() final;
    // Only a started condition that is not reached stops watching; it stays
    // started.
    void Abort() final;
    bool TryGetStartDate(Engine::DateTime& date) const override {
        date = Engine::DateTime();
        return false;
    }

    [[nodiscard]] std::uint32_t EventType() const { return _eventType; }
    [[nodiscard]] std::uint32_t EventId() const { return _eventId; }

protected:
    EventStartConditionBase(std::uint32_t eventType, std::uint32_t eventId)
        : _eventType(eventType), _eventId(eventId) {}

    virtual void OnStart() = 0;
    virtual void OnAbort() = 0;
    virtual void OnReachedCustomLogic() = 0;
    // Marks the condition reached, releases what it watched and raises
    // Reached; a second call does nothing.
    void OnReached();

private:
    bool _isStarted = false;
    bool _isReached = false;
    std::uint32_t _eventType;
    std::uint32_t _eventId;
    Quillfern::Core::Event<> _reached;
};

}  // namespace Quillfern::Events::Core
