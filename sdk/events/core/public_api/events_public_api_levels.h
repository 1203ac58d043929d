#pragma once
// EventsPublicApiLevels: results of ordinary games and of event levels, and
// files from an event's level package. While the framework is off, or the
// type named by a request is not registered and enabled, nothing happens and
// the queries answer nothing. Main thread only.

#include <any>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/subscription.h"
#include "sdk/events/core/event/i_event_type_providers.h"
#include "sdk/events/core/event/i_events_adapters.h"
#include "sdk/events/core/events_processor/sub_controller_events_processor.h"

namespace Quillfern::Events::Core {

// Extra data of an ordinary game per event type id.
using AdditionalSubsData = std::optional<std::map<std::uint32_t, std::any>>;
using LevelPackBytes = std::optional<std::vector<std::uint8_t>>;

class EventsPublicApiLevels {
public:
    // The processor must outlive the facade.
    explicit EventsPublicApiLevels(SubControllerEventsProcessor& eventsProcessor);
    EventsPublicApiLevels(const EventsPublicApiLevels&) = delete;
    EventsPublicApiLevels& operator=(const EventsPublicApiLevels&) = delete;

    // Every registered type's play requests go straight to the game's
    // RequestLevelStart. The adapter must outlive the facade.
    void Initialize(IEventsAdapterLevels& levels);

    // Ordinary games, to the types with the any-levels feature that are not
    // temporarily disabled. Each type gets its own entry of the extra data (an
    // empty value when there is none).
    void AnyLevelStarted(const std::string& id, int mode, int difficulty) const;
    void AnyLevelCompleted(const std::string& id, int mode, int difficulty,
                           const AdditionalSubsData& additionalSubsData) const;
    void AnyLevelLose(const std::string& id, int mode, int difficulty,
                      const AdditionalSubsData& additionalSubsData) const;

    // Event levels, to the type the request names (temporarily disabled or
    // not).
    void EventLevelStarted(const EventPlayRequest& request) const;
    void EventLevelCompleted(const EventPlayRequest& request, std::uint32_t timeSec, const Boosters& boosters,
                             const std::any& additionalSubData) const;
    void EventLevelLose(const EventPlayRequest& request, std::uint32_t timeSec, const Boosters& boosters,
                        const std::any& additionalSubData) const;
    void EventLevelLose(const EventPlayRequest& request, std::uint32_t timeSec,
                        const std::any& additionalSubData) const;
    void EventsLevelProgressChanged(const EventPlayRequest& request, float progress) const;
    void ClearEventsLevelsProgress(std::uint32_t eventTypeId, bool onlyLevelsInProgress) const;

    // A file of an event's level package, by resource hash or by file name
    // (hashed as the package format names resources); nothing when the type
    // cannot be asked or has no such file.
    [[nodiscard]] LevelPackBytes GetBytesFromLevelPack(std::uint32_t eventTypeId, std::uint32_t eventId,
                                                       std::uint32_t fileHash) const;
    [[nodiscard]] LevelPackBytes GetBytesFromLevelPack(const EventPlayRequest& request, std::uint32_t fileHash) const;
    [[nodiscard]] LevelPackBytes GetBytesFromLevelPack(std::uint32_t eventTypeId, std::uint32_t eventId,
                                                       const std::string& fileName) const;
    [[nodiscard]] LevelPackBytes GetBytesFromLevelPack(const EventPlayRequest& request,
                                                       const std::string& fileName) const;
    // The same file as UTF-8 text: nothing while the framework is off, the
    // empty text when no bytes come back.
    [[nodiscard]] std::optional<std::string> GetStringFromLevelPack(std::uint32_t eventTypeId, std::uint32_t eventId,
                                                                    std::uint32_t fileHash) const;
    [[nodiscard]] std::optional<std::string> GetStringFromLevelPack(const EventPlayRequest& request,
                                                                    std::uint32_t fileHash) const;
    [[nodiscard]] std::optional<std::string> GetStringFromLevelPack(std::uint32_t eventTypeId, std::uint32_t eventId,
                                                                    const std::string& fileName) const;
    [[nodiscard]] std::optional<std::string> GetStringFromLevelPack(const EventPlayRequest& request,
                                                                    const std::string& fileName) const;

private:
    [[nodiscard]] IEventTypeProviderLevels* Levels(std::uint32_t eventTypeId) const;

    SubControllerEventsProcessor& _processor;
    std::vector<Quillfern::Core::Subscription> _subscriptions;
};

}  // namespace Quillfern::Events::Core
