#include "sdk/native/analytics/events_validator.h"

namespace Quillfern::Native::EventsValidator {

namespace {

std::string_view Name(ParamName name) {
    switch (name) {
        case ParamName::event_id:
            return "event_id";
        case ParamName::key:
            return "key";
        case ParamName::value:
            return "value";
    }
    return "";
}

}  // namespace

bool IsParamValueValid(AnalyticsName value, ParamName paramName, std::string_view clientCaller, std::string& message,
                       std::optional<std::string_view> wrapperCaller) {
    if (!value.IsNull && !value.Text.empty()) return true;
    message = std::string(Name(paramName)) + " is " + (value.IsNull ? "null" : "empty") + ", caller: ";
    if (clientCaller.empty()) {
        if (wrapperCaller) message += *wrapperCaller;
    } else {
        message += clientCaller;
        message += "/";
        if (wrapperCaller) message += *wrapperCaller;
    }
    return false;
}

}  // namespace Quillfern::Native::EventsValidator
