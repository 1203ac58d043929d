#pragma once
// JOIN: EventNotificationIntent, the text a local notification of an event
// carries: "events_core" ":" event type id [":" data], where the data is
// usually the event id.

#include <cstdint>
#include <optional>
#include <string>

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

}  // namespace Quillfern::Events::Core
