#pragma once
// The queue's frame hook (the "[NTWK]RequestHelper" object): the frame loop
// calls Tick once per frame; it advances the HTTP client, runs the helper's
// routines and raises OnUpdate with the frame's time delta.

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/net/http_client.h"
#include "sdk/core/event.h"

namespace Quillfern::Network {

class QNetworkRequestHelper {
public:
    static constexpr const char* ObjectName = "[NTWK]RequestHelper";

    // A routine step gets the frame delta and answers whether to keep running.
    using RoutineStep = std::function<bool(float deltaSeconds)>;
    using RoutineId = std::uint64_t;

    explicit QNetworkRequestHelper(Harrowdeck::Engine::HttpClient& client) : _client(client) {}

    void Tick(float deltaSeconds);

    // Runs callback(result) at once; a missing callback is skipped.
    template <typename Callback, typename Result>
    void InvokeCallback(const Callback& callback, const Result& result) {
        if (callback) {
            callback(result);
        }
    }

    // Starts a routine whose step runs once per frame from the next Tick on.
    RoutineId StartRoutine(RoutineStep step);
    void StopRoutine(RoutineId id);
    [[nodiscard]] bool IsRunning(RoutineId id) const { return _routines.count(id) != 0; }
    // Frame time summed over every Tick: the helper's clock, in seconds.
    [[nodiscard]] double NowSeconds() const { return _now; }
    [[nodiscard]] bool IsActive() const { return true; }

    [[nodiscard]] Harrowdeck::Engine::HttpClient& Client() { return _client; }

    Core::Event<float> OnUpdate;

private:
    Harrowdeck::Engine::HttpClient& _client;
    std::map<RoutineId, RoutineStep> _routines;
    RoutineId _lastRoutine = 0;
    double _now = 0;
};

}  // namespace Quillfern::Network
