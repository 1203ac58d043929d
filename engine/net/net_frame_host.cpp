/*
 * Drives one frame in a fixed order: the clock, the HTTP client, the routines, then OnTick.
 */
#include "engine/net/net_frame_host.h"

#include <vector>

namespace Engine {

void NetFrameHost::Tick(float deltaSeconds) {
    if (_destroyed) {
        return;
    }
    _now += deltaSeconds;
    _client.Poll();
    if (!_routines.empty()) {
        // Ids are copied first because a step may change the map; a routine started by a step
        // therefore waits for the next Tick.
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
            const auto step = it->second;  // the step may stop or start routines
            if (!(*step)(deltaSeconds)) {
                // Erased by id, since the step may already have removed its own entry and
                // invalidated the iterator.
                _routines.erase(id);
            }
        }
    }
    OnTick(deltaSeconds);
}

NetFrameHost::RoutineId NetFrameHost::StartRoutine(RoutineStep step) {
    if (_destroyed) {
        return 0;
    }
    // Counting up before use makes the first id 1, which leaves 0 to mean that nothing started.
    const RoutineId id = ++_lastRoutine;
    _routines.emplace(id, std::make_shared<const RoutineStep>(std::move(step)));
    return id;
}

void NetFrameHost::StopRoutine(RoutineId id) {
    _routines.erase(id);
}

void NetFrameHost::Destroy() {
    _destroyed = true;
    _routines.clear();
}

}  // namespace Engine
