/*
 * Writes and reads the colon-separated text of a notification: the GetIntentString overloads build
 * it and the constructor takes it apart. The constructor tests the marker, then whether a type is
 * present, then its number; the first test that fails sets the reason, which is logged at the end.
 */
#include "sdk/events/core/banners_adapter/event_notification_intent.h"

#include <fmt/format.h>

#include "sdk/core/q_debug.h"
#include "sdk/events/core/banners_adapter/event_text_parsing.h"

namespace Quillfern::Events::Core {

std::string EventNotificationIntent::GetIntentString(std::uint32_t eventTypeId, std::uint32_t eventId) {
    return fmt::format("{0}{1}{2}{3}{4}", Marker, Separator, eventTypeId, Separator, eventId);
}

std::string EventNotificationIntent::GetIntentString(std::uint32_t eventTypeId, const std::string& data) {
    return fmt::format("{0}{1}{2}{3}{4}", Marker, Separator, eventTypeId, Separator, data);
}

EventNotificationIntent::EventNotificationIntent(std::optional<std::string> intent) : _original(std::move(intent)) {
    if (!_original) {
        _invalidReason = "no intent";
    } else {
        const std::string text = ToLowerAscii(*_original);
        const std::size_t first = text.find(Separator);
        const std::size_t second = first == std::string::npos ? std::string::npos : text.find(Separator, first + 1);
        // Without a separator this is the whole text, so a lone marker passes the next test and
        // gets the reason about the missing type.
        const std::string marker = text.substr(0, first);
        if (marker != Marker) {
            _invalidReason = "\"" + *_original + "\" does not start with " + Marker;
        } else if (first == std::string::npos) {
            _invalidReason = "\"" + *_original + "\" has no event type";
        } else {
            // In "events_core:101:7" the separators are at 11 and 15, so the three characters
            // "101" are taken.
            const std::string type =
                text.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
            if (const auto typeId = ParseUInt32(type)) {
                _isValid = true;
                _eventTypeId = *typeId;
                if (second != std::string::npos) {
                    // Cut from the lowered text, so data built with capitals comes back in lower
                    // case.
                    _data = text.substr(second + 1);
                    // Data that is not a number leaves the intent valid, with event id 0.
                    if (const auto eventId = ParseUInt32(_data)) {
                        _isValidEventId = true;
                        _eventId = *eventId;
                    }
                }
            } else {
                _invalidReason = "the event type \"" + type + "\" of \"" + *_original + "\" is not a number";
            }
        }
    }
    if (!_isValid) Quillfern::Core::QDebug::LogW("[events.intent]", "ignored notification intent: " + _invalidReason);
}

}  // namespace Quillfern::Events::Core
