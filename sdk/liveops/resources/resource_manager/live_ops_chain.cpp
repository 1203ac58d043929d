/*
 * Links wait in a queue and control passes from one to the next through the callback given to
 * each, so a run is a series of nested or deferred calls, not a loop.
 */
#include "sdk/liveops/resources/resource_manager/live_ops_chain.h"

namespace LiveOps {

void LiveOpsChain::Add(LiveOpsChainLinkDelegate link) {
    if (_isRunning) throw LiveOpsChainException("already running");
    _links.push_back(std::move(link));
}

void LiveOpsChain::Start(LiveOpsResultDelegate callback) {
    if (_isRunning) throw LiveOpsChainException("already running");
    _callback = std::move(callback);
    IsInterrupted = false;
    _isRunning = true;
    Next();
}

void LiveOpsChain::Next() {
    if (IsInterrupted) return;
    if (_links.empty()) {
        End(nullptr);
        return;
    }
    // Taken off the queue before the call, because a step that finishes at once re-enters Next.
    auto link = std::move(_links.front());
    _links.pop_front();
    // The step may finish inside the call or later; the chain outlives it. A
    // second result of the same step is ignored.
    link([self = shared_from_this(),
          done = std::make_shared<bool>(false)](const std::shared_ptr<Quillfern::Core::IFallbackData>& result) {
        if (*done) return;
        *done = true;
        if (result) {
            self->End(result);
        } else {
            self->Next();
        }
    });
}

void LiveOpsChain::End(const std::shared_ptr<Quillfern::Core::IFallbackData>& result) {
    // State is cleared before the callback runs, so the callback can fill and start this chain
    // again.
    _isRunning = false;
    auto callback = std::move(_callback);
    _callback = nullptr;
    _links.clear();
    if (callback) callback(result);
}

}  // namespace LiveOps
