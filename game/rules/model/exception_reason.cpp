/*
 * Turns a failure reason into text that matches the enumerator's own spelling.
 */
#include "game/rules/model/exception_reason.h"

namespace Harrowdeck::Core {

std::string ToString(ExceptionReason reason) {
    // There is no default case, so compilers that check enum switches can warn when a new reason
    // lacks a name.
    switch (reason) {
        case ExceptionReason::no_data:
            return "no_data";
        case ExceptionReason::converting_exception:
            return "converting_exception";
        case ExceptionReason::invalid_value:
            return "invalid_value";
        case ExceptionReason::no_file:
            return "no_file";
        case ExceptionReason::read_exception:
            return "read_exception";
        case ExceptionReason::write_exception:
            return "write_exception";
        case ExceptionReason::download_error:
            return "download_error";
        case ExceptionReason::invalid_usage:
            return "invalid_usage";
    }
    // Values without a name come out as decimal numbers, so a cast 99 gives "99".
    return std::to_string(static_cast<int>(reason));
}

}  // namespace Harrowdeck::Core
