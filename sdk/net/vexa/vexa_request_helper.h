#pragma once
// The client's routine host (the "[VEXA]RequestHelper" object) and its
// main-thread queue: workers hand results over with EnqueueStatic-style
// Enqueue; the queued actions run, in order, at the next Tick on the main
// thread, before the routines.

#include <functional>
#include <mutex>
#include <vector>

#include "engine/net/net_frame_host.h"

namespace Quillfern::VEXA {

class RequestHelper final : public Engine::NetFrameHost {
public:
    static constexpr const char* ObjectName = "[VEXA]RequestHelper";

    using NetFrameHost::NetFrameHost;

    // Thread-safe; an empty action is ignored.
    void Enqueue(std::function<void()> action);
    // Runs what is queued now (actions queued meanwhile wait for the next call).
    void DrainMainThreadQueue();

protected:
    void OnTick(float) override { DrainMainThreadQueue(); }

private:
    std::mutex _mutex;
    std::vector<std::function<void()>> _queue;
};

}  // namespace Quillfern::VEXA
