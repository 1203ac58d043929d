#pragma once
// The records that cross between the framework, the event types and the
// game: play requests, event infos, notifications and rewards.

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/vector.h"
#include "sdk/core/event.h"

namespace Quillfern::Events::Core {

// Which games count for an event level.
enum class EventLevelMode : std::int32_t { Self = 0, Any = 1, Universal = 2 };

// A request to play one event level: made by an event type, handed to the
// game through the levels adapter and handed back with every level report.
struct EventPlayRequest {
    std::uint32_t EventType = 0;
    std::uint32_t EventId = 0;
    std::string EventAnalyticsId;
    std::uint32_t Segment = 0;
    EventLevelMode LevelMode = EventLevelMode::Self;
    std::uint32_t LevelNum = 0;
    std::string LevelId;
    std::uint32_t Difficulty = 0;
    float Progress = 0;       // 0..1; above 0 the game offers continue or restart
    Engine::Rect PlayButton;  // screen rectangle of the pressed play button

    [[nodiscard]] bool UseAnyLevel() const { return LevelMode == EventLevelMode::Any; }
    void SetUseAnyLevel(bool value) { LevelMode = value ? EventLevelMode::Any : EventLevelMode::Self; }
};

// What the game learns about a running event.
struct EventPlayInfo {
    std::uint32_t EventTypeId = 0;
    std::uint32_t EventId = 0;
    std::uint32_t FinishDateUnixSec = 0;
    std::uint32_t AvailableLevels = 0;
    EventLevelMode LevelsMode = EventLevelMode::Self;

    [[nodiscard]] bool IsAnyLevels() const { return LevelsMode == EventLevelMode::Any; }
    void SetIsAnyLevels(bool value) { LevelsMode = value ? EventLevelMode::Any : EventLevelMode::Self; }
};

// One local notification an event type asks for.
struct EventNotificationData {
    std::string NotificationId;
    std::uint32_t TimeUnixSec = 0;
    std::string Title;
    std::string Text;
    std::string Intent;  // handed back when the notification is opened
    std::uint32_t EventType = 0;
    std::uint32_t EventId = 0;

    EventNotificationData() = default;
    EventNotificationData(std::string notificationId, std::uint32_t timeUnixSec, std::string title, std::string text,
                          std::uint32_t eventType, std::uint32_t eventId)
        : EventNotificationData(std::move(notificationId), timeUnixSec, std::move(title), std::move(text), {},
                                eventType, eventId) {}
    EventNotificationData(std::string notificationId, std::uint32_t timeUnixSec, std::string title, std::string text,
                          std::string intent, std::uint32_t eventType, std::uint32_t eventId)
        : NotificationId(std::move(notificationId)),
          TimeUnixSec(timeUnixSec),
          Title(std::move(title)),
          Text(std::move(text)),
          Intent(std::move(intent)),
          EventType(eventType),
          EventId(eventId) {}
};

enum class EventsRewardType : std::int32_t { Hints = 1, Coins = 2, Custom = 3 };

// A reward the framework hands to the game's rewards adapter.
struct EventsReward {
    EventsRewardType RewardType = EventsRewardType::Hints;
    std::uint32_t Amount = 0;
    std::string SpecificData;  // meaning set by the event type
};

enum class EventFinishFilter : std::int32_t { All = 0, Win = 1 };

// The three event-state notices: (event type id, event id, segment).
using EventInfoDelegate = Quillfern::Core::Event<std::uint32_t, std::uint32_t, std::uint32_t>;

}  // namespace Quillfern::Events::Core
