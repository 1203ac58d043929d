#pragma once
// ComponentExt: deferred calls on a behaviour. Each helper builds a routine
// and starts it on the given behaviour (its first step runs inside the call);
// code without a behaviour of its own passes RoutineManager::Instance().
// Stopping the returned handle, or destroying the behaviour, before the wait
// is over drops the call for good. Main thread only.
//
// Near-zero delays (|delay| < 0.001) wait for the next frame (the forms with
// arguments: for the end of the frame); negative delays run at once.
//
// Download is declared here but lives in its own target, sdk_core_download
// (sdk/core/download/), the one part of the class that needs the HTTP client:
// include "sdk/core/download/component_ext_download.h" and list
// sdk_core_download in DEPS to call it, so that sdk_core itself links no
// libcurl.

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "sdk/core/extensions/scene_value_ext.h"

namespace Engine {
class HttpClient;
class HttpRequest;
}  // namespace Engine

namespace Quillfern::Extensions {

class ComponentExt {
public:
    static constexpr float NearZero = 0.001f;

    // |delay| < 0.001: next frame; delay < 0: at once; else delay seconds,
    // real (unscaled) when isRealTime is set. Then action().
    static Engine::RoutineHandle InvokeAction(Engine::Behaviour& behaviour, std::function<void()> action, float delay,
                                              bool isRealTime = false);

    // |delay| < 0.001: end of frame; otherwise as above. Then action(arg).
    template <typename A>
    static Engine::RoutineHandle InvokeAction(Engine::Behaviour& behaviour,
                                              std::type_identity_t<std::function<void(A)>> action, float delay, A arg,
                                              bool isRealtime = false) {
        return behaviour.StartRoutine(InvokeImpl(
            [action = std::move(action), arg = std::move(arg)] {
                if (action) action(arg);
            },
            delay, isRealtime, Engine::Wait::EndOfFrame{}));
    }

    // |delay| < 0.001: end of frame; delay < 0: at once; else delay scaled
    // seconds. Then action(arg1, arg2) / action(arg1, arg2, arg3).
    template <typename A1, typename A2>
    static Engine::RoutineHandle InvokeAction(Engine::Behaviour& behaviour,
                                              std::type_identity_t<std::function<void(A1, A2)>> action, A1 arg1,
                                              A2 arg2, float delay) {
        return behaviour.StartRoutine(InvokeImpl(
            [action = std::move(action), arg1 = std::move(arg1), arg2 = std::move(arg2)] {
                if (action) action(arg1, arg2);
            },
            delay, false, Engine::Wait::EndOfFrame{}));
    }
    template <typename A1, typename A2, typename A3>
    static Engine::RoutineHandle InvokeAction(Engine::Behaviour& behaviour,
                                              std::type_identity_t<std::function<void(A1, A2, A3)>> action, A1 arg1,
                                              A2 arg2, A3 arg3, float delay) {
        return behaviour.StartRoutine(InvokeImpl(
            [action = std::move(action), arg1 = std::move(arg1), arg2 = std::move(arg2), arg3 = std::move(arg3)] {
                if (action) action(arg1, arg2, arg3);
            },
            delay, false, Engine::Wait::EndOfFrame{}));
    }

    // Waits for the end of a frame `frames` times (not at all when frames <=
    // 0), then action(): frames = 1 runs at the end of the current frame.
    static Engine::RoutineHandle DelayFrames(Engine::Behaviour& behaviour, std::function<void()> action, int frames);
    template <typename A>
    static Engine::RoutineHandle DelayFrames(Engine::Behaviour& behaviour,
                                             std::type_identity_t<std::function<void(A)>> action, A arg, int frames) {
        return DelayFrames(
            behaviour,
            [action = std::move(action), arg = std::move(arg)] {
                if (action) action(arg);
            },
            frames);
    }

    // ---- scene values ----
    static constexpr float AllowableGap = 0.0085f;

    // A clone of obj's object under obj's parent with obj's local placement,
    // activated when asked; its T.
    template <typename T>
    static std::shared_ptr<T> GetInstanceSameParent(const T& obj, bool activate) {
        Engine::Transform* parent = obj.GetTransform().Parent();
        auto clone = Engine::Instantiate(obj, parent);
        clone->GetTransform().SetLocalPosition(obj.GetTransform().LocalPosition());
        clone->GetTransform().SetLocalEulerAngles(obj.GetTransform().LocalEulerAngles());
        clone->GetTransform().SetLocalScale(obj.GetTransform().LocalScale());
        if (activate) clone->GetGameObject().SetActive(true);
        return clone;
    }

    // Borders count as inside; z is ignored.
    static bool ContainsXY(const Box& bounds, Engine::Vector3 point) {
        const auto min = bounds.Min();
        const auto max = bounds.Max();
        return min.x <= point.x && point.x <= max.x && min.y <= point.y && point.y <= max.y;
    }
    static bool IntersectsXY(const Box& a, const Box& b) { return IntersectsXY(a, b, Engine::Vector3{}); }
    static bool IntersectsXY(const Box& a, const Box& b, Engine::Vector3 addPosition) {
        const auto aMin = a.Min();
        const auto aMax = a.Max();
        const auto bMin = b.Min() + Engine::Vector3{addPosition.x, addPosition.y, 0};
        const auto bMax = b.Max() + Engine::Vector3{addPosition.x, addPosition.y, 0};
        return aMin.x <= bMax.x && aMin.y <= bMax.y && aMax.x >= bMin.x && aMax.y >= bMin.y;
    }
    // The move of bounds2 along the axis of `direction` that stops 0.0085
    // short of bounds1, or zero when no limit applies.
    static Engine::Vector3 AllowableDistanceXY(const Box& bounds1, const Box& bounds2, Engine::Vector3 addPosition,
                                               Engine::Vector2 direction);

    static void Destroy(Engine::Component& component) { Engine::Destroy(component); }
    static void DestroyWithObject(Engine::Component* component) {
        if (component != nullptr) Engine::Destroy(component->GetGameObject());
    }

    using ProgressCallback = std::function<void(float)>;
    using ErrorCallback = std::function<void(const std::string&)>;
    using CompleteCallback = std::function<void(std::shared_ptr<Engine::HttpRequest>)>;
    // GET `url` through `client` (which its frame host polls) with a
    // time-out; reports progress each frame, then the error text
    // (HTTP error status, network error) or the finished request.
    static void Download(Engine::Behaviour& behaviour, Engine::HttpClient& client, const std::string& url, int timeOut,
                         ProgressCallback onProgress, ErrorCallback onError, CompleteCallback onComplete);

private:
    template <typename NearZeroWait>
    static Engine::Routine InvokeImpl(std::function<void()> call, float delay, bool isRealTime,
                                      NearZeroWait nearZeroWait) {
        if (std::fabs(delay) < NearZero) {
            co_await nearZeroWait;
        } else if (delay > 0) {
            if (isRealTime) {
                co_await Engine::Wait::RealSeconds(delay);
            } else {
                co_await Engine::Wait::Seconds(delay);
            }
        }
        call();
    }
    static Engine::Routine DelayFramesImpl(std::function<void()> action, int frames);
    static Engine::Routine Request(std::shared_ptr<Engine::HttpRequest> request, ProgressCallback onProgress,
                                   ErrorCallback onError, CompleteCallback onComplete);
};

}  // namespace Quillfern::Extensions
