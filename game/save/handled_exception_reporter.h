#pragma once
// How the game's storage reports a problem it has handled. The composition
// root hands the storage a reporter that forwards to the game's analytics
// service (EventManagerHarrowdeck), which sends "game_handled_exception" with
// module "game" and the four texts. Storage without a reporter skips reports.

#include <string>

#include "game/rules/model/rules_services.h"

namespace Harrowdeck::Core::Data {

// The reasons of handled errors are the rules engine's (sent by name).
using Core::ExceptionReason;

class IGameHandledExceptionReporter {
public:
    virtual ~IGameHandledExceptionReporter() = default;
    // Never throws.
    virtual void SendGameHandledException(const std::string& source, ExceptionReason reason,
                                          const std::string& paramName, const std::string& errorMessage) = 0;
};

}  // namespace Harrowdeck::Core::Data
