#pragma once
// Reasons of the errors that game modules handle and report. Reports carry
// the name, never the number.

#include <string>

namespace Harrowdeck::Core {

enum class ExceptionReason : int {
    no_data = 1,
    converting_exception = 2,
    invalid_value = 3,
    no_file = 4,
    read_exception = 5,
    write_exception = 6,
    download_error = 7,
    invalid_usage = 8,
};

// The reason's name; a value outside the table gives its decimal digits.
[[nodiscard]] std::string ToString(ExceptionReason reason);

}  // namespace Harrowdeck::Core
