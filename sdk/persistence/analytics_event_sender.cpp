/*
 * Keeps one shared sender behind a mutex; the getter returns its own shared pointer, so a sender
 * being used stays alive when another thread replaces it.
 */
#include "sdk/persistence/analytics_event_sender.h"

#include <mutex>

namespace Quillfern::Persistence {

namespace {
std::mutex& SenderLock() {
    static std::mutex lock;
    return lock;
}
std::shared_ptr<IAnalyticsEventSender>& SenderSlot() {
    static std::shared_ptr<IAnalyticsEventSender> sender;
    return sender;
}
}  // namespace

void SetAnalyticsEventSender(std::shared_ptr<IAnalyticsEventSender> sender) {
    std::lock_guard guard(SenderLock());
    SenderSlot() = std::move(sender);
}

std::shared_ptr<IAnalyticsEventSender> GetAnalyticsEventSender() {
    std::lock_guard guard(SenderLock());
    return SenderSlot();
}

}  // namespace Quillfern::Persistence
