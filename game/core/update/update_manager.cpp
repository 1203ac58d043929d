/*
 * Distributes ticks and pause changes down a chain. The service ticks its clients with the frame's
 * delta time; the decorator holds that time back until a second has gathered, then ticks the
 * manager it wraps, which calls its own clients. The lists hold plain pointers, so a client has to
 * outlive its registration.
 */
#include "game/core/update/update_manager.h"

#include <algorithm>

#include "engine/core/time.h"

namespace Harrowdeck::Update {

void CustomUpdateManager::AddClient(ITickableClient* client) {
    if (client && std::find(_clients.begin(), _clients.end(), client) == _clients.end()) _clients.push_back(client);
}

void CustomUpdateManager::RemoveClient(ITickableClient* client) {
    std::erase(_clients, client);
}

void CustomUpdateManager::Tick(float deltaTime) {
    if (_isPaused) return;
    // A client may remove itself (or another) while being ticked.
    const auto clients = _clients;
    for (auto* client : clients) {
        // The copy keeps the loop valid while the list changes; this look into the live list skips
        // a client that an earlier one has just removed and that may no longer exist.
        if (std::find(_clients.begin(), _clients.end(), client) != _clients.end()) client->Tick(deltaTime);
    }
}

void CustomUpdateManager::SetPauseState(bool state) {
    _isPaused = state;
    const auto clients = _clients;
    for (auto* client : clients) client->SetPauseState(state);
}

void SecondsUpdateManagerDecorator::Tick(float deltaTime) {
    if (_isPaused) return;
    _deltaTime += deltaTime;
    if (_deltaTime < 1.0f) return;
    _innerUpdateManager.Tick(_deltaTime);
    // The sum is cleared, not reduced by one, since all of it was passed on: 2.5 s gives one tick
    // of 2.5 and leaves nothing.
    _deltaTime = 0;
}

void SecondsUpdateManagerDecorator::SetPauseState(bool state) {
    _isPaused = state;
    _innerUpdateManager.SetPauseState(state);
}

void UpdateService::AddTickableClient(ITickable* client) {
    if (client && std::find(_clients.begin(), _clients.end(), client) == _clients.end()) _clients.push_back(client);
}

void UpdateService::Update() {
    const std::size_t count = _clients.size();
    const float delta = Engine::Time::DeltaTime();
    for (std::size_t i = 0; i < count && i < _clients.size(); ++i) _clients[i]->Tick(delta);
}

}  // namespace Harrowdeck::Update
