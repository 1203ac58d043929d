#pragma once
// How the game's storage reports a problem it has handled. The game's
// analytics service (EventManagerHarrowdeck) implements the reporter and is
// bound in the service container under `IGameHandledExceptionReporter`; it
// sends "game_handled_exception" with module "game" and the four texts.
// Storage code looks the reporter up on first use and skips reports while
// none is bound.

#include <cstdint>
#include <string>
#include <string_view>

namespace Harrowdeck::Core::Data {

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

// The value's name as sent in the "reason" parameter ("write_exception").
[[nodiscard]] std::string_view ExceptionReasonName(ExceptionReason reason);

class IGameHandledExceptionReporter {
public:
    virtual ~IGameHandledExceptionReporter() = default;
    // Never throws.
    virtual void SendGameHandledException(const std::string& source, ExceptionReason reason,
                                          const std::string& paramName,
                                          const std::string& errorMessage) = 0;
};

}  // namespace Harrowdeck::Core::Data
