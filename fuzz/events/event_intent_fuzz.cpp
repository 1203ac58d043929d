// Reads arbitrary text as an event's deep link and as a notification
// intent. Any crash, sanitizer report or hang is a fault, and so is a parse
// that breaks its own rules: a valid link's scheme and target come from the
// lower-cased text; a valid intent starts with the marker and ends with its
// data; an invalid one says why.

#include <cstddef>
#include <cstdint>
#include <string>

#include "sdk/events/core/banners_adapter/event_deeplink.h"
#include "sdk/events/core/banners_adapter/event_notification_intent.h"
#include "sdk/events/core/banners_adapter/event_text_parsing.h"

using namespace Quillfern::Events::Core;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    const EventDeeplink link(text);
    if (link.IsValid()) {
        const std::string lower = ToLowerAscii(text);
        if (lower.find(link.UrlScheme()) != 0 || lower.find(link.Target()) == std::string::npos) __builtin_trap();
        std::uint32_t eventId = 0;
        (void)link.IsEventIdParameter(eventId);
    } else if (link.Parameters() || !link.UrlScheme().empty()) {
        __builtin_trap();
    }

    const EventNotificationIntent intent(text);
    if (intent.IsValid()) {
        const std::string lower = ToLowerAscii(text);
        if (lower.rfind(std::string(EventNotificationIntent::Marker) + ":", 0) != 0) __builtin_trap();
        if (lower.size() < intent.Data().size() ||
            lower.compare(lower.size() - intent.Data().size(), std::string::npos, intent.Data()) != 0) {
            __builtin_trap();
        }
        if (intent.IsValidEventId() && ParseUInt32(intent.Data()) != intent.EventId()) __builtin_trap();
    } else if (intent.InvalidReason().empty()) {
        __builtin_trap();
    }
    return 0;
}
