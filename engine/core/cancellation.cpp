/*
 * Tokens and their source share one state, guarded by its mutex; callbacks are always called with
 * the mutex released.
 */
#include "engine/core/cancellation.h"

namespace Engine {

bool CancellationToken::IsCancellationRequested() const {
    if (!_state) return false;
    std::lock_guard lock(_state->mutex);
    return _state->cancelled;
}

std::uint64_t CancellationToken::Register(std::function<void()> callback) const {
    if (!_state || !callback) return 0;
    {
        // Checking and adding under one lock means a callback either is in the list Cancel takes
        // or sees the flag and runs below; none is lost.
        std::lock_guard lock(_state->mutex);
        if (!_state->cancelled) {
            const std::uint64_t id = ++_state->lastId;
            _state->callbacks.emplace_back(id, std::move(callback));
            return id;
        }
    }
    // Outside the lock, since the callback may use this token again and std::mutex is not
    // recursive.
    callback();
    return 0;
}

void CancellationToken::Unregister(std::uint64_t id) const {
    // Ids start at 1, so 0 can mean nothing registered.
    if (!_state || id == 0) return;
    std::lock_guard lock(_state->mutex);
    std::erase_if(_state->callbacks, [id](const auto& entry) { return entry.first == id; });
}

void CancellationTokenSource::Cancel() {
    std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;
    {
        std::lock_guard lock(_state->mutex);
        if (_state->cancelled) return;
        _state->cancelled = true;
        callbacks.swap(_state->callbacks);
    }
    for (auto& entry : callbacks) entry.second();
}

}  // namespace Engine
