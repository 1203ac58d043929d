#pragma once
// Checks of analytics keys and event ids.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/native/analytics/quill_fern_analytics.h"

namespace Quillfern::Native::EventsValidator {

enum class ParamName : std::uint8_t { event_id = 0, key = 1, value = 2 };

// False for a null or empty value, with the message
// "{name} is {empty|null}, caller: " followed by the caller part
// (wrapperCaller alone when clientCaller is empty, else
// clientCaller + "/" + wrapperCaller).
bool IsParamValueValid(AnalyticsName value, ParamName paramName, std::string_view clientCaller, std::string& message,
                       std::optional<std::string_view> wrapperCaller);

}  // namespace Quillfern::Native::EventsValidator
