#pragma once
// EventNotificationIntent: the text a local notification of an event
// carries, "events_core:<event type id>:<event id or custom data>".
//
// Parsing lower-cases the text (ASCII) and splits it at ":" into at most
// three pieces (the third keeps any further ":"). It is valid when the first
// piece is "events_core" and the second an unsigned 32-bit decimal number
// (the event type id); a third piece is the data, and IsValidEventId tells
// whether it is such a number too (the event id). Anything else is not
// valid and keeps its reason.

#include <cstdint>
#include <optional>
#include <string>

namespace Quillfern::Events::Core {

class EventNotificationIntent {
public:
    static constexpr const char* Marker = "events_core";
    static constexpr char Separator = ':';

    // A missing text is not valid.
    explicit EventNotificationIntent(std::optional<std::string> intent);

    [[nodiscard]] static std::string GetIntentString(std::uint32_t eventTypeId, std::uint32_t eventId);
    [[nodiscard]] static std::string GetIntentString(std::uint32_t eventTypeId, const std::string& data);

    [[nodiscard]] const std::optional<std::string>& OriginalIntent() const { return _original; }
    [[nodiscard]] bool IsValid() const { return _isValid; }
    [[nodiscard]] std::uint32_t EventTypeId() const { return _eventTypeId; }
    [[nodiscard]] const std::string& Data() const { return _data; }
    [[nodiscard]] bool IsValidEventId() const { return _isValidEventId; }
    [[nodiscard]] std::uint32_t EventId() const { return _eventId; }
    // Why the intent is not valid; empty for a valid one.
    [[nodiscard]] const std::string& InvalidReason() const { return _invalidReason; }

private:
    std::optional<std::string> _original;
    bool _isValid = false;
    std::uint32_t _eventTypeId = 0;
    std::string _data;
    bool _isValidEventId = false;
    std::uint32_t _eventId = 0;
    std::string _invalidReason;
};

}  // namespace Quillfern::Events::Core
