#pragma once
// The queue's frame hook (the "[NTWK]RequestHelper" object): the frame loop
// calls Tick once per frame; it advances the HTTP client, runs the helper's
// routines and then raises OnUpdate with the frame's time delta.

#include "engine/net/net_frame_host.h"
#include "sdk/core/event.h"

namespace Quillfern::Network {

class QNetworkRequestHelper final : public ::Engine::NetFrameHost {
public:
    static constexpr const char* ObjectName = "[NTWK]RequestHelper";

    using NetFrameHost::NetFrameHost;

    // Runs callback(result) at once; a missing callback is skipped.
    template <typename Callback, typename Result>
    void InvokeCallback(const Callback& callback, const Result& result) {
        if (callback) {
            callback(result);
        }
    }

    Core::Event<float> OnUpdate;

protected:
    void OnTick(float deltaSeconds) override { OnUpdate.Raise(deltaSeconds); }
};

}  // namespace Quillfern::Network
