#pragma once
// Reasons of "game_handled_exception" reports. Only the names reach events;
// the two enumerations number the shared names differently.

#include <cstdint>
#include <string_view>

namespace Quillfern::Native {

enum class HandledExceptionReason : std::int32_t {
    no_data = 0,
    invalid_value = 1,
    parse_error = 2,
    converting_exception = 3,
    no_file = 4,
    read_exception = 5,
    write_exception = 6,
    download_error = 7,
    invalid_usage = 8,
    threading_exception = 9,
    logic_error = 10,
};

enum class GameHandledReason : std::int32_t {
    no_data = 0,
    invalid_value = 1,
    parse_error = 2,
    no_file = 3,
    read_exception = 4,
    write_exception = 5,
    download_error = 6,
};

std::string_view EnumName(HandledExceptionReason reason);
std::string_view EnumName(GameHandledReason reason);

}  // namespace Quillfern::Native
