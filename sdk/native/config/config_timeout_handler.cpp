#include "sdk/native/config/config_timeout_handler.h"

#include <stdexcept>

namespace Quillfern::Native {

namespace {

struct DelaySlot {
    std::mutex mutex;
    RealTimeDelay delay;
};

DelaySlot& Slot() {
    static DelaySlot slot;
    return slot;
}

}  // namespace

void ConfigTimeoutHandler::SetRealTimeDelay(RealTimeDelay delay) {
    auto& slot = Slot();
    std::lock_guard lock(slot.mutex);
    slot.delay = std::move(delay);
}

RealTimeDelay ConfigTimeoutHandler::GetRealTimeDelay() {
    auto& slot = Slot();
    std::lock_guard lock(slot.mutex);
    return slot.delay;
}

void ConfigTimeoutHandler::Start(double seconds) {
    auto delay = GetRealTimeDelay();
    // FIXME: default to the foundation's routine host once it exists.
    if (!delay) throw std::logic_error("ConfigTimeoutHandler: no real-time delay scheduler is set");
    std::weak_ptr<bool> alive = _alive;
    auto pending = delay(seconds, [this, alive] {
        if (alive.lock()) OnTimeoutFinished();
    });
    std::lock_guard lock(_mutex);
    _pending = std::move(pending);
}

void ConfigTimeoutHandler::Stop() {
    _isFinished = true;
    std::shared_ptr<Core::IStoppable> pending;
    {
        std::lock_guard lock(_mutex);
        pending = std::move(_pending);
    }
    if (pending) pending->Stop();
}

void ConfigTimeoutHandler::OnTimeoutFinished() {
    if (_isFinished.exchange(true)) return;  // stopped meanwhile
    _timeoutReached.Raise();
}

}  // namespace Quillfern::Native
