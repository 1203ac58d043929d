#include "sdk/net/vexa/vexa_request_helper.h"

namespace Quillfern::VEXA {

void RequestHelper::Enqueue(std::function<void()> action) {
    if (!action) {
        return;
    }
    std::lock_guard lock(_mutex);
    _queue.push_back(std::move(action));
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
