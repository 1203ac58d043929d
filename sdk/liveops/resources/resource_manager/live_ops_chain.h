#pragma once
// LiveOpsChain: asynchronous steps run one after another. Each step gets a
// result callback that it calls exactly once: with no error the next step
// starts, with an error the chain ends with it. Interrupting stops the
// chain before its next step and the final callback is never called.

#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "sdk/core/fallback_data.h"

namespace LiveOps {

// Null means success.
using LiveOpsResultDelegate = std::function<void(const std::shared_ptr<Quillfern::Core::IFallbackData>&)>;
using LiveOpsChainLinkDelegate = std::function<void(LiveOpsResultDelegate)>;

class LiveOpsChainException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class LiveOpsChain : public std::enable_shared_from_this<LiveOpsChain> {
public:
    // Throws LiveOpsChainException "already running" while the chain runs.
    void Add(LiveOpsChainLinkDelegate link);
    void Start(LiveOpsResultDelegate callback);

    bool IsInterrupted = false;
    [[nodiscard]] bool IsRunning() const { return _isRunning; }

private:
    void Next();
    void End(const std::shared_ptr<Quillfern::Core::IFallbackData>& result);

    std::deque<LiveOpsChainLinkDelegate> _links;
    LiveOpsResultDelegate _callback;
    bool _isRunning = false;
};

}  // namespace LiveOps
