#pragma once
// How a preparation event's levels are played: the play request built for
// the play button and what each level report does to the event's progress.
// EventLevels plays the event's own levels, AnyLevel counts games of any
// mode, Dummy (no balance yet) ignores everything. LevelStarted and
// LevelCompleted are the base's progress steps; LevelCompleted also ends the
// event when the last level is won.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "sdk/events/core/event/event_records.h"
#include "sdk/events/core/event/i_events_adapters.h"

namespace Quillfern::Event::Preparation {

class PreparationEvent;

enum class LevelsStrategyType : std::uint8_t { Dummy = 0, EventLevels = 1, AnyLevel = 2 };

// A game of any mode reports its play time and the boosters it used.
struct EventPreparationLevelAdditionalData {
    std::uint32_t TimeSec = 0;
    std::vector<std::pair<std::string, std::string>> Boosters;  // booster name -> amount, in use order
};

class BaseLevelsStrategy {
public:
    BaseLevelsStrategy(LevelsStrategyType type, PreparationEvent& event) : _type(type), _event(event) {}
    virtual ~BaseLevelsStrategy() = default;
    BaseLevelsStrategy(const BaseLevelsStrategy&) = delete;
    BaseLevelsStrategy& operator=(const BaseLevelsStrategy&) = delete;

    [[nodiscard]] LevelsStrategyType Type() const { return _type; }

    virtual void RequestLevel(const Engine::Rect& playButton) = 0;
    virtual void EventLevelStarted(const Events::Core::EventPlayRequest& /*request*/) {}
    virtual void EventLevelProgressChanged(float /*progress*/) {}
    virtual void EventLevelCompleted() {}
    virtual void AnyLevelStarted(const std::string& /*levelId*/, std::uint32_t /*gameMode*/,
                                 std::uint32_t /*difficulty*/) {}
    virtual void AnyLevelCompleted(const std::string& /*levelId*/, std::uint32_t /*gameMode*/,
                                   std::uint32_t /*difficulty*/,
                                   const EventPreparationLevelAdditionalData* /*additionalData*/) {}
    virtual void ClearEventsLevelsProgress(bool /*onlyInProgress*/) {}

    // Onboarding step "game start".
    static void LevelStarted(PreparationEvent& event);
    // The level at the current index is won: onboarding, widget animation,
    // stage analytics, then the next level, or the win, the event completed
    // and the lowest award claimed. A win on a level the balance does not know
    // (current index -1) moves nothing.
    static void LevelCompleted(PreparationEvent& event);

protected:
    [[nodiscard]] PreparationEvent& Event() const { return _event; }
    // The request's event fields, segment and level number.
    [[nodiscard]] Events::Core::EventPlayRequest BaseRequest(Events::Core::EventLevelMode mode,
                                                             const Engine::Rect& playButton) const;

private:
    LevelsStrategyType _type;
    PreparationEvent& _event;
};

class DummyLevelsStrategy final : public BaseLevelsStrategy {
public:
    explicit DummyLevelsStrategy(PreparationEvent& event) : BaseLevelsStrategy(LevelsStrategyType::Dummy, event) {}
    void RequestLevel(const Engine::Rect& /*playButton*/) override {}
};

class EventLevelsStrategy final : public BaseLevelsStrategy {
public:
    explicit EventLevelsStrategy(PreparationEvent& event)
        : BaseLevelsStrategy(LevelsStrategyType::EventLevels, event) {}
    void RequestLevel(const Engine::Rect& playButton) override;
    void EventLevelStarted(const Events::Core::EventPlayRequest& request) override;
    void EventLevelProgressChanged(float progress) override;
    void EventLevelCompleted() override;
    void ClearEventsLevelsProgress(bool onlyInProgress) override;
};

class AnyLevelStrategy final : public BaseLevelsStrategy {
public:
    AnyLevelStrategy(PreparationEvent& event, bool needAdditionalAnalytics)
        : BaseLevelsStrategy(LevelsStrategyType::AnyLevel, event), _needAdditionalAnalytics(needAdditionalAnalytics) {}
    void RequestLevel(const Engine::Rect& playButton) override;
    void AnyLevelStarted(const std::string& levelId, std::uint32_t gameMode, std::uint32_t difficulty) override;
    void AnyLevelCompleted(const std::string& levelId, std::uint32_t gameMode, std::uint32_t difficulty,
                           const EventPreparationLevelAdditionalData* additionalData) override;

private:
    [[nodiscard]] Events::Core::EventPlayRequest PlayedRequest(const std::string& levelId,
                                                               std::uint32_t difficulty) const;
    bool _needAdditionalAnalytics;
};

}  // namespace Quillfern::Event::Preparation
