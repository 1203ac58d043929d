/*
 * Maps each handled-error reason to the fixed text under which it is sent.
 */
#include "game/save/handled_exception_reporter.h"

namespace Harrowdeck::Core::Data {

std::string_view ExceptionReasonName(ExceptionReason reason) {
    switch (reason) {
        case ExceptionReason::no_data: return "no_data";
        case ExceptionReason::converting_exception: return "converting_exception";
        case ExceptionReason::invalid_value: return "invalid_value";
        case ExceptionReason::no_file: return "no_file";
        case ExceptionReason::read_exception: return "read_exception";
        case ExceptionReason::write_exception: return "write_exception";
        case ExceptionReason::download_error: return "download_error";
        case ExceptionReason::invalid_usage: return "invalid_usage";
    }
    // Reached only by a value outside the enumerators, such as a cast integer, so the caller still
    // gets a valid name.
    return "invalid_usage";
}

}  // namespace Harrowdeck::Core::Data
