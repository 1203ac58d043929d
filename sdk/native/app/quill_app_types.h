#pragma once
// App states, session states, regions and tracking states as the native
// lifecycle and consent modules report them.

#include <cstdint>
#include <optional>
#include <string_view>

namespace Quillfern::Native {

enum class QuillAppState : std::int32_t { background = 0, foreground = 1 };
enum class QuillSessionState : std::int32_t { started = 0, merged = 1, may_stop = 2, stopped = 3 };
enum class QuillRegion : std::int32_t { Other = 0, EU = 1, US_CA = 2 };
enum class QuillTrackingStatus : std::int32_t { not_determined = 0, authorized = 1, denied = 2, restricted = 3 };

std::string_view EnumName(QuillAppState state);
std::string_view EnumName(QuillSessionState state);
std::string_view EnumName(QuillRegion region);

// A state text by value name (case-sensitive) or decimal number of a value.
std::optional<QuillAppState> ParseAppState(std::string_view text);
std::optional<QuillSessionState> ParseSessionState(std::string_view text);

}  // namespace Quillfern::Native
