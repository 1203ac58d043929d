#include <algorithm>
#include <atomic>
#include <memory>

#include "sdk/native/app/i_quill_app_controller.h"

namespace Quillfern::Native {

Core::EventToken RemoveUserDataEvent::Subscribe(Handler handler) {
    std::lock_guard lock(_mutex);
    const auto token = ++_lastToken;
    _handlers.emplace_back(token, std::make_shared<Handler>(std::move(handler)));
    return token;
}

void RemoveUserDataEvent::Unsubscribe(Core::EventToken token) {
    std::lock_guard lock(_mutex);
    std::erase_if(_handlers, [token](const Entry& e) { return e.first == token; });
}

bool RemoveUserDataEvent::HasSubscribers() const {
    std::lock_guard lock(_mutex);
    return !_handlers.empty();
}

std::vector<RemoveUserDataEvent::Entry> RemoveUserDataEvent::Snapshot() const {
    std::lock_guard lock(_mutex);
    return _handlers;
}

void RemoveUserDataEvent::Raise(const Confirmation& confirmation) const {
    for (const auto& [token, handler] : Snapshot()) (*handler)(confirmation);
}

void RemoveUserDataEvent::RaiseCounting(Confirmation completion) const {
    const auto handlers = Snapshot();
    if (handlers.empty()) {
        if (completion) completion();
        return;
    }
    struct Pass {
        std::atomic<std::size_t> awaited{0};
        Confirmation completion;
    };
    auto pass = std::make_shared<Pass>();
    pass->awaited = handlers.size();
    pass->completion = std::move(completion);
    for (const auto& [token, handler] : handlers) {
        auto confirmed = std::make_shared<std::atomic<bool>>(false);
        (*handler)([pass, confirmed] {
            if (confirmed->exchange(true)) return;  // this listener already confirmed
            if (pass->awaited.fetch_sub(1) == 1 && pass->completion) {
                auto completion = std::move(pass->completion);
                pass->completion = nullptr;
                completion();
            }
        });
    }
}

}  // namespace Quillfern::Native
