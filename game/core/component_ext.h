#pragma once
// The game's own deferred calls on a behaviour. Unlike the SDK helpers
// (Quillfern::Extensions::ComponentExt) the forms with arguments run at once
// for a near-zero delay and wait for the next frame for a negative one, and
// the plain form always makes one scaled-seconds wait.

#include <cmath>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/behaviour.h"
#include "engine/core/routine.h"
#include "sdk/core/extensions/component_ext.h"
#include "sdk/core/extensions/scene_value_ext.h"

namespace Harrowdeck::Extensions {

using Quillfern::Extensions::TransformExt;
using Quillfern::Extensions::Vector2Ext;

class ComponentExt {
public:
    static constexpr float NearZero = 0.001f;

    // One wait of `delay` scaled seconds (a delay <= 0 ends at the next
    // frame), then action().
    static void InvokeAction(Engine::Behaviour& behaviour, std::function<void()> action, float delay);

    // |delay| < 0.001: at once; delay < 0: next frame; else delay scaled
    // seconds. Then action with the arguments.
    template <typename A>
    static Engine::RoutineHandle InvokeAction(Engine::Behaviour& behaviour,
                                              std::type_identity_t<std::function<void(A)>> action, float delay, A arg) {
        return Start(
            behaviour,
            [action = std::move(action), arg = std::move(arg)] {
                if (action) action(arg);
            },
            delay);
    }
    template <typename A1, typename A2>
    static Engine::RoutineHandle InvokeAction(Engine::Behaviour& behaviour,
                                              std::type_identity_t<std::function<void(A1, A2)>> action, A1 arg1,
                                              A2 arg2, float delay) {
        return Start(
            behaviour,
            [action = std::move(action), arg1 = std::move(arg1), arg2 = std::move(arg2)] {
                if (action) action(arg1, arg2);
            },
            delay);
    }
    template <typename A1, typename A2, typename A3>
    static Engine::RoutineHandle InvokeAction(Engine::Behaviour& behaviour,
                                              std::type_identity_t<std::function<void(A1, A2, A3)>> action, A1 arg1,
                                              A2 arg2, A3 arg3, float delay) {
        return Start(
            behaviour,
            [action = std::move(action), arg1 = std::move(arg1), arg2 = std::move(arg2), arg3 = std::move(arg3)] {
                if (action) action(arg1, arg2, arg3);
            },
            delay);
    }

    // A clone of obj's object under obj's parent (see the SDK helper).
    template <typename T>
    static std::shared_ptr<T> GetInstanceSameParent(const T& obj, bool activate) {
        return Quillfern::Extensions::ComponentExt::GetInstanceSameParent(obj, activate);
    }

private:
    static Engine::RoutineHandle Start(Engine::Behaviour& behaviour, std::function<void()> call, float delay);
};

}  // namespace Harrowdeck::Extensions
