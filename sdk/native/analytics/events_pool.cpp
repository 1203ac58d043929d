#include "sdk/native/analytics/events_pool.h"

namespace Quillfern::Native {

EventsPool::EventsPool() : _capacity(4) {
    for (std::size_t i = 0; i < _capacity; ++i) {
        _owned.emplace_back(new QuillFernAnalytics());
        _pool.push_back(_owned.back().get());
    }
}

QuillFernAnalytics& EventsPool::GetFromPool(AnalyticsName eventId) {
    std::lock_guard lock(_lock);
    if (_index == _capacity) {
        _capacity *= 2;
        _pool.resize(_capacity, nullptr);
        for (std::size_t i = _index; i < _capacity; ++i) {
            _owned.emplace_back(new QuillFernAnalytics());
            _pool[i] = _owned.back().get();
        }
    }
    auto* builder = _pool[_index++];
    builder->Reset(eventId);
    return *builder;
}

void EventsPool::ReturnToPool(QuillFernAnalytics& builder) {
    std::lock_guard lock(_lock);
    if (!builder._lent || _index == 0) return;
    builder._lent = false;
    --_index;
    _pool[_index] = &builder;
}

std::size_t EventsPool::Capacity() const {
    std::lock_guard lock(_lock);
    return _capacity;
}

std::size_t EventsPool::LentCount() const {
    std::lock_guard lock(_lock);
    return _index;
}

EventsPool& SharedEventsPool() {
    static EventsPool pool;
    return pool;
}

}  // namespace Quillfern::Native
