#pragma once
// RoutineManager: the process-wide host of routines for objects that cannot
// run their own (plain classes, services). Routines stop when the host is
// destroyed; Instance then makes a new one.
//
//     auto handle = RoutineManager::Instance()->StartCor(MyRoutine());
//     RoutineManager::Instance()->StopCor(handle);

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/routine.h"

namespace Quillfern::Core {

// Declared for callers that report routine failures; nothing raises it.
class RoutineManagerException : public std::runtime_error {
public:
    RoutineManagerException() : std::runtime_error("RoutineManagerException") {}
    explicit RoutineManagerException(const std::string& message) : std::runtime_error(message) {}
};

class RoutineManager final : public Engine::Behaviour {
public:
    // The live host, made when there is none; null when the application is
    // not running.
    static std::shared_ptr<RoutineManager> Instance();

    Engine::RoutineHandle StartCor(Engine::Routine routine) { return StartRoutine(std::move(routine)); }
    void StopCor(const Engine::RoutineHandle& handle) { handle.Stop(); }
};

}  // namespace Quillfern::Core
