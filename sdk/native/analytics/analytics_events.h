#pragma once
// The second family of "game_handled_exception" senders: version before
// object and message, and object and message cleaned of the characters
// that may not stand in a JSON field.

#include <optional>
#include <string_view>

#include "sdk/native/analytics/handled_exception_reason.h"

namespace Quillfern::Native::AnalyticsEvents {

using Text = std::optional<std::string_view>;

void SendCustomHandledException(Text module, Text source, Text reason, Text object, Text message, Text version);
// Module "game", no version.
void SendGameHandledException(Text source, GameHandledReason reason, Text object, Text message);
void SendModuleHandledException(Text module, Text source, GameHandledReason reason, Text object, Text message,
                                Text version);

}  // namespace Quillfern::Native::AnalyticsEvents
