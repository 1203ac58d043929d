#pragma once
// The exception that carries a handled error (with its reason) between
// modules.

#include <stdexcept>
#include <string>
#include <utility>

#include "game/rules/model/exception_reason.h"

namespace Harrowdeck::Events {

using Core::ExceptionReason;

class GameHandledException : public std::runtime_error {
public:
    GameHandledException(std::string errorSource, ExceptionReason reason, std::string object,
                         const std::string& message)
        : std::runtime_error(message), ErrorSource(std::move(errorSource)), Reason(reason), Object(std::move(object)) {}
    std::string ErrorSource;
    ExceptionReason Reason;
    std::string Object;
};

}  // namespace Harrowdeck::Events
