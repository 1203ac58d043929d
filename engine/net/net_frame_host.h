#pragma once
// The frame hook that drives network work: the frame loop calls Tick(delta)
// once per frame on the main thread. It advances the HTTP client and runs
// simple routines (a step called every frame until it answers false), and
// keeps a clock of summed frame time. Destroy() marks the host gone: its
// routines stop and users treat it as missing.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "engine/net/http_client.h"

namespace Engine {

class NetFrameHost {
public:
    // Gets the frame delta in seconds; answers whether to keep running.
    using RoutineStep = std::function<bool(float deltaSeconds)>;
    using RoutineId = std::uint64_t;

    explicit NetFrameHost(HttpClient& client) : _client(client) {}
    virtual ~NetFrameHost() = default;
    NetFrameHost(const NetFrameHost&) = delete;
    NetFrameHost& operator=(const NetFrameHost&) = delete;

    void Tick(float deltaSeconds);

    // Starts a routine whose step runs once per frame from the next Tick on.
    // Returns 0 (and starts nothing) once the host is destroyed.
    RoutineId StartRoutine(RoutineStep step);
    void StopRoutine(RoutineId id);
    [[nodiscard]] bool IsRunning(RoutineId id) const { return _routines.count(id) != 0; }

    // Summed frame time, in seconds.
    [[nodiscard]] double NowSeconds() const { return _now; }
    [[nodiscard]] bool IsActive() const { return !_destroyed; }
    void Destroy();

    [[nodiscard]] HttpClient& Client() { return _client; }

protected:
    // Runs after the routines of each Tick.
    virtual void OnTick(float /*deltaSeconds*/) {}

private:
    HttpClient& _client;
    // Shared, so that a frame holds a running step (which may stop itself) without copying it.
    std::map<RoutineId, std::shared_ptr<const RoutineStep>> _routines;
    RoutineId _lastRoutine = 0;
    double _now = 0;
    bool _destroyed = false;
};

}  // namespace Engine
