#pragma once
// The routine scheduler of a World: keeps the running routines in start
// order and resumes them in the routine and end-of-frame phases.

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace Engine {
class Behaviour;
class World;
}  // namespace Engine

namespace Engine::Internal {

enum class WaitKind { None, NextFrame, Frames, EndOfFrame, ScaledTime, RealTime, Until, Routine, Nested };

struct RoutineRecord {
    World* world = nullptr;
    const Behaviour* host = nullptr;             // for StopAllRoutines; never dereferenced
    std::weak_ptr<Object> hostLife;              // the host's lifetime
    std::vector<Engine::Routine::Handle> stack;  // innermost last; owned here
    WaitKind wait = WaitKind::None;
    std::int64_t dueUs = 0;  // time waits; the frame count for Frames
    std::int32_t frame = 0;
    std::function<bool()> until;
    std::weak_ptr<RoutineRecord> other;
    bool stopped = false;
    bool finished = false;
    bool running = false;

    void SetWait(WaitKind kind);
};

class RoutineScheduler {
public:
    explicit RoutineScheduler(World& world) : _world(world) {}
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler() { StopEverything(); }

    RoutineHandle Start(Behaviour& host, Engine::Routine routine);
    static void Stop(RoutineRecord& record);
    void StopAll(const Behaviour& host);
    void StopEverything();

    void RunRoutinePhase();
    void RunEndOfFramePhase();
    [[nodiscard]] std::size_t RunningCount() const;

private:
    // Resumes until the next wait; returns the error of the routine's outermost
    // frame, if any.
    static std::exception_ptr Step(RoutineRecord& record);
    static void Release(RoutineRecord& record);
    void Compact();
    [[nodiscard]] bool Due(const RoutineRecord& record) const;

    World& _world;
    std::vector<std::shared_ptr<RoutineRecord>> _records;  // start order
    // The routines of each host, so that stopping one host's routines costs
    // only as many steps as it has routines (destroying N objects would
    // otherwise walk every routine N times). Entries of ended routines are
    // dropped when the host's routines are stopped or by Compact.
    std::unordered_map<const Behaviour*, std::vector<std::weak_ptr<RoutineRecord>>> _byHost;
};

}  // namespace Engine::Internal
