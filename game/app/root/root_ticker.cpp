/*
 * Runs the added steps on each update and, while enabled, offers the engine their earliest due
 * time as a deadline.
 */
#include "game/app/root/root_ticker.h"

#include <algorithm>
#include <limits>

#include "engine/core/time.h"

namespace Harrowdeck::App {

float RootTicker::TimeUntilDue() const {
    float earliest = std::numeric_limits<float>::infinity();
    // Steps without a due function are skipped: dues of 2 and 0.5 give 0.5, none at all gives
    // infinity.
    for (const Entry& entry : _steps)
        if (entry.due) earliest = std::min(earliest, entry.due());
    return earliest;
}

void RootTicker::OnEnable() {
    if (_deadlines == 0)
        _deadlines = Engine::Deadlines::AddCurrentSecondsSource(false, [this] { return TimeUntilDue(); });
}

void RootTicker::OnDisable() {
    Engine::Deadlines::RemoveCurrentSource(_deadlines);
}

void RootTicker::Update() {
    const float delta = Engine::Time::UnscaledDeltaTime();
    for (auto& entry : _steps) entry.step(delta);
}

}  // namespace Harrowdeck::App
