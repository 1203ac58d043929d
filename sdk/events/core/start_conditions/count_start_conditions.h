#pragma once
// The start conditions that wait for the game or the app: Levels (completed
// ordinary games), Sessions (the session number, checked at each session
// start), Tutorial (completed), and ImpossibleToLaunch (never). Each reaches
// inside Start when it already holds, else subscribes to its notice. A
// missing collaborator means the condition never reaches.

#include <cstdint>

#include "sdk/core/subscription.h"
#include "sdk/events/core/event/i_events_adapters.h"
#include "sdk/events/core/start_conditions/event_start_condition_base.h"

namespace Quillfern::Native {
class IQuillAppInfo;
}

namespace Quillfern::Events::Core {

class EventStartConditionLevels final : public EventStartConditionBase {
public:
    EventStartConditionLevels(std::uint32_t count, IEventsAdapterLevels* levels, std::uint32_t eventType = 0,
                              std::uint32_t eventId = 0)
        : EventStartConditionBase(eventType, eventId), _count(count), _levels(levels) {}

private:
    void OnStart() override;
    void OnAbort() override { _subscription.Reset(); }
    void OnReachedCustomLogic() override { _subscription.Reset(); }

    std::uint32_t _count;
    IEventsAdapterLevels* _levels;
    Quillfern::Core::Subscription _subscription;
};

class EventStartConditionSessions final : public EventStartConditionBase {
public:
    EventStartConditionSessions(std::uint32_t count, Native::IQuillAppInfo* appController, std::uint32_t eventType = 0,
                                std::uint32_t eventId = 0)
        : EventStartConditionBase(eventType, eventId), _count(count), _appController(appController) {}

private:
    void OnStart() override;
    void OnAbort() override { _subscription.Reset(); }
    void OnReachedCustomLogic() override { _subscription.Reset(); }
    [[nodiscard]] bool Holds() const;

    std::uint32_t _count;
    Native::IQuillAppInfo* _appController;
    Quillfern::Core::Subscription _subscription;
};

class EventStartConditionTutorial final : public EventStartConditionBase {
public:
    explicit EventStartConditionTutorial(IEventsAdapterTutorial* tutorial, std::uint32_t eventType = 0,
                                         std::uint32_t eventId = 0)
        : EventStartConditionBase(eventType, eventId), _tutorial(tutorial) {}

private:
    void OnStart() override;
    void OnAbort() override { _subscription.Reset(); }
    void OnReachedCustomLogic() override { _subscription.Reset(); }

    IEventsAdapterTutorial* _tutorial;
    Quillfern::Core::Subscription _subscription;
};

class EventStartConditionImpossibleToLaunch final : public EventStartConditionBase {
public:
    explicit EventStartConditionImpossibleToLaunch(std::uint32_t eventType = 0, std::uint32_t eventId = 0)
        : EventStartConditionBase(eventType, eventId) {}

private:
    void OnStart() override {}
    void OnAbort() override {}
    void OnReachedCustomLogic() override {}
};

}  // namespace Quillfern::Events::Core
