#include "sdk/native/config/config_timeout_handler.h"

#include <stdexcept>

#include "sdk/core/extensions/component_ext.h"
#include "sdk/core/hosts/routine_manager.h"
#include "sdk/core/main_thread_dispatcher.h"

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

namespace {

// A real-time step on the process-wide routine host. A stop may come from
// the native SDK's thread (a config arriving), so it is handed to the main
// thread, which owns the routines; the time-out itself is already ignored
// once the handler is finished.
class RoutineStep final : public Core::IStoppable {
public:
    explicit RoutineStep(Engine::RoutineHandle handle) : _handle(std::move(handle)) {}
    void Stop() override {
        Core::MainThreadDispatcher::EnqueueStatic([handle = _handle] { handle.Stop(); });
    }

private:
    Engine::RoutineHandle _handle;
};

std::shared_ptr<Core::IStoppable> OnRoutineHost(double seconds, std::function<void()> action) {
    auto host = Core::RoutineManager::Instance();
    if (!host) throw std::logic_error("ConfigTimeoutHandler: the application is not running");
    return std::make_shared<RoutineStep>(
        Extensions::ComponentExt::InvokeAction(*host, std::move(action), static_cast<float>(seconds), true));
}

}  // namespace

RealTimeDelay ConfigTimeoutHandler::GetRealTimeDelay() {
    auto& slot = Slot();
    std::lock_guard lock(slot.mutex);
    return slot.delay ? slot.delay : RealTimeDelay(OnRoutineHost);
}

void ConfigTimeoutHandler::Start(double seconds) {
    auto delay = GetRealTimeDelay();
    auto pending = delay(seconds, _lifetime.Guard([this] { OnTimeoutFinished(); }));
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
