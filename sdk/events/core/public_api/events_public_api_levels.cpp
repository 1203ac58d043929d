/*
 * Routes level events between the game and the event types. Initialize carries level start
 * requests from the types out to the adapter; the remaining methods carry news and queries
 * inwards. News about any level goes to the types that have the any-levels feature, whereas event
 * level calls reach the one type named by the request or id, through Levels. The level pack
 * getters funnel their overloads into one lookup by type, event and file hash, and the string
 * getters build on the byte getters.
 */
#include "sdk/events/core/public_api/events_public_api_levels.h"

#include "sdk/events/core/public_api/internal/ask_event_types.h"
#include "sdk/net/qfr/qfr_format.h"

namespace Quillfern::Events::Core {

using Internal::AskFeature;
using Internal::CanAsk;
using Internal::TemporarilyDisabled;

namespace {

// Picks the extra data meant for one event type. A missing map and a missing entry both give an
// empty std::any, so a receiver should test has_value before casting.
std::any EntryFor(const AdditionalSubsData& data, std::uint32_t eventTypeId) {
    if (!data.has_value()) {
        return {};
    }
    const auto found = data->find(eventTypeId);
    return found == data->end() ? std::any() : found->second;
}

}  // namespace

EventsPublicApiLevels::EventsPublicApiLevels(SubControllerEventsProcessor& eventsProcessor)
    : _processor(eventsProcessor) {}

// The handlers keep a reference to `levels`, so the adapter must outlive the subscriptions held
// here. Types registered after this call are not connected, and a second call would forward each
// request twice.
void EventsPublicApiLevels::Initialize(IEventsAdapterLevels& levels) {
    for (const auto& type : _processor.Subs()) {
        if (type == nullptr) {
            continue;
        }
        _subscriptions.push_back(type->ProviderLevels().RequestLevelStart().Subscribe(
            [&levels](const EventPlayRequest& request) { levels.RequestLevelStart(request); }));
    }
}

// Common entry for the calls aimed at one type. The result is a borrowed pointer, null when the
// lookup finds no type, and callers have to test it; the event level calls below then do nothing
// and report no error.
IEventTypeProviderLevels* EventsPublicApiLevels::Levels(std::uint32_t eventTypeId) const {
    IEventTypeController* type = Internal::Lookup(_processor, eventTypeId);
    return type == nullptr ? nullptr : &type->ProviderLevels();
}

void EventsPublicApiLevels::AnyLevelStarted(const std::string& id, int mode, int difficulty) const {
    if (!CanAsk(_processor)) {
        return;
    }
    // Capturing by reference is enough because the handler is used during this call and the
    // arguments outlive it.
    AskFeature<IEventTypeFeatureAnyLevels>(_processor, TemporarilyDisabled::Skip,
                                           [&](IEventTypeFeatureAnyLevels& feature, IEventTypeController&) {
                                               feature.AnyLevelStarted(id, mode, difficulty);
                                           });
}

void EventsPublicApiLevels::AnyLevelCompleted(const std::string& id, int mode, int difficulty,
                                              const AdditionalSubsData& additionalSubsData) const {
    if (!CanAsk(_processor)) {
        return;
    }
    AskFeature<IEventTypeFeatureAnyLevels>(
        _processor, TemporarilyDisabled::Skip, [&](IEventTypeFeatureAnyLevels& feature, IEventTypeController& type) {
            // Each type is handed its own entry, chosen by its id, and not the whole map. With
            // data for type 101 alone, type 106 receives an empty std::any.
            feature.AnyLevelCompleted(id, mode, difficulty, EntryFor(additionalSubsData, type.EventTypeId()));
        });
}

void EventsPublicApiLevels::AnyLevelLose(const std::string& id, int mode, int difficulty,
                                         const AdditionalSubsData& additionalSubsData) const {
    if (!CanAsk(_processor)) {
        return;
    }
    AskFeature<IEventTypeFeatureAnyLevels>(
        _processor, TemporarilyDisabled::Skip, [&](IEventTypeFeatureAnyLevels& feature, IEventTypeController& type) {
            feature.AnyLevelLose(id, mode, difficulty, EntryFor(additionalSubsData, type.EventTypeId()));
        });
}

// The request's EventType selects the receiver, and the full request is passed on, so the provider
// still sees the event and level it concerns. Temporary disabling is not tested on this path.
void EventsPublicApiLevels::EventLevelStarted(const EventPlayRequest& request) const {
    if (auto* levels = Levels(request.EventType)) {
        levels->EventLevelStarted(request);
    }
}

// Time, boosters and extra data go through unchanged. The extra data is a single std::any here,
// not a map by type, because one type receives it.
void EventsPublicApiLevels::EventLevelCompleted(const EventPlayRequest& request, std::uint32_t timeSec,
                                                const Boosters& boosters, const std::any& additionalSubData) const {
    if (auto* levels = Levels(request.EventType)) {
        levels->EventLevelCompleted(request, timeSec, boosters, additionalSubData);
    }
}

void EventsPublicApiLevels::EventLevelLose(const EventPlayRequest& request, std::uint32_t timeSec,
                                           const Boosters& boosters, const std::any& additionalSubData) const {
    if (auto* levels = Levels(request.EventType)) {
        levels->EventLevelLose(request, timeSec, boosters, additionalSubData);
    }
}

// The form without boosters calls the provider's own overload without them, so the provider can
// tell "no boosters given" from an empty set.
void EventsPublicApiLevels::EventLevelLose(const EventPlayRequest& request, std::uint32_t timeSec,
                                           const std::any& additionalSubData) const {
    if (auto* levels = Levels(request.EventType)) {
        levels->EventLevelLose(request, timeSec, additionalSubData);
    }
}

// The progress value is not clamped or checked here; its range is a matter between the caller and
// the provider.
void EventsPublicApiLevels::EventsLevelProgressChanged(const EventPlayRequest& request, float progress) const {
    if (auto* levels = Levels(request.EventType)) {
        levels->EventLevelProgressChanged(request, progress);
    }
}

// The flag is passed on to the provider, which does the clearing; an id without a type clears
// nothing.
void EventsPublicApiLevels::ClearEventsLevelsProgress(std::uint32_t eventTypeId, bool onlyLevelsInProgress) const {
    if (auto* levels = Levels(eventTypeId)) {
        levels->ClearEventsLevelsProgress(onlyLevelsInProgress);
    }
}

// The other byte overloads end here. An absent result can mean that no type was found or that the
// provider had no bytes to give, and the caller cannot tell which.
LevelPackBytes EventsPublicApiLevels::GetBytesFromLevelPack(std::uint32_t eventTypeId, std::uint32_t eventId,
                                                            std::uint32_t fileHash) const {
    auto* levels = Levels(eventTypeId);
    return levels == nullptr ? std::nullopt : levels->GetBytesFromLevelPack(eventId, fileHash);
}

LevelPackBytes EventsPublicApiLevels::GetBytesFromLevelPack(const EventPlayRequest& request,
                                                            std::uint32_t fileHash) const {
    return GetBytesFromLevelPack(request.EventType, request.EventId, fileHash);
}

LevelPackBytes EventsPublicApiLevels::GetBytesFromLevelPack(std::uint32_t eventTypeId, std::uint32_t eventId,
                                                            const std::string& fileName) const {
    // The name is hashed exactly as given, without changing case or path, so it must be spelled
    // the way it was when the pack's hash was made.
    return GetBytesFromLevelPack(eventTypeId, eventId, QFR::HashValue::Hash(std::string_view(fileName)));
}

LevelPackBytes EventsPublicApiLevels::GetBytesFromLevelPack(const EventPlayRequest& request,
                                                            const std::string& fileName) const {
    return GetBytesFromLevelPack(request.EventType, request.EventId, fileName);
}

// There are three outcomes: absent while the framework is off, an empty string when no bytes were
// found, and otherwise the content. An empty file therefore looks the same as a missing one; use
// GetBytesFromLevelPack where the difference matters.
std::optional<std::string> EventsPublicApiLevels::GetStringFromLevelPack(std::uint32_t eventTypeId,
                                                                         std::uint32_t eventId,
                                                                         std::uint32_t fileHash) const {
    if (!EventsController::IsEnabled()) {
        return std::nullopt;
    }
    const LevelPackBytes bytes = GetBytesFromLevelPack(eventTypeId, eventId, fileHash);
    // The range constructor copies byte for byte, so zero bytes inside the file are kept and no
    // text encoding is checked or converted.
    return bytes.has_value() ? std::string(bytes->begin(), bytes->end()) : std::string();
}

std::optional<std::string> EventsPublicApiLevels::GetStringFromLevelPack(const EventPlayRequest& request,
                                                                         std::uint32_t fileHash) const {
    return GetStringFromLevelPack(request.EventType, request.EventId, fileHash);
}

std::optional<std::string> EventsPublicApiLevels::GetStringFromLevelPack(std::uint32_t eventTypeId,
                                                                         std::uint32_t eventId,
                                                                         const std::string& fileName) const {
    // Hashing here and calling the hash form keeps the enabled check and the empty-string rule in
    // one place for all four string overloads.
    return GetStringFromLevelPack(eventTypeId, eventId, QFR::HashValue::Hash(std::string_view(fileName)));
}

std::optional<std::string> EventsPublicApiLevels::GetStringFromLevelPack(const EventPlayRequest& request,
                                                                         const std::string& fileName) const {
    return GetStringFromLevelPack(request.EventType, request.EventId, fileName);
}

}  // namespace Quillfern::Events::Core
