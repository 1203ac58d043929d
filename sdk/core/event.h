#pragma once
// Multicast events. Subscribe returns a Subscription that removes the handler
// when it ends (see subscription.h); keep it as a member of the subscriber,
// declared after everything the handler uses, so that it ends first.
//
// Raise rule: a raise calls the handlers subscribed when it started, in
// subscription order, skipping any that were removed before their turn came.
// So a handler added during a raise is first called by the next raise, and a
// handler removed during a raise (by an earlier handler of the same raise, or
// by another thread) is not called again once its removal returned. A call
// already running on another thread is not waited for.
//
// Raising is synchronous on the raising thread. The event may be destroyed
// by one of its own handlers; the running raise finishes its snapshot.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "sdk/core/subscription.h"

namespace Quillfern::Core {

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    ~Event() { Clear(); }
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Adds a handler; it stays subscribed as long as the returned
    // subscription lives.
    [[nodiscard]] Subscription Subscribe(Handler handler) {
        std::lock_guard lock(_state->mutex);
        auto next = std::make_shared<List>(_state->handlers ? *_state->handlers : List{});
        const std::uint64_t id = ++_state->lastId;
        next->push_back(std::make_shared<Entry>(id, std::move(handler)));
        _state->handlers = std::move(next);
        return Subscription(std::weak_ptr<Detail::SubscriptionTarget>(_state), id);
    }

    // Removes every handler; their subscriptions become no-ops.
    void Clear() {
        _state->RemoveIf([](const Entry&) { return true; });
    }

    [[nodiscard]] bool HasSubscribers() const {
        std::lock_guard lock(_state->mutex);
        return _state->handlers && !_state->handlers->empty();
    }

    void Raise(Args... args) const {
        // Local copies: a handler may destroy this event.
        const std::shared_ptr<State> state = _state;
        std::shared_ptr<const List> snapshot;
        {
            std::lock_guard lock(state->mutex);
            snapshot = state->handlers;
        }
        if (!snapshot) return;
        for (const auto& entry : *snapshot) {
            if (entry->live.load(std::memory_order_acquire)) entry->handler(args...);
        }
    }

    void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }

private:
    struct Entry {
        Entry(std::uint64_t entryId, Handler h) : id(entryId), handler(std::move(h)) {}
        std::uint64_t id;
        Handler handler;
        std::atomic<bool> live{true};
    };
    using List = std::vector<std::shared_ptr<Entry>>;

    struct State final : Detail::SubscriptionTarget {
        void Remove(std::uint64_t id) override {
            RemoveIf([id](const Entry& entry) { return entry.id == id; });
        }
        template <typename Pred>
        void RemoveIf(Pred pred) {
            // The removed handlers are destroyed after the lock is released,
            // so that what they captured may end subscriptions of its own.
            std::shared_ptr<const List> previous;
            std::lock_guard lock(mutex);
            if (!handlers) return;
            auto next = std::make_shared<List>();
            next->reserve(handlers->size());
            for (const auto& entry : *handlers) {
                if (pred(*entry)) {
                    entry->live.store(false, std::memory_order_release);
                } else {
                    next->push_back(entry);
                }
            }
            previous = std::exchange(handlers, std::move(next));
        }

        mutable std::mutex mutex;
        std::shared_ptr<const List> handlers;
        std::uint64_t lastId = 0;
    };

    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace Quillfern::Core
