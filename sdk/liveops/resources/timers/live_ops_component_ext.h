#pragma once
// LiveOpsComponentExt: the live-ops module's delayed calls and calls after
// frames, on a routine of the host behaviour (RoutineManager::Instance() for
// plain classes). They follow ComponentExt's rules: |delay| < 0.001 waits for
// the next frame (with arguments: the end of the frame), a negative delay
// calls at once, inside the call; frames <= 0 call at once. A stopped
// routine or a destroyed host never calls.

#include <functional>

#include "sdk/core/extensions/component_ext.h"

namespace LiveOps {

class LiveOpsComponentExt {
public:
    static Engine::RoutineHandle LiveOpsInvokeDelay(Engine::Behaviour& host, std::function<void()> action, float delay,
                                                    bool isRealTime) {
        return Quillfern::Extensions::ComponentExt::InvokeAction(host, std::move(action), delay, isRealTime);
    }
    template <typename M>
    static Engine::RoutineHandle LiveOpsInvokeDelay(Engine::Behaviour& host,
                                                    std::type_identity_t<std::function<void(M)>> action, M arg,
                                                    float delay, bool isRealtime) {
        return Quillfern::Extensions::ComponentExt::InvokeAction<M>(host, std::move(action), delay, std::move(arg),
                                                                    isRealtime);
    }
    static Engine::RoutineHandle LiveOpsDelayFrames(Engine::Behaviour& host, std::function<void()> action, int frames) {
        return Quillfern::Extensions::ComponentExt::DelayFrames(host, std::move(action), frames);
    }
};

}  // namespace LiveOps
