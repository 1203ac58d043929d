#pragma once
// Multicast events: a list of callbacks that is replaced atomically on
// subscribe and unsubscribe, so a raise always walks an immutable snapshot
// and handlers may subscribe or unsubscribe (themselves or others) while
// being called. Raising is synchronous on the raising thread.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Quillfern::Core {

// Identifies one subscription; 0 is never handed out.
using EventToken = std::uint64_t;

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Adds a handler and returns the token that removes it.
    EventToken Subscribe(Handler handler) {
        std::lock_guard lock(_mutex);
        auto next = std::make_shared<List>(_handlers ? *_handlers : List{});
        const EventToken token = ++_lastToken;
        next->emplace_back(token, std::make_shared<Handler>(std::move(handler)));
        _handlers = std::move(next);
        return token;
    }

    // Removes the handler of `token`; unknown tokens are ignored.
    void Unsubscribe(EventToken token) {
        std::lock_guard lock(_mutex);
        if (!_handlers) return;
        auto next = std::make_shared<List>();
        next->reserve(_handlers->size());
        for (const auto& entry : *_handlers) {
            if (entry.first != token) next->push_back(entry);
        }
        _handlers = std::move(next);
    }

    void Clear() {
        std::lock_guard lock(_mutex);
        _handlers.reset();
    }

    [[nodiscard]] bool HasSubscribers() const {
        std::lock_guard lock(_mutex);
        return _handlers && !_handlers->empty();
    }

    // Calls every handler subscribed at the moment of the call, in
    // subscription order.
    void Raise(Args... args) const {
        std::shared_ptr<const List> snapshot;
        {
            std::lock_guard lock(_mutex);
            snapshot = _handlers;
        }
        if (!snapshot) return;
        for (const auto& entry : *snapshot) (*entry.second)(args...);
    }

    void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }

private:
    using List = std::vector<std::pair<EventToken, std::shared_ptr<Handler>>>;
    mutable std::mutex _mutex;
    std::shared_ptr<const List> _handlers;
    EventToken _lastToken = 0;
};

}  // namespace Quillfern::Core
