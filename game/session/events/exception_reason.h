#pragma once
// Reasons of the errors that game modules handle and report, sent by name,
// and the exception that carries one between modules.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace Harrowdeck::Events {

enum class ExceptionReason : std::int32_t {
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

class GameHandledException : public std::runtime_error {
public:
    GameHandledException(std::string errorSource, ExceptionReason reason, std::string object,
                         const std::string& message)
        : std::runtime_error(message),
          ErrorSource(std::move(errorSource)),
          Reason(reason),
          Object(std::move(object)) {}
    std::string ErrorSource;
    ExceptionReason Reason;
    std::string Object;
};

}  // namespace Harrowdeck::Events
