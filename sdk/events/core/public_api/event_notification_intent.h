#pragma once
// JOIN (header only until it is joined with the banners module's copy):
// EventNotificationIntent, the text a local notification of an event
// carries: "events_core" ":" event type id [":" data], where the data is
// usually the event id.

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>
#include <string>

#include "sdk/events/core/public_api/internal/parse_unsigned.h"

namespace Quillfern::Events::Core {

class EventNotificationIntent {
public:
    static constexpr const char* Marker = "events_core";
    static constexpr char Separator = ':';

    // Parses `intent` (case does not matter); anything else comes out not
    // valid.
    explicit EventNotificationIntent(std::optional<std::string> intent);

    [[nodiscard]] static std::string GetIntentString(std::uint32_t eventTypeId, std::uint32_t eventId);
    [[nodiscard]] static std::string GetIntentString(std::uint32_t eventTypeId, const std::string& data);

    [[nodiscard]] const std::optional<std::string>& OriginalIntent() const { return _originalIntent; }
    [[nodiscard]] bool IsValid() const { return _isValid; }
    [[nodiscard]] std::uint32_t EventTypeId() const { return _eventTypeId; }
    // The text after the second separator, in lower case; empty when absent.
    [[nodiscard]] const std::string& Data() const { return _data; }
    [[nodiscard]] bool IsValidEventId() const { return _isValidEventId; }
    [[nodiscard]] std::uint32_t EventId() const { return _eventId; }

private:
    std::optional<std::string> _originalIntent;
    bool _isValid = false;
    std::uint32_t _eventTypeId = 0;
    std::string _data;
    bool _isValidEventId = false;
    std::uint32_t _eventId = 0;
};

inline EventNotificationIntent::EventNotificationIntent(std::optional<std::string> intent)
    : _originalIntent(std::move(intent)) {
    if (!_originalIntent.has_value()) {
        return;
    }
    std::string text = *_originalIntent;
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    const std::size_t first = text.find(Separator);
    if (first == std::string::npos || text.compare(0, first, Marker) != 0 || first != std::string(Marker).size()) {
        return;
    }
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
    _data = text.substr(second + 1);
    const auto eventId = Internal::ParseUnsigned(_data);
    _isValidEventId = eventId.has_value();
    _eventId = eventId.value_or(0);
}

inline std::string EventNotificationIntent::GetIntentString(std::uint32_t eventTypeId, std::uint32_t eventId) {
    return GetIntentString(eventTypeId, std::to_string(eventId));
}

inline std::string EventNotificationIntent::GetIntentString(std::uint32_t eventTypeId, const std::string& data) {
    return std::string(Marker) + Separator + std::to_string(eventTypeId) + Separator + data;
}

}  // namespace Quillfern::Events::Core
