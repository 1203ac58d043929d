/*
 * Passes the frame's time from the service through the seconds decorator to the manager's clients,
 * and in the other direction reports how long the next effective tick can wait. While enabled, the
 * service registers that waiting time as a deadline source, so a resting frame loop knows when to
 * run a frame. The gathered time in the decorator serves both directions.
 */
#include "game/core/update_managers.h"

#include <algorithm>

#include "engine/core/time.h"

namespace Harrowdeck::Utils {

void CustomUpdateManager::AddClient(ITickableClient* client) {
    if (client == nullptr || std::find(_clients.begin(), _clients.end(), client) != _clients.end()) return;
    _clients.push_back(client);
}

void CustomUpdateManager::RemoveClient(ITickableClient* client) {
    const auto it = std::find(_clients.begin(), _clients.end(), client);
    if (it != _clients.end()) _clients.erase(it);
}

void CustomUpdateManager::Tick(float deltaTime) {
    if (_isPaused) return;
    // The size is read again each round and clients are reached by index, so one added during the
    // pass is ticked in it too, even if the list had to reallocate.
    for (std::size_t i = 0; i < _clients.size(); ++i) _clients[i]->Tick(deltaTime);
}

void CustomUpdateManager::SetPauseState(bool state) {
    _isPaused = state;
    for (std::size_t i = 0; i < _clients.size(); ++i) _clients[i]->SetPauseState(state);
}

void SecondsUpdateManagerDecorator::Tick(float deltaTime) {
    if (_isPaused) return;
    _deltaTime += deltaTime;
    if (_deltaTime < 1.0f) return;
    _innerUpdateManager.Tick(_deltaTime);
    _deltaTime = 0.0f;
}

float SecondsUpdateManagerDecorator::TimeUntilDue() const {
    // With 0.7 s gathered, 0.3 s remain. The sum is cleared after the inner tick, so a call from
    // within that tick finds it at a second or more, and max turns the negative rest into 0.
    return _isPaused ? NothingDue : std::max(0.0f, 1.0f - _deltaTime);
}

void SecondsUpdateManagerDecorator::SetPauseState(bool state) {
    _isPaused = state;
    _innerUpdateManager.SetPauseState(state);
}

void UpdateService::AddTickableClient(ITickable* tickableClient) {
    if (tickableClient == nullptr || std::find(_clients.begin(), _clients.end(), tickableClient) != _clients.end())
        return;
    _clients.push_back(tickableClient);
}

void UpdateService::Step(float deltaTime) {
    const std::size_t count = _clients.size();
    for (std::size_t i = 0; i < count && i < _clients.size(); ++i) _clients[i]->Tick(deltaTime);
}

float UpdateService::TimeUntilDue() const {
    // Starts at infinity, so with no clients, or with paused ones, nothing is due.
    float earliest = ITickable::NothingDue;
    for (const ITickable* client : _clients) earliest = std::min(earliest, client->TimeUntilDue());
    return earliest;
}

// The source captures this, so it must not stay registered beyond the component's life; OnDisable
// removes it. The sum is made in double, and adding the microsecond to infinity leaves it
// infinite.
void UpdateService::OnEnable() {
    // Ticks follow the frames' scaled time; a microsecond more, so that the frame at the deadline
    // has gathered the whole amount in the clients' float sums.
    if (_deadlines == 0)
        _deadlines = Engine::Deadlines::AddCurrentSecondsSource(true, [this] { return TimeUntilDue() + 1e-6; });
}

void UpdateService::OnDisable() {
    Engine::Deadlines::RemoveCurrentSource(_deadlines);
}

void UpdateService::Update() {
    Step(Engine::Time::DeltaTime());
}

}  // namespace Harrowdeck::Utils
