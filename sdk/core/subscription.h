#pragma once
// The owning end of one event subscription. It ends the subscription when
// destroyed, on Reset() and when another subscription is move-assigned over
// it; it moves but is not shared. It holds only a weak handle to the event's handler list, so it may
// outlive the event: ending it then does nothing.

#include <cstdint>
#include <memory>
#include <utility>

namespace Quillfern::Core {

namespace Detail {

// The part of an event's shared handler list that a subscription can reach.
class SubscriptionTarget {
public:
    virtual ~SubscriptionTarget() = default;
    // Removes the handler with this id; unknown ids are ignored.
    virtual void Remove(std::uint64_t id) = 0;
};

}  // namespace Detail

class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<Detail::SubscriptionTarget> target, std::uint64_t id)
        : _target(std::move(target)), _id(id) {}
    ~Subscription() { Reset(); }

    // A copy is empty: the subscription stays with the original. So an object
    // that can be cloned (a component copied with its game object) keeps its
    // copy constructor, and the clone subscribes for itself.
    Subscription(const Subscription& /*other*/) noexcept {}
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept : _target(std::move(other._target)), _id(std::exchange(other._id, 0)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            _target = std::move(other._target);
            _id = std::exchange(other._id, 0);
        }
        return *this;
    }

    // Ends the subscription; afterwards this is empty. Safe to call again.
    void Reset() {
        const std::uint64_t id = std::exchange(_id, 0);
        auto target = std::exchange(_target, {}).lock();
        if (target && id != 0) target->Remove(id);
    }

    // True until Reset(), destruction or a move away; stays true when the
    // event died first.
    [[nodiscard]] bool Active() const { return _id != 0; }
    explicit operator bool() const { return Active(); }

private:
    std::weak_ptr<Detail::SubscriptionTarget> _target;
    std::uint64_t _id = 0;
};

}  // namespace Quillfern::Core
