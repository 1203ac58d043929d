#include "sdk/net/vexa/vexa_request_helper.h"

#include "engine/core/frame_wake.h"

namespace Quillfern::VEXA {

void RequestHelper::Enqueue(std::function<void()> action) {
    if (!action) {
        return;
    }
    {
        std::lock_guard lock(_mutex);
        _queue.push_back(std::move(action));
    }
    // A resting frame loop runs the frame that drains it.
    Engine::FrameWake::Wake();
}

void RequestHelper::DrainMainThreadQueue() {
    std::vector<std::function<void()>> actions;
    {
        std::lock_guard lock(_mutex);
        actions.swap(_queue);
    }
    for (auto& action : actions) {
        action();
    }
}

}  // namespace Quillfern::VEXA
