/*
 * Builds the intent text of a notification and takes it apart again around the same marker and
 * separator. The parsing constructor leaves every field but the original text at its default until
 * the type id has been read.
 */
#include "sdk/events/core/public_api/event_notification_intent.h"

#include <algorithm>
#include <cctype>

#include "sdk/events/core/public_api/internal/parse_unsigned.h"

namespace Quillfern::Events::Core {

EventNotificationIntent::EventNotificationIntent(std::optional<std::string> intent)
    : _originalIntent(std::move(intent)) {
    if (!_originalIntent.has_value()) {
        return;
    }
    std::string text = *_originalIntent;
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    const std::size_t first = text.find(Separator);
    // The whole text before the first separator must equal the marker, so a mere prefix match is
    // not enough.
    if (first == std::string::npos || text.compare(0, first, Marker) != 0 || first != std::string(Marker).size()) {
        return;
    }
    // In "events_core:101:7" the separators are at 11 and 15, so the type id is the 15 - 11 - 1 =
    // 3 characters from 12.
    const std::size_t second = text.find(Separator, first + 1);
    const auto typeId = Internal::ParseUnsigned(
        text.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1));
    if (!typeId) {
        return;
    }
    _isValid = true;
    _eventTypeId = *typeId;
    if (second == std::string::npos) {
        return;
    }
    // Further separators stay in the data. Data that is not a number leaves the intent valid, with
    // event id 0.
    _data = text.substr(second + 1);
    const auto eventId = Internal::ParseUnsigned(_data);
    _isValidEventId = eventId.has_value();
    _eventId = eventId.value_or(0);
}

std::string EventNotificationIntent::GetIntentString(std::uint32_t eventTypeId, std::uint32_t eventId) {
    return GetIntentString(eventTypeId, std::to_string(eventId));
}

std::string EventNotificationIntent::GetIntentString(std::uint32_t eventTypeId, const std::string& data) {
    // The marker must become a std::string first; a plain pointer plus a char would be pointer
    // arithmetic.
    return std::string(Marker) + Separator + std::to_string(eventTypeId) + Separator + data;
}

}  // namespace Quillfern::Events::Core
