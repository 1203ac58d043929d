#pragma once
// CommonEventStartConditions: the AND group of an event's start conditions.
// Started, it watches every condition and raises Reached once, when all of
// them hold (inside Start when they already do; at once for an empty
// group). TryGetStartDate gives the earliest start date its conditions
// offer.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/events/core/start_conditions/i_event_start_condition.h"

namespace Quillfern::Events::Core {

using EventStartConditionList = std::vector<std::shared_ptr<IEventStartCondition>>;

class CommonEventStartConditions {
public:
    // A missing list is an empty group.
    explicit CommonEventStartConditions(std::optional<EventStartConditionList> conditions, std::uint32_t eventType = 0,
                                        std::uint32_t eventId = 0);
    ~CommonEventStartConditions();
    CommonEventStartConditions(const CommonEventStartConditions&) = delete;
    CommonEventStartConditions& operator=(const CommonEventStartConditions&) = delete;

    // Does nothing when already started.
    void Start();
    // A started group that is not reached stops watching; it stays started.
    void Abort();
    // A group that is not reached aborts, takes the new conditions and
    // starts again; a reached group keeps its conditions.
    void Restart(std::optional<EventStartConditionList> conditions);
    // Not started or empty: false with the earliest date-time.
    bool TryGetStartDate(Engine::DateTime& date) const;

    [[nodiscard]] bool IsStarted() const { return _isStarted; }
    [[nodiscard]] bool IsReached() const { return _isReached; }
    Quillfern::Core::Event<>& Reached() { return _reached; }
    [[nodiscard]] const EventStartConditionList& Conditions() const { return _conditions; }
    [[nodiscard]] const std::string& EventTypeText() const { return _eventType; }
    [[nodiscard]] const std::string& EventIdText() const { return _eventId; }

private:
    void OnOneReached();
    void Unsubscribe();

    EventStartConditionList _conditions;
    bool _isEmpty = true;
    bool _isStarted = false;
    bool _isReached = false;
    std::string _eventType;
    std::string _eventId;
    Quillfern::Core::Event<> _reached;
    std::vector<Quillfern::Core::Subscription> _subscriptions;
};

}  // namespace Quillfern::Events::Core
