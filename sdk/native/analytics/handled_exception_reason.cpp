#include "sdk/native/analytics/handled_exception_reason.h"

namespace Quillfern::Native {

std::string_view EnumName(HandledExceptionReason reason) {
    static constexpr std::string_view Names[] = {
        "no_data",         "invalid_value",  "parse_error",   "converting_exception", "no_file",     "read_exception",
        "write_exception", "download_error", "invalid_usage", "threading_exception",  "logic_error",
    };
    const auto i = static_cast<std::size_t>(reason);
    return i < std::size(Names) ? Names[i] : std::string_view();
}

std::string_view EnumName(GameHandledReason reason) {
    static constexpr std::string_view Names[] = {
        "no_data", "invalid_value", "parse_error", "no_file", "read_exception", "write_exception", "download_error",
    };
    const auto i = static_cast<std::size_t>(reason);
    return i < std::size(Names) ? Names[i] : std::string_view();
}

}  // namespace Quillfern::Native
