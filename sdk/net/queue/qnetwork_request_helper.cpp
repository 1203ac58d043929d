/*
 * Advances the queue by one frame. The clock moves first, so that steps run in this tick measure
 * time including it, then the client is polled, the routines run and OnUpdate is raised.
 */
#include "sdk/net/queue/qnetwork_request_helper.h"

#include <vector>

namespace Quillfern::Network {

void QNetworkRequestHelper::Tick(float deltaSeconds) {
    _now += deltaSeconds;
    _client.Poll();
    if (!_routines.empty()) {
        // Works from a snapshot of ids: a routine started by a step waits for the next tick, and
        // one stopped by an earlier step is skipped.
        std::vector<RoutineId> ids;
        ids.reserve(_routines.size());
        for (const auto& entry : _routines) {
            ids.push_back(entry.first);
        }
        for (const RoutineId id : ids) {
            auto it = _routines.find(id);
            if (it == _routines.end()) {
                continue;
            }
            RoutineStep step = it->second;  // the step may stop or start routines
            if (!step(deltaSeconds)) {
                // Erased by id, because the step may have removed its own entry and left the
                // iterator invalid.
                _routines.erase(id);
            }
        }
    }
    OnUpdate.Raise(deltaSeconds);
}

QNetworkRequestHelper::RoutineId QNetworkRequestHelper::StartRoutine(RoutineStep step) {
    const RoutineId id = ++_lastRoutine;
    _routines.emplace(id, std::move(step));
    return id;
}

void QNetworkRequestHelper::StopRoutine(RoutineId id) { _routines.erase(id); }

}  // namespace Quillfern::Network
