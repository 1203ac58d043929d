#pragma once
// The locked pool of analytics builders: 4 at start, doubled whenever every
// builder is lent; it never shrinks.

#include <memory>
#include <mutex>
#include <vector>

#include "sdk/native/analytics/quill_fern_analytics.h"

namespace Quillfern::Native {

class EventsPool {
public:
    EventsPool();
    // Lends a builder reset for the event (buffer cleared, id stored, "{"
    // written), all under the lock.
    QuillFernAnalytics& GetFromPool(AnalyticsName eventId);
    // Takes a lent builder back; a builder that is not lent is ignored.
    void ReturnToPool(QuillFernAnalytics& builder);

    [[nodiscard]] std::size_t Capacity() const;
    [[nodiscard]] std::size_t LentCount() const;

private:
    mutable std::mutex _lock;
    std::vector<std::unique_ptr<QuillFernAnalytics>> _owned;
    std::vector<QuillFernAnalytics*> _pool;
    std::size_t _capacity = 0;
    std::size_t _index = 0;
};

// The process-wide pool behind QuillFernAnalytics::Create.
EventsPool& SharedEventsPool();

}  // namespace Quillfern::Native
